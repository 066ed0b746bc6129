#include "Exercise.h"

#include <chrono>
#include <random>
#include <utility>

TExercise DrawExercise(const TRandom& R) {
    TExercise e;
    e.Whole1 = R() + 1;
    e.Num1 = R() + 1;
    e.Den1 = R() + 1;
    if (e.Num1 > e.Den1)
        std::swap(e.Num1, e.Den1);
    if (e.Num1 == e.Den1)
        e.Den1 = e.Den1 + R() + 1;

    e.Whole2 = R() + 1;
    e.Num2 = R() + 1;
    e.Den2 = R() + 1;
    if (e.Num2 > e.Den2)
        std::swap(e.Num2, e.Den2);
    if (e.Num2 == e.Den2)
        e.Den2 = e.Num2 + R() + 1;
    // Compares with the second denominator after its own fix-up.
    if (e.Den1 == e.Den2)
        e.Den2 = e.Den2 + R() + 1;
    return e;
}

// A small generator: seeding the Mersenne twister afresh at every draw would cost microseconds.
TExercise DrawExercise() {
    const auto seed = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(seed));
    std::uniform_int_distribution<std::int32_t> zeroToFour(0, 4);
    return DrawExercise([&] { return zeroToFour(generator); });
}
