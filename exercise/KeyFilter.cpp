#include "KeyFilter.h"

#include <algorithm>

bool AcceptKey(char32_t character) {
    return character == 8 || (character >= U'0' && character <= U'9');
}

bool AcceptText(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(), AcceptKey);
}
