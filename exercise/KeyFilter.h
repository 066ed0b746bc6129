#pragma once

#include <string_view>

// The key rule of the entry boxes, which both front ends' filters ask before a character reaches a box.

// True for the characters an entry box accepts when typed: the digits and backspace (code 8).
bool AcceptKey(char32_t character);
// True when every character of a typed or composed text passes AcceptKey.
bool AcceptText(std::u32string_view text);
