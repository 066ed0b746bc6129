/*
 * Converts between UTF-8 and code points, and turns the path of a page's address into a readable
 * file name. Sequence recognises one character at the start of a text, Decode repeats it over the
 * whole text and asks its caller's function what to put for a byte that fits nowhere. DecodeUtf8
 * answers with U+FFFD, FileNameOfPath with a character of the Windows-1251 table. File names go
 * through Unescaped first, then Decode, then EncodeUtf8, so that the result is UTF-8 whatever the
 * bytes were. No state is kept between calls.
 */
#include "Utf8.h"

#include <array>
#include <optional>

namespace {

constexpr char32_t Replacement = U'\uFFFD';

// Windows-1251 from 0x80 on; 0x98 has no character.
// clang-format off
constexpr std::array<char16_t, 128> Cp1251 = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\uFFFD', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457',
    // 0xC0 to 0xFF: А to я in order
    u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415', u'\u0416', u'\u0417', u'\u0418', u'\u0419',
    u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F', u'\u0420', u'\u0421', u'\u0422', u'\u0423',
    u'\u0424', u'\u0425', u'\u0426', u'\u0427', u'\u0428', u'\u0429', u'\u042A', u'\u042B', u'\u042C', u'\u042D',
    u'\u042E', u'\u042F', u'\u0430', u'\u0431', u'\u0432', u'\u0433', u'\u0434', u'\u0435', u'\u0436', u'\u0437',
    u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D', u'\u043E', u'\u043F', u'\u0440', u'\u0441',
    u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447', u'\u0448', u'\u0449', u'\u044A', u'\u044B',
    u'\u044C', u'\u044D', u'\u044E', u'\u044F',
};
// clang-format on

// The code point of the valid UTF-8 sequence at the start of the text, with its length; none where
// the text begins with no valid sequence.
std::optional<std::pair<char32_t, std::size_t>> Sequence(std::string_view text) {
    // Through unsigned char, since a plain char may be signed and bytes from 0x80 up would then
    // compare as negative. The text must not be empty: byte(0) is read before any check of its
    // size.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return std::pair{char32_t(lead), std::size_t(1)};
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 are left out, as they could only begin a two-byte form of a character below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused here, before the loop reads past it.
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        // Each following byte adds six bits: for D0 90 the lead leaves 0x10, and 0x10 << 6 | 0x10
        // is 0x410, the letter А.
        point = point << 6 | (byte(i) & 0x3F);
    }
    // Refuses what the lead byte alone cannot rule out: overlong forms (E0 80 80 gives 0, under
    // 0x800), surrogates (ED A0 80 gives 0xD800) and points past the last one (F4 90 80 80 gives
    // 0x110000).
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return std::pair{point, length};
}

// Decodes the text, each byte that begins no valid sequence given by `invalid`.
template <typename TInvalid> std::u32string Decode(std::string_view text, TInvalid invalid) {
    std::u32string result;
    while (!text.empty()) {
        if (const auto sequence = Sequence(text)) {
            result.push_back(sequence->first);
            text.remove_prefix(sequence->second);
        } else {
            result.push_back(invalid(static_cast<unsigned char>(text.front())));
            // Only one byte is given up, so decoding resumes at the very next one: a lone E2 82
            // makes two calls of `invalid`, and a valid character after them is still found.
            text.remove_prefix(1);
        }
    }
    return result;
}

// The value of a hexadecimal digit in either case, or -1 for another character, which Unescaped
// uses as its test.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// %-escapes decoded; a "%" that begins none stands for itself.
std::string Unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%" among the last two characters is copied
        // as it is.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            // "%D0" becomes 13 * 16 + 0 = 208, the byte 0xD0. Decoded bytes are not looked at
            // again: "%2541" gives "%41".
            bytes.push_back(char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            i += 2;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

} // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    return Decode(utf8, [](unsigned char) { return Replacement; });
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string utf8;
    for (char32_t c : text) {
        // A value that UTF-8 cannot carry is replaced before the length is chosen, so U+FFFD then
        // takes the three-byte branch.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = Replacement;
        if (c < 0x80) {
            utf8.push_back(char(c));
        } else if (c < 0x800) {
            utf8.push_back(char(0xC0 | c >> 6));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // The top four bits go into the lead and six into each of the others: U+2116 becomes
            // E2 84 96.
            utf8.push_back(char(0xE0 | c >> 12));
            utf8.push_back(char(0x80 | (c >> 6 & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(char(0xF0 | c >> 18));
            utf8.push_back(char(0x80 | (c >> 12 & 0x3F)));
            utf8.push_back(char(0x80 | (c >> 6 & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

std::string FileNameOfPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // The path is cut before its escapes are decoded, so a "%2F" in the name does not count as a
    // separator. A path that ends with "/" gives an empty name.
    const std::string bytes = Unescaped(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return EncodeUtf8(Decode(bytes, [](unsigned char byte) {
        // Bytes from 0x80 to 0xFF take entries 0 to 127: 0xC0 is entry 64, the letter А.
        return byte < 0x80 ? char32_t(byte) : char32_t(Cp1251[byte - 0x80]);
    }));
}
