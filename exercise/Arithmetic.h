#pragma once

#include <cstdint>

// 32-bit two's-complement arithmetic: sums and products wrap around instead of overflowing,
// and the two divisions fail as the processor's division would, with a text instead of a trap.

std::int32_t WrapAdd(std::int32_t a, std::int32_t b);
std::int32_t WrapMul(std::int32_t a, std::int32_t b);

// Truncates toward zero. Throws TFailure "Division by zero" or "Integer overflow".
std::int32_t Div(std::int32_t a, std::int32_t b);

// Takes the sign of the dividend. Fails like Div.
std::int32_t Mod(std::int32_t a, std::int32_t b);

// Greatest common divisor of two positive operands. The result is that of subtracting the smaller
// operand from the larger until both are equal, done in bulk (Euclid), so a large operand costs
// a few rounds rather than billions.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Least common multiple of two positive operands: the wrapped 32-bit product divided by Gcd.
std::int32_t Lcm(std::int32_t a, std::int32_t b);
