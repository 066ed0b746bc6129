#include "EntryValue.h"

#include "Failure.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads all of digits (at least one) in the given base as an unsigned 32-bit value.
std::optional<std::uint32_t> ReadUnsigned(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    const char* first = &digits.front();
    const char* end = first + digits.size();
    const auto [stop, error] = std::from_chars(first, end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The text after a hexadecimal prefix, if the text starts with one.
std::optional<std::string_view> AfterHexPrefix(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    if (const auto hexDigits = AfterHexPrefix(text)) {
        const auto pattern = ReadUnsigned(*hexDigits, 16);
        if (!pattern)
            return std::nullopt;
        return static_cast<std::int32_t>(*pattern);
    }

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || !IsDecimalDigit(text.front()))
        return std::nullopt;
    const auto magnitude = ReadUnsigned(text, 10);
    constexpr std::uint32_t largest = std::numeric_limits<std::int32_t>::max();
    if (!magnitude || *magnitude > largest + (negative ? 1u : 0u))
        return std::nullopt;
    // The negation is done unsigned so that -2147483648 does not overflow on the way.
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

} // namespace

std::string NotAnIntegerText(std::string_view text) {
    std::string result = "'";
    result.append(text);
    result.append("' is not a valid integer value");
    return result;
}

std::int32_t EntryValue(std::string_view text) {
    if (const auto value = ReadInteger(text))
        return *value;
    throw TFailure(NotAnIntegerText(text));
}
