#include "Title.h"

namespace {

constexpr std::string_view ProgramName = "trainer";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the character the text begins with: one code point of up to four bytes, so that a
// character outside the Basic Multilingual Plane stays whole.
std::size_t FirstCharacterSize(std::string_view text) {
    std::size_t size = 1;
    while (size < text.size() && size < 4 && IsContinuationByte(text[size]))
        ++size;
    return size;
}

} // namespace

std::string ApplicationTitle(std::string_view path, TLowerCase lowerCase) {
    const std::size_t lastSlash = path.rfind('/');
    std::string_view name = lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return std::string(ProgramName);
    const std::size_t first = FirstCharacterSize(name);
    return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}
