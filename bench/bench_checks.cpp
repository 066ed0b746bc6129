// What each step check, the number reading and the draw cost, on typical entries and on the worst a
// pupil can paste. Every successful check here can run again on the same screen with the same result,
// so each loop repeats it on one trainer.

#include "Arithmetic.h"
#include "EntryValue.h"
#include "Exercise.h"
#include "Failure.h"
#include "Trainer.h"
#include "WorkedExamples.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

using enum TElement;

namespace {

// A trainer on the example with the steps before the given button passed and that step's entries typed.
TTrainer At(const TWorkedExample& example, TElement button) {
    TTrainer trainer([&] { return example.Exercise; });
    for (const TSolutionStep& step : example.Steps) {
        for (const auto& [box, text] : step.Entries)
            trainer.Screen().SetText(box, text);
        if (step.Button == button)
            break;
        trainer.Click(step.Button);
    }
    return trainer;
}

void RunCheck(benchmark::State& state, TTrainer& trainer, TElement button) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(trainer.Click(button));
        } catch (const TFailure& failure) {
            benchmark::DoNotOptimize(failure.Text().size());
        }
    }
}

void Typical(benchmark::State& state, const TWorkedExample& example, TElement button) {
    TTrainer trainer = At(example, button);
    RunCheck(state, trainer, button);
}

using TPaste = std::vector<TBoxText>;

void Pasted(benchmark::State& state, const TWorkedExample& example, TElement button, const TPaste& pastes) {
    TTrainer trainer = At(example, button);
    for (const auto& [box, text] : pastes)
        trainer.Screen().SetText(box, text);
    RunCheck(state, trainer, button);
}

// With the real, clock-seeded draw.
void NewExercise(benchmark::State& state) {
    TTrainer trainer;
    for (auto _ : state) {
        trainer.NewExercise();
        TExercise drawn = trainer.Exercise();
        benchmark::DoNotOptimize(drawn);
    }
}

void Draw(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawExercise());
}

void EntryValueOf(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(EntryValue(text));
        } catch (const TFailure& failure) {
            benchmark::DoNotOptimize(failure.Text().size());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void GcdOf(benchmark::State& state, std::int32_t a, std::int32_t b) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(Gcd(a, b));
    }
}

// The greatest common divisor as one subtraction at a time, as the program first had it: shown beside
// Gcd to tell what a pasted 2147483647 and 1 would cost with it.
std::int32_t SubtractionGcd(std::int32_t a, std::int32_t b) {
    while (a != b) {
        if (b > a)
            b -= a;
        else
            a -= b;
    }
    return a;
}

void SubtractionGcdOf(benchmark::State& state, std::int32_t a, std::int32_t b) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SubtractionGcd(a, b));
}

// The floor under every failure: what one throw and catch of a failure costs by itself.
void ThrowAndCatch(benchmark::State& state) {
    for (auto _ : state) {
        try {
            throw TFailure("Division by zero");
        } catch (const TFailure& failure) {
            benchmark::DoNotOptimize(failure.Text().size());
        }
    }
}

const std::string MegabyteOfDigits(1 << 20, '7');
const std::string MegabyteOfLetters(1 << 20, 'a');

} // namespace

// clang-format off
BENCHMARK_CAPTURE(Typical, Button1Click, FractionalSum, Button1);
BENCHMARK_CAPTURE(Typical, Button2Click, FractionalSum, Button2);
BENCHMARK_CAPTURE(Typical, Button3Click, FractionalSum, Button3);
BENCHMARK_CAPTURE(Typical, Button4Click, FractionalSum, Button4);
BENCHMARK_CAPTURE(Typical, Button5Click, FractionalSum, Button5);
BENCHMARK_CAPTURE(Typical, Button5Click_to_reduction, ReducibleSum, Button5);
BENCHMARK_CAPTURE(Typical, Button6Click, ReducibleSum, Button6);
BENCHMARK_CAPTURE(Typical, Button8Click, WholeSum, Button8);
BENCHMARK(NewExercise);
BENCHMARK(Draw);
BENCHMARK(ThrowAndCatch);

