#include "Exercise.h"

#include <chrono>
#include <random>
#include <utility>

namespace {

// Whole part, numerator and denominator, drawn in that order: a numerator above its denominator
// changes place with it, and one equal to it makes the denominator larger by a further draw.
void DrawMixedNumber(const TRandom& R, std::int32_t& whole, std::int32_t& num, std::int32_t& den) {
    whole = R() + 1;
    num = R() + 1;
    den = R() + 1;
    if (num > den)
        std::swap(num, den);
    if (num == den)
        den = den + R() + 1;
}

} // namespace

TExercise DrawExercise(const TRandom& R) {
    TExercise e;
    DrawMixedNumber(R, e.Whole1, e.Num1, e.Den1);
    DrawMixedNumber(R, e.Whole2, e.Num2, e.Den2);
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
