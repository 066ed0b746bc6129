/*
 * Adds two mixed numbers over their least common denominator and records each intermediate value
 * as the entries of one step.
 */
#include "Solver.h"

#include <numeric>

using enum TElement;

std::vector<TSolutionStep> Solve(const TExercise& e) {
    const auto text = [](long long value) { return std::to_string(value); };
    const long long a1 = 1LL * e.Den1 * e.Whole1 + e.Num1;
    const long long a2 = 1LL * e.Den2 * e.Whole2 + e.Num2;
    const long long L = std::lcm<long long>(e.Den1, e.Den2);
    const long long f1 = L / e.Den1;
    const long long f2 = L / e.Den2;
    // For 2 1/3 + 1 1/4 this is 7 * 4 + 5 * 3 = 43, over 12.
    const long long sum = a1 * f1 + a2 * f2;
    std::vector<TSolutionStep> steps = {
        {{{Edit1, text(a1)}, {Edit2, text(e.Den1)}, {Edit3, text(a2)}, {Edit4, text(e.Den2)}}, Button1},
        {{{Edit5, text(L)}, {Edit6, text(L)}, {Edit9, text(f1)}, {Edit10, text(f2)}}, Button2},
        {{{Edit12, text(a1 * f1)}, {Edit13, text(a2 * f2)}}, Button3},
        {{{Edit15, text(sum)}}, Button4},
    };
    // A whole-number sum ends at Button8; any other sum goes to Button5.
    if (sum % L == 0) {
        steps.push_back({{{Edit19, text(sum / L)}}, Button8});
        return steps;
    }
    const long long r = sum % L;
    steps.push_back({{{Edit19, text(sum / L)}, {Edit17, text(r)}, {Edit18, text(L)}}, Button5});
    const long long g = std::gcd(r, L);
    // 4/6 has g = 2 and needs 2/3 as a further step; 7/12 ends above.
    if (g != 1)
        steps.push_back({{{Edit20, text(sum / L)}, {Edit21, text(r / g)}, {Edit22, text(L / g)}}, Button6});
    return steps;
}
