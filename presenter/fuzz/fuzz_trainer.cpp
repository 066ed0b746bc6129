// Drives the trainer window's presenter, over a view without a window system, through any sequence
// of pupil actions decoded from the fuzzer's bytes, and checks after every action that the model
// stays consistent, that failed checks changed nothing, and that the view shows the model.
// The draws read the input too: the first draw takes the first 6 to 9 bytes (nine zeros give
// 1 1/2 + 1 1/3), and a new exercise takes the bytes after its action. Then each action is a byte
// (its value mod 7) and its arguments: 0 box text, 1 typed character, 2 click, 3 new exercise,
// 4 set the exercise, 5 the right entries of the step at hand and its button, 6 the whole solution
// on a copy.

#include "FakeTrainerView.h"
#include "KeyFilter.h"
#include "Solver.h"
#include "Trainer.h"
#include "TrainerPresenter.h"
#include "WorkedExamples.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

using enum TElement;

namespace {

class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool Empty() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::uint32_t Word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }
    std::string Text(std::size_t length) {
        std::string text;
        while (text.size() < length && !Empty())
            text.push_back(char(Byte()));
        return text;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_trainer: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

constexpr TElement StepButtons[] = {Button1, Button2, Button3, Button4, Button5, Button6, Button8};
// The exercises that "set the exercise" picks by number, as the seeds in the corpus do: the worked
// examples, then the one with the largest denominators a draw gives.
const TExercise SetExercises[] = {
    FractionalSum.Exercise, ReducibleSum.Exercise, WholeSum.Exercise, {5, 5, 10, 5, 5, 15}};

// One of the boxes the pupil can see, and so type or paste into: a hidden box keeps its text only
// until a new exercise clears it, and no pupil can change it.
TElement Box(const TTrainerScreen& screen, std::uint8_t index) {
    std::vector<TElement> visible;
    for (const TElementInfo& info : Elements())
        if (info.Kind == TElementKind::EntryBox && screen.IsVisible(info.Element))
            visible.push_back(info.Element);
    return visible[index % visible.size()]; // Edit1 to Edit4 are never hidden
}

// An exercise with the draw's invariants, from four bytes.
TExercise ValidExercise(TBytes& bytes) {
    TExercise e;
    e.Whole1 = 1 + bytes.Byte() % 5;
    e.Den1 = 2 + bytes.Byte() % 9;
    e.Num1 = 1 + bytes.Byte() % (e.Den1 - 1);
    e.Whole2 = 1 + bytes.Byte() % 5;
    e.Den2 = 2 + bytes.Byte() % 14;
    if (e.Den2 == e.Den1)
        ++e.Den2;
    e.Num2 = 1 + bytes.Byte() % (e.Den2 - 1);
    return e;
}

// The answer the step of a box expects, as worked out by the solver; empty where it has none.
std::string RightAnswer(const TExercise& exercise, TElement box) {
    for (const TSolutionStep& step : Solve(exercise))
        for (const auto& [element, text] : step.Entries)
            if (element == box)
                return text;
    return {};
}

std::string TextFor(TBytes& bytes, const TExercise& exercise, TElement box) {
    switch (bytes.Byte() % 9) {
    case 0: return "";
    case 1: return std::string(1 + bytes.Byte() % 4, ' ');
    case 2: return bytes.Text(bytes.Byte());
    case 3: return std::to_string(static_cast<std::int32_t>(bytes.Word()));
    case 4: {
        static const char* const prefixes[] = {"$", "x", "X", "0x", "0X", "-$", " $"};
        char digits[16];
        std::snprintf(digits, sizeof digits, "%X", bytes.Word());
        return prefixes[bytes.Byte() % 7] + std::string(digits);
    }
    case 5: return RightAnswer(exercise, box);
    case 6: {
        const std::string right = RightAnswer(exercise, box);
        return right.empty() ? "1" : std::to_string(std::stoll(right) + 1);
    }
    case 7: return std::string(1 + bytes.Byte() * 16, char('0' + bytes.Byte() % 10));
    default: {
        static const char* const edges[] = {"2147483647", "-2147483648", "2147483648", "0",
                                            "-1",         "00012",       "$FFFFFFFF"};
        return edges[bytes.Byte() % 7];
    }
    }
}

// The model's own rules, which no sequence of actions may break.
// A hidden step button cannot be clicked by a pupil, but the fuzzer clicks it too: its check may pass
// again (step 3 re-run after the finish shows step 4 anew) and leave the screen in a stage no pupil
// can reach. The failure rules hold there as well; the rules of the stages only on reachable screens,
// which a new exercise brings back only where no step button but Button1 is left standing: it shows
// Button1 and leaves the others as they were, which the finished steps of a pupil's exercise hid.
bool reachable = true;

bool OnlyButton1Stands(const TTrainerScreen& screen) {
    for (TElement button : StepButtons)
        if (button != Button1 && screen.IsVisible(button))
            return false;
    return true;
}

void CheckConsistent(const TTrainer& trainer) {
    const TTrainerScreen& screen = trainer.Screen();
    if (const auto focused = screen.Focused())
        Require(Info(*focused).Kind == TElementKind::EntryBox && screen.IsVisible(*focused),
                "the focus is on something other than a visible box");
    const TExercise& e = trainer.Exercise();
    Require(
        screen.Text(Label1) == std::to_string(e.Whole1) && screen.Text(Label2) == std::to_string(e.Num1) &&
            screen.Text(Label3) == std::to_string(e.Den1) &&
            screen.Text(Label7) == std::to_string(e.Whole2) &&
            screen.Text(Label6) == std::to_string(e.Num2) && screen.Text(Label5) == std::to_string(e.Den2),
        "the number labels do not show the exercise");
    // Everything shown at the start but the step buttons stays shown.
    for (const TElementInfo& info : Elements())
        if (info.VisibleAtStart && info.Kind != TElementKind::StepButton)
            Require(screen.IsVisible(info.Element), "an element that is never hidden was hidden");
    if (!reachable)
        return;
    // Button1 stands exactly while step 1 is the step at hand; the prompts come with their boxes.
    Require(screen.IsVisible(Button1) == !screen.IsVisible(Edit5), "Button1 and the step-2 boxes disagree");
    Require(screen.IsVisible(Label12) == screen.IsVisible(Edit5), "step 2's prompt and boxes disagree");
    Require(screen.IsVisible(Label17) == screen.IsVisible(Edit12), "step 3's prompt and boxes disagree");
    Require(screen.IsVisible(Label21) == screen.IsVisible(Edit15), "step 4's prompt and boxes disagree");
    Require(screen.IsVisible(Label23) == screen.IsVisible(Edit19), "step 5's sign and box disagree");
    Require(screen.IsVisible(Label27) == screen.IsVisible(Edit20), "step 6's prompt and boxes disagree");
    Require(!screen.IsVisible(Edit12) || screen.IsVisible(Edit5), "step 3 shown without step 2");
    Require(!screen.IsVisible(Edit15) || screen.IsVisible(Edit12), "step 4 shown without step 3");
    Require(!screen.IsVisible(Edit19) || screen.IsVisible(Edit15), "step 5 shown without step 4");
    Require(!screen.IsVisible(Edit20) || screen.IsVisible(Edit17), "step 6 shown without step 5");
}

// The view shows the model, the toolkit's focus is where the model has it, and nothing went wrong
// that a toolkit would show.
void CheckView(const TFakeTrainerView& view, const TTrainer& trainer) {
    const TTrainerScreen& screen = trainer.Screen();
    Require(view.Unlike(screen).empty(), "the view does not show the model");
    if (const auto focused = screen.Focused())
        Require(view.FocusedControl() == focused, "the model's box has not the view's focus");
    Require(view.Problems().empty(), view.Problems().empty() ? "" : view.Problems().front().c_str());
    Require(view.OpenBox().empty(), "a box was left open");
}

// A check that ends early leaves the model as it was; the missing-entry message may move the focus
// to the empty box it names, and nothing else. The pressed button takes the focus from any box.
void Click(TFakeTrainerView& view, const TTrainer& trainer, TElement button) {
    TTrainerScreen before = trainer.Screen();
    before.LoseFocus();
    const bool hidden = !before.IsVisible(button);
    const std::size_t requests = view.Requests().size();
    view.Press(button);
    const std::string request = view.Requests().size() > requests ? view.Requests().back() : std::string();
    if (request.starts_with("message: ")) {
        TTrainerScreen expected = before;
        const auto focused = trainer.Screen().Focused();
        if (!focused)
            Fail("the missing-entry message left no box with the focus");
        Require(trainer.Screen().IsEmpty(*focused), "the missing-entry focus is not on an empty box");
        expected.Focus(*focused);
        Require(trainer.Screen() == expected, "the missing-entry message changed more than the focus");
    }
    if (request == "show Form2" || request == "show Form3")
        Require(trainer.Screen() == before, "a wrong answer changed the screen");
    if (request.starts_with("error: "))
        Require(trainer.Screen() == before, "a failed check changed the screen");
    view.DismissBox();
    if (hidden && !(trainer.Screen() == before))
        reachable = false;
}

// Types the independent solution into a fresh screen for the same exercise: it must reach the
// congratulation, step by step.
void CheckSolutionFinishes(const TTrainer& trainer) {
    TTrainer copy = trainer;
    copy.Screen().ResetScreen(); // a new exercise, the same one again
    copy.SetExercise(trainer.Exercise());
    const std::vector<TSolutionStep> steps = Solve(copy.Exercise());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const auto& [box, text] : steps[i].Entries)
            copy.Screen().SetText(box, text);
        const TWindowRequest request = copy.Click(steps[i].Button);
        const TWindowRequest expected =
            i + 1 == steps.size() ? TWindowRequest::ShowForm4 : TWindowRequest::Nothing;
        Require(request == expected, "a correct solution did not reach the congratulation");
    }
}

