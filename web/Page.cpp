#include "Page.h"

namespace Page {

val Document() {
    return val::global("document");
}

val Text(std::string_view utf8) {
    return val(std::string(utf8));
}

std::string String(val value) {
    return value.isString() ? value.as<std::string>() : std::string();
}

val Make(std::string_view tag, val parent, std::string_view id, std::string_view cssClass) {
    val element = Document().call<val>("createElement", Text(tag));
    if (!id.empty())
        element.set("id", Text(id));
    if (!cssClass.empty())
        element.set("className", Text(cssClass));
    parent.call<void>("appendChild", element);
    return element;
}

void Attribute(val element, const char* name, std::string_view value) {
    element.call<void>("setAttribute", val(name), Text(value));
}

void Style(val element, const char* property, std::string_view value) {
    element["style"].set(property, Text(value));
}

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string Css(const Design::TRgb& rgb) {
    return "rgb(" + std::to_string(rgb.Red) + "," + std::to_string(rgb.Green) + "," + std::to_string(rgb.Blue) + ")";
}

void Place(val element, Design::TPoint at) {
    Style(element, "left", Px(at.X));
    Style(element, "top", Px(at.Y));
}

void Place(val element, const Design::TRect& place) {
    Place(element, Design::TPoint{place.Left, place.Top});
    Style(element, "width", Px(place.Width));
    Style(element, "height", Px(place.Height));
}

void Font(val element, int pixelSize, bool bold) {
    Style(element, "fontSize", Px(pixelSize));
    if (bold)
        Style(element, "fontWeight", "bold");
}

void Colours(val element, const Design::TColour& text, const Design::TColour& ground) {
    if (text)
        Style(element, "color", Css(*text));
    if (ground)
        Style(element, "backgroundColor", Css(*ground));
}

bool IsVisible(val element) {
    return !element["hidden"].as<bool>();
}

void SetVisible(val element, bool visible) {
    if (IsVisible(element) != visible)
        element.set("hidden", !visible);
}

val Closest(val node, const char* selector) {
    if (node.isNull() || node.isUndefined() || node["closest"].isUndefined()) // a text node, the document
        return val::null();
    return node.call<val>("closest", val(selector));
}

} // namespace Page
