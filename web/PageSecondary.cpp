#include "PageSecondary.h"

using Page::val;

namespace {

// A secondary window's controls stand in one cell of a grid, the sheet, each at its designed place
// by its margins; the sheet is at least the window's designed client area. The window is then its
// designed size until a text needs more room than designed, as under a pupil's own letter or line
// spacing, and grows to hold the text rather than cut it.
void OpenSheet(TMarkup& markup, const Design::TRect& frame) {
    const std::string size =
        "--frame-width:" + Length(frame.Width) + ";--frame-height:" + Length(frame.Height) + ";";
    markup.Open("div", {{"class", "sheet"}, {"style", size}});
}

std::string SheetPlace(Design::TPoint at) {
    return TStyle().MarginLeft(at.X).MarginTop(at.Y).Css();
}

// The designed width, and the designed height as the least: a text that needs more lines than
// designed makes the control taller.
std::string GrowingSize(Design::TSize size) {
    return TStyle().Width(size.Width).MinHeight(size.Height).Css();
}

std::string IdIn(const Design::TWindowDesign& design, std::string_view part) {
    return std::string(design.Name) + "-" + std::string(part);
}

// The explanation drawn as text: green bold on white, in a green frame two pixels in from the
// picture's edges, the example lines centred below it. A screen reader hears the example as it is
// read aloud: the lines alone would be read as digits and dots.
void WriteLcmExplanation(TMarkup& markup, std::string_view explanationId) {
    const std::string style =
        GrowingSize(Design::LcmPictureSize) +
        TStyle().Font(Design::LcmFontSize, true).Colours(Design::Green, Design::TRgb{255, 255, 255}).Css();
    markup.Open("div", {{"class", "lcm"}, {"style", style}})
        .Element("p", {{"id", explanationId}}, Design::LcmExplanation);
    for (std::string_view line : Design::LcmExample)
        markup.Element("p", {{"class", "example"}, {"aria-hidden", "true"}}, line);
    markup.Close("div");
}

} // namespace

void TPageSecondary::WriteMarkup(TMarkup& markup, Design::TSecondary which, std::string_view iconAddress,
                                 std::string_view portraitAddress) {
    const Design::TWindowDesign& design = Design::WindowDesign(which);
    // The window's description is the design's, part by part: a dialog's message is its labels, the
    // first of which names it, as its caption is empty ("Вітаю!..."), and the others describe it, so
    // that no text is read twice; a worked example is spoken as one text, but for Form3's
    // explanation, which is on screen as it is spoken.
    const std::string explanationId = IdIn(design, "explanation");
    std::vector<std::pair<std::string, std::string_view>> spoken; // written below the window's contents
    std::string describedBy;
    std::string labelledBy;
    const auto describe = [&](const std::string& id) {
        describedBy += (describedBy.empty() ? "" : " ") + id;
    };
    for (const Design::TDescriptionPart& part : Design::DescriptionParts(design)) {
        if (part.Label) {
            const std::string id = IdIn(design, part.Label->Name);
            if (part.Label == &design.Labels.front())
                labelledBy = id;
            else
                describe(id);
        } else if (which == Design::TSecondary::Form3 && part.Text == Design::LcmExplanation) {
            describe(explanationId);
        } else {
            spoken.emplace_back(IdIn(design, "spoken" + std::to_string(spoken.size() + 1)), part.Text);
            describe(spoken.back().first);
        }
    }
    const TWindowSpeech speech{.Dialog = design.Dialog, .DescribedBy = describedBy, .LabelledBy = labelledBy};

    TPageWindow::OpenMarkup(markup, design.Name, design.Caption, design.Frame, iconAddress, false, speech);
    TPageWindow::OpenClient(markup, design.Frame);
    OpenSheet(markup, design.Frame);
    for (const Design::TLabelRow& row : design.Labels) {
        const std::string style =
            SheetPlace(row.Position) +
            TStyle().Font(row.PixelSize, row.Bold).Colours(row.Colour, row.Background).Css();
        // Form2's first label is its heading; the others are its example's loose digits and formula.
        const bool example = !spoken.empty() && &row != &design.Labels.front();
        // A dialog's first label is its name, said as the dialog is announced: a reader that went on
        // to read the dialog's texts would say it again.
        const bool name = design.Dialog && &row == &design.Labels.front();
        markup.Element("span",
                       {{"id", IdIn(design, row.Name)},
                        {"class", "label"},
                        {"data-name", row.Name},
                        {example || name ? "aria-hidden" : "", "true"},
                        {"style", style}},
                       row.Text);
    }
    // The bars are the example's fraction bars and equals signs, empty boxes to a screen reader.
    for (const Design::TBlock& bar : design.Bars) {
        const std::string style =
            SheetPlace({bar.Place.Left, bar.Place.Top}) +
            TStyle().Size({bar.Place.Width, bar.Place.Height}).Colours({}, Design::Green).Css();
        markup.Element(
            "div", {{"class", "bar"}, {"data-name", bar.Name}, {"aria-hidden", "true"}, {"style", style}});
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
            WriteLcmExplanation(markup, explanationId);
        else // the portrait, drawn at natural size from the control's corner and cut at its edges
            markup.Element("span",
                           {{"style", TStyle().Size(Design::PortraitSize).Drawing(portraitAddress).Css()}});
        markup.Close("div");
    }
    markup.Close("div"); // the sheet
    for (const auto& [id, text] : spoken)
        markup.Element("p", {{"id", id}, {"class", "assistive"}}, text);
    TPageWindow::CloseMarkup(markup, speech);
}

TPageSecondary::TPageSecondary(Design::TSecondary which)
    : window(Design::WindowDesign(which).Name, Design::WindowDesign(which).Frame) {}

// Found as first needed: the start does not need them.
std::vector<val> TPageSecondary::TabStops() const {
    if (!buttonsFound) {
        const val found = window.Root().call<val>("querySelectorAll", val(".button"));
        for (int i = 0; i < found["length"].as<int>(); ++i)
            buttons.push_back(found[i]);
        buttonsFound = true;
    }
    return buttons;
}

void TPageSecondary::FocusHome() {
    if (const std::vector<val> stops = TabStops(); !stops.empty())
        stops.front().call<void>("focus");
    else
        window.Root().call<void>("focus");
}
