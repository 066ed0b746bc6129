#pragma once

#include <cstdint>
#include <string_view>

// Reads a text as the runtime's string-to-integer conversion does: leading spaces (code 32), then
// either an optional sign and decimal digits inside the 32-bit range, or, without a sign, "$", "x",
// "X", "0x" or "0X" and at most eight significant hexadecimal digits read as a signed 32-bit pattern.
// Anything else throws TFailure with NotAnIntegerText(text).
std::int32_t EntryValue(std::string_view text);
