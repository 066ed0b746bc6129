#pragma once

#include "Trainer.h"

#include <string>
#include <utility>
#include <vector>

// A box and the text it holds.
using TBoxText = std::pair<TElement, std::string>;

// A solution worked out independently of the step checks, in 64-bit arithmetic with the standard
// library's gcd: the entries of each step and the button that confirms them.
struct TSolutionStep {
    std::vector<TBoxText> Entries;
    TElement Button;
    friend bool operator==(const TSolutionStep&, const TSolutionStep&) = default;
};

std::vector<TSolutionStep> Solve(const TExercise& exercise);