// Every action run, over all inputs: libFuzzer's own figures count only the inputs.
std::uint64_t actionsRun = 0;
std::uint64_t inputsRun = 0;

void PrintActionsRun() {
    std::fprintf(stderr, "fuzz_trainer: %llu pupil actions on the presenter in %llu inputs\n",
                 static_cast<unsigned long long>(actionsRun), static_cast<unsigned long long>(inputsRun));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(PrintActionsRun);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ++inputsRun;
    TBytes bytes(data, size);
    // The draws follow the input too, so that every fix-up path of the draw is reachable.
    TFakeTrainerView view;
    TTrainerPresenter presenter(
        view, view, [&bytes] { return DrawExercise([&bytes] { return std::int32_t(bytes.Byte() % 5); }); });
    view.Attach(presenter);
    presenter.Present();
    const TTrainer& trainer = presenter.Trainer();
    reachable = true;
    CheckConsistent(trainer);
    CheckView(view, trainer);

    for (int actions = 0; !bytes.Empty() && actions < 200; ++actions) {
        const auto started = ThreadTime();
        ++actionsRun;
        const std::uint8_t action = bytes.Byte() % 7;
        switch (action) {
        case 0: {
            const TElement box = Box(trainer.Screen(), bytes.Byte());
            view.Type(box, TextFor(bytes, trainer.Exercise(), box)); // a paste: nothing filters it
            break;
        }
        case 1: {
            // A typed character reaches the box only when AcceptKey lets it through.
            const TElement box = Box(trainer.Screen(), bytes.Byte());
            const char32_t character =
                bytes.Byte() < 128 ? char32_t(bytes.Byte()) : char32_t(bytes.Word() % 0x110000);
            if (AcceptKey(character)) {
                std::string text = trainer.Screen().Text(box);
                if (character == 8) {
                    if (!text.empty())
                        text.pop_back();
                } else {
                    text.push_back(char(character));
                }
                view.Type(box, text);
            }
            break;
        }
        case 2: Click(view, trainer, StepButtons[bytes.Byte() % 7]); break;
        case 3:
            presenter.YesClick();
            reachable = OnlyButton1Stands(trainer.Screen());
            break;
        case 4: {
            const std::uint8_t which = bytes.Byte();
            presenter.SetExercise(which < 64 ? SetExercises[which % 4] : ValidExercise(bytes));
            break;
        }
        case 5: {
            // The right entries of the step at hand, then its button.
            for (const TSolutionStep& step : Solve(trainer.Exercise()))
                if (trainer.Screen().IsVisible(step.Button)) {
                    for (const auto& [box, text] : step.Entries)
                        view.Type(box, text);
                    Click(view, trainer, step.Button);
                    break;
                }
            break;
        }
        default: CheckSolutionFinishes(trainer); break;
        }
        CheckConsistent(trainer);
        CheckView(view, trainer);
        // Only a freeze gets here: an action costs microseconds even under the sanitizers (the
        // benchmarks measure it), and the one-subtraction Gcd on 2147483647 and 1 took 0.9 s. The
        // thread's own processor time, so that a busy machine does not count; a smaller bound was
        // still crossed once in hours, when the kernel reclaimed memory on the thread's account.
        Require(ThreadTime() - started < std::chrono::milliseconds(500), "an action took longer than 500 ms");
    }
    return 0;
}
