#pragma once

#include "Design.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The page's elements as the presenter makes and changes them, through emscripten::val. Texts cross
// into the page as UTF-8 std::string, which embind turns into the page's strings and back.
namespace Page {

using emscripten::val;

val Document();
val Text(std::string_view utf8);
std::string String(val value); // a page string as UTF-8

// A new element under the parent, with an id and a class where given.
val Make(std::string_view tag, val parent, std::string_view id = {}, std::string_view cssClass = {});
void Attribute(val element, const char* name, std::string_view value);
void Style(val element, const char* property, std::string_view value);

std::string Px(int pixels);
std::string Css(const Design::TRgb& rgb);
void Place(val element, Design::TPoint at);
void Place(val element, const Design::TRect& place);
void Font(val element, int pixelSize, bool bold);
void Colours(val element, const Design::TColour& text, const Design::TColour& ground);

bool IsVisible(val element); // not hidden itself
void SetVisible(val element, bool visible);

// The nearest element at or above the node that has the class, or null.
val Closest(val node, const char* selector);

} // namespace Page
