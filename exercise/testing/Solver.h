#pragma once

#include "Trainer.h"

#include <string>
#include <utility>
#include <vector>

// A solution worked out independently of the step checks, in 64-bit arithmetic with the standard
// library's gcd: the entries of each step and the button that confirms them.
struct TSolutionStep {
    std::vector<std::pair<TElement, std::string>> Entries;
    TElement Button;
};

std::vector<TSolutionStep> Solve(const TExercise& exercise);
