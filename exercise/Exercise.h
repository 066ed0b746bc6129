#pragma once

#include <cstdint>
#include <functional>

// The two mixed numbers Whole1 Num1/Den1 + Whole2 Num2/Den2 that the pupil adds.
struct TExercise {
    std::int32_t Whole1 = 0;
    std::int32_t Num1 = 0;
    std::int32_t Den1 = 0;
    std::int32_t Whole2 = 0;
    std::int32_t Num2 = 0;
    std::int32_t Den2 = 0;

    friend bool operator==(const TExercise&, const TExercise&) = default;
};

// A source of uniformly distributed integers from 0 to 4.
using TRandom = std::function<std::int32_t()>;

// Draws an exercise from R: proper fractions, Den1 in 2..10, Den2 in 2..15, Den1 != Den2,
// whole parts and numerators in 1..5. Each fix-up draws only when its condition holds.
TExercise DrawExercise(const TRandom& R);

// The same draw from a generator freshly seeded from the clock.
TExercise DrawExercise();
