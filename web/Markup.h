#pragma once

#include "Design.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// HTML text written in one piece: the page's windows, which the build writes once (markup_main.cpp,
// run by node) into trainer.html, so that the browser paints them before the presenter has started;
// nothing writes markup at run time. Texts and attribute values are escaped here.
class TMarkup {
public:
    using TAttributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    // <tag name="value" ...>; an attribute with an empty name is left out.
    TMarkup& Open(std::string_view tag, TAttributes attributes = {});
    TMarkup& Text(std::string_view text);
    TMarkup& Close(std::string_view tag);
    // Open, text, close.
    TMarkup& Element(std::string_view tag, TAttributes attributes, std::string_view text = {});

    const std::string& Html() const { return html; }

private:
    void Escaped(std::string_view text);
    std::string html;
};

// CSS declarations for a control's place, size, font and colours.
class TStyle {
public:
    TStyle& At(Design::TPoint at);
    TStyle& Place(const Design::TRect& place);
    TStyle& Size(Design::TSize size);
    TStyle& Width(int width);
    TStyle& Height(int height);
    TStyle& MinHeight(int height);
    TStyle& MaxWidth(int width);
    TStyle& MarginLeft(int margin);
    TStyle& MarginTop(int margin);
    TStyle& PaddingTop(int padding);
    TStyle& Font(int pixelSize, bool bold);
    TStyle& Colours(const Design::TColour& text, const Design::TColour& ground);
    // A picture that is only shown, drawn as the element's ground over its whole size. An <img> of a
    // data address would look the same, but the Nu HTML checker cannot read such an address and
    // reports every one as blocked by the page's policy, which lets data: pictures in.
    TStyle& Drawing(std::string_view address);
    const std::string& Css() const { return css; }

private:
    TStyle& Add(std::string_view property, const std::string& value);
    std::string css;
};

// A length in the design's pixels, in the page's rem: 16 design pixels to the rem, the browser's text
// size, so that the windows grow with the text size a pupil chooses and stand at exactly the design's
// pixels at the default size.
std::string Length(int pixels);
std::string Css(const Design::TRgb& rgb);

// A data address for an SVG drawing, so that the page loads no file. Everything but letters, digits
// and the few marks an address may hold bare is escaped: a space, too, which HTML forbids in one.
std::string SvgAddress(std::string_view svg);
