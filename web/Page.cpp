#include "Page.h"

#include "Utf8.h"

namespace Page {

val Document() {
    return val::global("document");
}

val ById(std::string_view id) {
    return Document().call<val>("getElementById", Text(id));
}

val Text(std::string_view utf8) {
    return val(std::string(utf8));
}

std::string String(const val& value) {
    return value.isString() ? value.as<std::string>() : std::string();
}

val FromCodePoints(std::u32string_view text) {
    return Text(EncodeUtf8(text));
}

// A character beyond the Basic Multilingual Plane takes a surrogate pair.
int Length(std::u32string_view text) {
    int units = 0;
    for (char32_t character : text)
        units += character > 0xffff ? 2 : 1;
    return units;
}

std::string IdOf(const val& node) {
    if (node.isNull() || node.isUndefined())
        return {};
    return String(node["id"]);
}

void Style(const val& element, const char* property, std::string_view value) {
    element["style"].set(property, Text(value));
}

void SetHidden(val element, bool hidden) {
    element.set("hidden", hidden);
}

val Closest(const val& node, const char* selector) {
    if (node.isNull() || node.isUndefined() || node["closest"].isUndefined()) // a text node, the document
        return val::null();
    return node.call<val>("closest", val(selector));
}

void SetFlag(const val& element, const char* attribute, bool present) {
    if (present)
        element.call<void>("setAttribute", val(attribute), val(""));
    else
        element.call<void>("removeAttribute", val(attribute));
}

double DesignPixel() {
    const val root = Document()["documentElement"];
    const val style = val::global("getComputedStyle")(root);
    return val::global("parseFloat")(style["fontSize"]).as<double>() / 16;
}

} // namespace Page
