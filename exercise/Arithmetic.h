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