BENCHMARK_CAPTURE(Pasted, Button1Click_largest, FractionalSum, Button1, TPaste{{Edit1, "2147483647"}});
BENCHMARK_CAPTURE(Pasted, Button1Click_smallest, FractionalSum, Button1, TPaste{{Edit1, "-2147483648"}});
BENCHMARK_CAPTURE(Pasted, Button1Click_hex, FractionalSum, Button1, TPaste{{Edit1, "$7FFFFFFF"}});
BENCHMARK_CAPTURE(Pasted, Button1Click_above_range, FractionalSum, Button1, TPaste{{Edit3, "2147483648"}});
// The largest operands that reach Gcd: step 2 with huge coprime denominators.
BENCHMARK_CAPTURE(Pasted, Button2Click_huge_denominators, FractionalSum, Button2,
                  TPaste{{Edit2, "2147483647"}, {Edit4, "2147483646"}});
BENCHMARK_CAPTURE(Pasted, Button2Click_zero_denominator, FractionalSum, Button2, TPaste{{Edit2, "0"}});
BENCHMARK_CAPTURE(Pasted, Button3Click_largest, FractionalSum, Button3, TPaste{{Edit12, "2147483647"}});
BENCHMARK_CAPTURE(Pasted, Button4Click_smallest_mod_minus_1, FractionalSum, Button4,
                  TPaste{{Edit15, "-2147483648"}, {Edit16, "$FFFFFFFF"}});
BENCHMARK_CAPTURE(Pasted, Button4Click_division_by_zero, FractionalSum, Button4, TPaste{{Edit16, "0"}});
BENCHMARK_CAPTURE(Pasted, Button5Click_negative_sum, FractionalSum, Button5, TPaste{{Edit15, "-43"}});
// Step 6 reducing the pupil's own 2147483647 over 1: the subtraction Gcd's worst case.
BENCHMARK_CAPTURE(Pasted, Button6Click_largest_over_1, ReducibleSum, Button6,
                  TPaste{{Edit17, "2147483647"}, {Edit18, "1"}});
BENCHMARK_CAPTURE(Pasted, Button8Click_hex_divisor, WholeSum, Button8, TPaste{{Edit16, "0xFFFFFFFF"}});
BENCHMARK_CAPTURE(Pasted, Button1Click_megabyte_of_digits, FractionalSum, Button1, TPaste{{Edit1, MegabyteOfDigits}});
BENCHMARK_CAPTURE(Pasted, Button1Click_megabyte_of_letters, FractionalSum, Button1, TPaste{{Edit1, MegabyteOfLetters}});

BENCHMARK_CAPTURE(EntryValueOf, short, std::string("12"));
BENCHMARK_CAPTURE(EntryValueOf, leading_zeros, std::string("0000000000012"));
BENCHMARK_CAPTURE(EntryValueOf, hex, std::string("$FFFFFFFF"));
BENCHMARK_CAPTURE(EntryValueOf, not_a_number, std::string("twelve"));
BENCHMARK_CAPTURE(EntryValueOf, megabyte_of_digits, MegabyteOfDigits);
BENCHMARK_CAPTURE(EntryValueOf, megabyte_of_letters, MegabyteOfLetters);

BENCHMARK_CAPTURE(GcdOf, largest_and_1, 2147483647, 1);
BENCHMARK_CAPTURE(GcdOf, largest_and_2, 2147483647, 2);
BENCHMARK_CAPTURE(GcdOf, consecutive_fibonacci, 1836311903, 1134903170);
BENCHMARK_CAPTURE(SubtractionGcdOf, largest_and_1, 2147483647, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
// clang-format on

BENCHMARK_MAIN();
