#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The page's elements as the presenter reads and changes them, through emscripten::val. Texts cross
// into the page as UTF-8 std::string, which embind turns into the page's strings and back.
namespace Page {

using emscripten::val;

val Document();
val ById(std::string_view id);
val Text(std::string_view utf8);
std::string String(const val& value); // a page string as UTF-8; anything else as empty
val FromCodePoints(std::u32string_view text);
// A text's length as the page counts it, in a page string's code units.
int Length(std::u32string_view text);
std::string IdOf(const val& node); // the element's id, or empty

// A pixel of the design in CSS pixels: 1 at the browser's default text size, more at a larger one.
double DesignPixel();

void Style(const val& element, const char* property, std::string_view value);
void SetHidden(val element, bool hidden);
// An attribute with no value, present or not.
void SetFlag(const val& element, const char* attribute, bool present);
// The nearest element at or above the node that matches the selector, or null.
val Closest(const val& node, const char* selector);

} // namespace Page
