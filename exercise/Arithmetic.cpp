/*
 * Supplies the step checks' 32-bit arithmetic: sums and products are formed as unsigned values,
 * and both divisions pass one guard that throws TFailure before the processor divides.
 */
#include "Arithmetic.h"

#include "Failure.h"

#include <cassert>
#include <limits>
#include <string>

namespace {

void CheckDivision(std::int32_t a, std::int32_t b) {
    if (b == 0)
        throw TFailure(std::string(DivisionByZeroText));
    // The quotient 2147483648 would not fit; C++ leaves the remainder undefined here too, so Mod
    // needs the same guard.
    if (a == std::numeric_limits<std::int32_t>::min() && b == -1)
        throw TFailure(std::string(IntegerOverflowText));
}

} // namespace

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t Div(std::int32_t a, std::int32_t b) {
    CheckDivision(a, b);
    return a / b;
}

std::int32_t Mod(std::int32_t a, std::int32_t b) {
    CheckDivision(a, b);
    return a % b;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    assert(a > 0 && b > 0);
    while (b != 0) {
        // For 4 and 6 the first round only swaps them; then 4, 2 and 2, 0 follow, leaving 2.
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::int32_t Lcm(std::int32_t a, std::int32_t b) {
    return Div(WrapMul(a, b), Gcd(a, b));
}
