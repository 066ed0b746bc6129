#include "PageSecondary.h"

using Page::val;

TPageSecondary::TPageSecondary(val desk, Design::TSecondary which, std::string_view iconUrl,
                               std::string_view portraitUrl)
    : which(which), window(desk, Design::WindowDesign(which).Name, Design::WindowDesign(which).Caption,
                           Design::WindowDesign(which).Frame, iconUrl) {
    const Design::TWindowDesign& design = Design::WindowDesign(which);
    val client = window.Client();
    for (const Design::TLabelRow& row : design.Labels) {
        val label = Page::Make("span", client, {}, "label");
        Page::Attribute(label, "data-name", row.Name);
        Page::Place(label, row.Position);
        Page::Font(label, row.PixelSize, row.Bold);
        Page::Colours(label, row.Colour, row.Background);
        label.set("textContent", Page::Text(row.Text));
    }
    for (const Design::TBlock& bar : design.Bars) {
        val filled = Page::Make("div", client, {}, "bar");
        Page::Attribute(filled, "data-name", bar.Name);
        Page::Place(filled, bar.Place);
        Page::Colours(filled, {}, Design::Green);
    }
    for (const Design::TButtonRow& row : design.Buttons) {
        val button = Page::Make("button", client, {}, "button");
        Page::Attribute(button, "data-name", row.Name);
        Page::Place(button, Design::TRect{row.Position.X, row.Position.Y, row.Size.Width, row.Size.Height});
        button.set("textContent", Page::Text(row.Text));
        buttons.push_back(button);
    }
    if (design.Picture && which == Design::TSecondary::Form3)
        AddLcmExplanation(*design.Picture);
    else if (design.Picture)
        AddPortrait(*design.Picture, portraitUrl);
}

// The explanation drawn as text: green bold on white, in a green frame two pixels in from the
// picture's edges, the example lines centred below it.
void TPageSecondary::AddLcmExplanation(const Design::TBlock& place) {
    val control = Page::Make("div", window.Client(), {}, "picture");
    Page::Attribute(control, "data-name", place.Name);
    Page::Place(control, place.Place);
    val picture = Page::Make("div", control, {}, "lcm");
    Page::Style(picture, "width", Page::Px(Design::LcmPictureSize.Width));
    Page::Style(picture, "height", Page::Px(Design::LcmPictureSize.Height));
    Page::Font(picture, Design::LcmFontSize, true);
    Page::Colours(picture, Design::Green, Design::TRgb{255, 255, 255});
    Page::Style(picture, "borderColor", Page::Css(Design::Green));
    Page::Make("p", picture).set("textContent", Page::Text(Design::LcmExplanation));
    for (std::string_view line : Design::LcmExample)
        Page::Make("p", picture, {}, "example").set("textContent", Page::Text(line));
}

// The portrait is drawn at natural size from the control's corner and cut at its edges.
void TPageSecondary::AddPortrait(const Design::TBlock& place, std::string_view portraitUrl) {
    val control = Page::Make("div", window.Client(), {}, "picture");
    Page::Attribute(control, "data-name", place.Name);
    Page::Place(control, place.Place);
    val portrait = Page::Make("img", control);
    portrait.set("src", Page::Text(portraitUrl));
    portrait.set("alt", val(""));
    Page::Style(portrait, "width", Page::Px(Design::PortraitSize.Width));
    Page::Style(portrait, "height", Page::Px(Design::PortraitSize.Height));
}

void TPageSecondary::Activate() {
    if (!buttons.empty())
        buttons.front().call<void>("focus");
    else
        window.Root().call<void>("focus");
}

std::vector<val> TPageSecondary::TabStops() const {
    return buttons;
}
