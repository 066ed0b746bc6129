#pragma once

// The worked examples that the tests, the benchmarks and the fuzzer's seeds share: three exercises,
// one for each way an exercise can end, each with what a pupil types at every step and what the
// step's check copies on into the next step's boxes.

#include "Solver.h"

#include <array>
#include <vector>

struct TWorkedExample {
    const char* Name;
    TExercise Exercise;
    std::vector<TSolutionStep> Steps;
    // For each step, the boxes its check fills with copies of the pupil's entries.
    std::vector<std::vector<TBoxText>> Copies;
};

// The tables name their boxes without "TElement::"; the names are brought out of this namespace below.
namespace Worked {
using enum TElement;

// clang-format off
// 2 1/3 + 1 1/4 = 28/12 + 15/12 = 43/12 = 3 7/12: a fractional part that cannot be reduced.
inline const TWorkedExample FractionalSum{"2 1/3 + 1 1/4", {2, 1, 3, 1, 1, 4}, {
        {{{Edit1, "7"}, {Edit2, "3"}, {Edit3, "5"}, {Edit4, "4"}}, Button1},
        {{{Edit5, "12"}, {Edit6, "12"}, {Edit9, "4"}, {Edit10, "3"}}, Button2},
        {{{Edit12, "28"}, {Edit13, "15"}}, Button3},
        {{{Edit15, "43"}}, Button4},
        {{{Edit19, "3"}, {Edit17, "7"}, {Edit18, "12"}}, Button5},
    }, {
        {{Edit7, "7"}, {Edit8, "5"}},
        {{Edit11, "12"}, {Edit14, "12"}},
        {{Edit16, "12"}},
        {},
        {},
    }};

// 1 1/2 + 1 1/6 = 9/6 + 7/6 = 16/6 = 2 4/6 = 2 2/3: through the reduction.
inline const TWorkedExample ReducibleSum{"1 1/2 + 1 1/6", {1, 1, 2, 1, 1, 6}, {
        {{{Edit1, "3"}, {Edit2, "2"}, {Edit3, "7"}, {Edit4, "6"}}, Button1},
        {{{Edit5, "6"}, {Edit6, "6"}, {Edit9, "3"}, {Edit10, "1"}}, Button2},
        {{{Edit12, "9"}, {Edit13, "7"}}, Button3},
        {{{Edit15, "16"}}, Button4},
        {{{Edit19, "2"}, {Edit17, "4"}, {Edit18, "6"}}, Button5},
        {{{Edit20, "2"}, {Edit21, "2"}, {Edit22, "3"}}, Button6},
    }, {
        {{Edit7, "3"}, {Edit8, "7"}},
        {{Edit11, "6"}, {Edit14, "6"}},
        {{Edit16, "6"}},
        {},
        {},
        {},
    }};

// 1 1/2 + 1 2/4 = 6/4 + 6/4 = 12/4 = 3: a whole number.
inline const TWorkedExample WholeSum{"1 1/2 + 1 2/4", {1, 1, 2, 1, 2, 4}, {
        {{{Edit1, "3"}, {Edit2, "2"}, {Edit3, "6"}, {Edit4, "4"}}, Button1},
        {{{Edit5, "4"}, {Edit6, "4"}, {Edit9, "2"}, {Edit10, "1"}}, Button2},
        {{{Edit12, "6"}, {Edit13, "6"}}, Button3},
        {{{Edit15, "12"}}, Button4},
        {{{Edit19, "3"}}, Button8},
    }, {
        {{Edit7, "3"}, {Edit8, "6"}},
        {{Edit11, "4"}, {Edit14, "4"}},
        {{Edit16, "4"}},
        {},
        {},
    }};
// clang-format on

} // namespace Worked

using Worked::FractionalSum;
using Worked::ReducibleSum;
using Worked::WholeSum;

inline const std::array<const TWorkedExample*, 3> WorkedExamples = {&FractionalSum, &ReducibleSum, &WholeSum};

// The first `steps` steps of the example passed through the model alone, as if typed and clicked.
// False when one of them did not pass.
[[nodiscard]] bool PassSteps(TTrainer& trainer, const TWorkedExample& example, std::size_t steps);
