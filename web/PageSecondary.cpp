#include "PageSecondary.h"

using Page::val;

namespace {

// A secondary window's controls stand in one cell of a grid, the sheet, each at its designed place
// by its margins; the sheet is at least the window's designed client area. The window is then its
// designed size until a text needs more room than designed, as under a pupil's own letter or line
// spacing, and grows to hold the text rather than cut it.
void OpenSheet(TMarkup& markup, const Design::TRect& frame) {
    const std::string size = "--frame-width:" + Length(frame.Width) + ";--frame-height:" + Length(frame.Height) + ";";
    markup.Open("div", {{"class", "sheet"}, {"style", size}});
}

std::string SheetPlace(Design::TPoint at) {
    return "margin-left:" + Length(at.X) + ";margin-top:" + Length(at.Y) + ";";
}

// The designed width, and the designed height as the least: a text that needs more lines than
// designed makes the control taller.
std::string GrowingSize(Design::TSize size) {
    return "width:" + Length(size.Width) + ";min-height:" + Length(size.Height) + ";";
}

// The explanation drawn as text: green bold on white, in a green frame two pixels in from the
// picture's edges, the example lines centred below it.
void WriteLcmExplanation(TMarkup& markup) {
    const std::string style =
        GrowingSize(Design::LcmPictureSize) +
        TStyle().Font(Design::LcmFontSize, true).Colours(Design::Green, Design::TRgb{255, 255, 255}).Css();
    markup.Open("div", {{"class", "lcm"}, {"style", style}}).Element("p", {}, Design::LcmExplanation);
    for (std::string_view line : Design::LcmExample)
        markup.Element("p", {{"class", "example"}}, line);
    markup.Close("div");
}

} // namespace

void TPageSecondary::WriteMarkup(TMarkup& markup, Design::TSecondary which, std::string_view iconAddress,
                                 std::string_view portraitAddress) {
    const Design::TWindowDesign& design = Design::WindowDesign(which);
    TPageWindow::OpenMarkup(markup, design.Name, design.Caption, design.Frame, iconAddress);
    TPageWindow::OpenClient(markup, design.Frame);
    OpenSheet(markup, design.Frame);
    for (const Design::TLabelRow& row : design.Labels) {
        const std::string style =
            SheetPlace(row.Position) +
            TStyle().Font(row.PixelSize, row.Bold).Colours(row.Colour, row.Background).Css();
        markup.Element("span", {{"class", "label"}, {"data-name", row.Name}, {"style", style}}, row.Text);
    }
    for (const Design::TBlock& bar : design.Bars) {
        const std::string style =
            SheetPlace({bar.Place.Left, bar.Place.Top}) +
            TStyle().Size({bar.Place.Width, bar.Place.Height}).Colours({}, Design::Green).Css();
        markup.Element("div", {{"class", "bar"}, {"data-name", bar.Name}, {"style", style}});
    }
    for (const Design::TButtonRow& row : design.Buttons) {
        const std::string style = SheetPlace(row.Position) + TStyle().Size(row.Size).Css();
        markup.Element("button", {{"class", "button"}, {"data-name", row.Name}, {"style", style}}, row.Text);
    }
    if (design.Picture) {
        const Design::TRect& place = design.Picture->Place;
        // Form3's explanation is text, and its control grows with it; the portrait is cut.
        const Design::TSize size{place.Width, place.Height};
        const std::string sized =
            which == Design::TSecondary::Form3 ? GrowingSize(size) : TStyle().Size(size).Css();
        markup.Open("div", {{"class", "picture"},
                            {"data-name", design.Picture->Name},
                            {"style", SheetPlace({place.Left, place.Top}) + sized}});
        if (which == Design::TSecondary::Form3)
            WriteLcmExplanation(markup);
        else // the portrait, drawn at natural size from the control's corner and cut at its edges
            markup.Open("img", {{"alt", ""},
                                {"src", portraitAddress},
                                {"style", TStyle().Size(Design::PortraitSize).Css()}});
        markup.Close("div");
    }
    markup.Close("div");
    TPageWindow::CloseMarkup(markup);
}

TPageSecondary::TPageSecondary(Design::TSecondary which)
    : window(Design::WindowDesign(which).Name, Design::WindowDesign(which).Frame) {
    const val found = window.Root().call<val>("querySelectorAll", val(".button"));
    for (int i = 0; i < found["length"].as<int>(); ++i)
        buttons.push_back(found[i]);
}

std::string TPageSecondary::ButtonOf(const val& node) const {
    const val button = Page::Closest(node, ".button");
    return button.isNull() ? std::string() : Page::String(button.call<val>("getAttribute", val("data-name")));
}

void TPageSecondary::FocusHome() {
    if (!buttons.empty())
        buttons.front().call<void>("focus");
    else
        window.Root().call<void>("focus");
}
