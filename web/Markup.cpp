/*
 * Builds HTML and inline CSS by appending to strings. The markup and style builders return
 * themselves, so calls chain in the order the text is to appear; nesting is not tracked, and the
 * caller must match each Open with a Close. Pixel sizes go through Length, which writes them in
 * rem, and SvgAddress turns a drawing into a data address that Drawing can use as a background.
 */
#include "Markup.h"

#include <cstdlib>

#include <cstdio>

TMarkup& TMarkup::Open(std::string_view tag, TAttributes attributes) {
    html += '<';
    html += tag;
    for (const auto& [name, value] : attributes) {
        // An attribute without a name is left out, so a caller can drop one from a fixed list by
        // emptying its name.
        if (name.empty())
            continue;
        html += ' ';
        html += name;
        html += "=\"";
        Escaped(value);
        html += '"';
    }
    html += '>';
    return *this;
}

TMarkup& TMarkup::Text(std::string_view text) {
    Escaped(text);
    return *this;
}

TMarkup& TMarkup::Close(std::string_view tag) {
    html += "</";
    html += tag;
    html += '>';
    return *this;
}

TMarkup& TMarkup::Element(std::string_view tag, TAttributes attributes, std::string_view text) {
    return Open(tag, attributes).Text(text).Close(tag);
}

// Covers text and double-quoted attribute values, the only places it is used. Tags and attribute
// names are written as given and must already be valid.
void TMarkup::Escaped(std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
}

// A sixteenth of a rem has four decimals, so that the length is exact.
std::string Length(int pixels) {
    // The sign is handled apart because -8 / 16 is 0 and would lose it; with it, -8 gives
    // "-0.5rem".
    const int magnitude = std::abs(pixels);
    std::string length = (pixels < 0 ? "-" : "") + std::to_string(magnitude / 16);
    if (const int sixteenths = magnitude % 16) {
        std::string decimals = std::to_string(sixteenths * 625);
        // Leading zeros keep the decimal place: 1 pixel gives 625, padded to "0625", hence
        // "0.0625rem". Trailing zeros then go, so 24 pixels give 1 and "5000", hence "1.5rem". The
        // remainder is not zero here, so a digit is left.
        decimals.insert(0, 4 - decimals.size(), '0');
        decimals.erase(decimals.find_last_not_of('0') + 1);
        length += "." + decimals;
    }
    return length + "rem";
}

std::string Css(const Design::TRgb& rgb) {
    return "rgb(" + std::to_string(rgb.Red) + "," + std::to_string(rgb.Green) + "," +
           std::to_string(rgb.Blue) + ")";
}

TStyle& TStyle::Add(std::string_view property, const std::string& value) {
    css += property;
    css += ':';
    css += value;
    css += ';';
    return *this;
}

TStyle& TStyle::At(Design::TPoint at) {
    return Add("left", Length(at.X)).Add("top", Length(at.Y));
}

TStyle& TStyle::Place(const Design::TRect& place) {
    return At({place.Left, place.Top}).Size({place.Width, place.Height});
}

TStyle& TStyle::Size(Design::TSize size) {
    return Width(size.Width).Height(size.Height);
}

TStyle& TStyle::Width(int width) {
    return Add("width", Length(width));
}

TStyle& TStyle::Height(int height) {
    return Add("height", Length(height));
}

TStyle& TStyle::MinHeight(int height) {
    return Add("min-height", Length(height));
}

TStyle& TStyle::MaxWidth(int width) {
    return Add("max-width", Length(width));
}

TStyle& TStyle::MarginLeft(int margin) {
    return Add("margin-left", Length(margin));
}

TStyle& TStyle::MarginTop(int margin) {
    return Add("margin-top", Length(margin));
}

TStyle& TStyle::PaddingTop(int padding) {
    return Add("padding-top", Length(padding));
}

TStyle& TStyle::Font(int pixelSize, bool bold) {
    Add("font-size", Length(pixelSize));
    return bold ? Add("font-weight", "bold") : *this;
}

// A colour that is not set adds no declaration, so the element keeps what it inherits or gets from
// other rules.
TStyle& TStyle::Colours(const Design::TColour& text, const Design::TColour& ground) {
    if (text)
        Add("color", ::Css(*text));
    if (ground)
        Add("background-color", ::Css(*ground));
    return *this;
}

// The address stands in url() without quotes, so it must hold no spaces, quotes or parentheses;
// SvgAddress escapes them all.
TStyle& TStyle::Drawing(std::string_view address) {
    return Add("display", "block")
        .Add("background", "url(" + std::string(address) + ") 0 0 / 100% 100% no-repeat");
}

std::string SvgAddress(std::string_view svg) {
    std::string address = "data:image/svg+xml,";
    for (char c : svg) {
        // Where char is signed, a UTF-8 byte above 127 would become a negative int and print as
        // eight hex digits instead of two.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '/' ||
                           byte == '=' || byte == ':';
        if (plain) {
            address += c;
        } else {
            // Room for the percent sign, two hex digits and the terminating zero: "<" becomes
            // "%3C".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            address += escaped;
        }
    }
    return address;
}
