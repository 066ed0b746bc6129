#include "PageWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

using Page::val;

namespace {

// Every window stacks above the one raised before it.
int NextStackLevel() {
    static int level = 0;
    return ++level;
}

// Where the window stands on the page: its designed place relative to the trainer window's.
Design::TPoint PlaceOnDesk(const Design::TRect& frame) {
    return {frame.Left - Design::Form1Frame.Left, frame.Top - Design::Form1Frame.Top};
}

} // namespace

void TPageWindow::OpenMarkup(TMarkup& markup, std::string_view name, std::string_view caption,
                             const Design::TRect& frame, std::string_view iconAddress, bool shown,
                             const TWindowSpeech& speech) {
    const Design::TPoint at = PlaceOnDesk(frame);
    // The frame's height is what its title bar, menu bar and client take, so that a taller title bar
    // for a finger makes the window taller, not its client smaller.
    const std::string style = TStyle().At(at).Width(frame.Width).Css();
    const std::string captionId = std::string(name) + "-caption";
    // An empty heading would be announced as a heading with nothing in it.
    const std::string heading =
        speech.Dialog ? std::string("span") : "h" + std::to_string(std::clamp(speech.HeadingLevel, 1, 6));
    // The window takes the focus when it is activated, as a window does; the close box is for the
    // mouse, and no window of the program tabs to it.
    markup
        .Open(speech.Dialog ? "div" : "section",
              {{"id", name},
               {"class", "window"},
               {speech.Dialog ? "role" : "", "alertdialog"},
               {speech.Dialog && speech.LabelledBy.empty() ? "" : "aria-labelledby",
                speech.Dialog ? speech.LabelledBy : captionId},
               {speech.DescribedBy.empty() ? "" : "aria-describedby", speech.DescribedBy},
               {"tabindex", "-1"},
               {shown ? "" : "hidden", ""},
               {"style", style}})
        .Open("div", {{"class", "titlebar"}})
        .Element("span", {{"class", "icon"}, {"style", TStyle().Drawing(iconAddress).Css()}})
        .Element(heading, {{"id", captionId}, {"class", "caption"}}, caption)
        .Element("button", {{"class", "close"}, {"tabindex", "-1"}, {"aria-label", "Закрити"}}, "\u00d7")
        .Close("div");
}

void TPageWindow::OpenClient(TMarkup& markup, const Design::TRect& frame, bool belowMenuBar) {
    // The frame's border, the title bar, and the menu bar with its line below, as the page's style
    // draws them at the design's size.
    const int chrome = 2 + 22 + (belowMenuBar ? 21 : 0);
    markup.Open("div", {{"class", "client"}, {"style", TStyle().MinHeight(frame.Height - chrome).Css()}});
}

void TPageWindow::CloseMarkup(TMarkup& markup, const TWindowSpeech& speech) {
    markup.Close("div").Close(speech.Dialog ? "div" : "section");
}

TPageWindow::TPageWindow(std::string_view name, const Design::TRect& frame, TNarrowDesk onNarrowDesk)
    : name(name), root(Page::ById(name)), width(frame.Width), onNarrowDesk(onNarrowDesk),
      place(PlaceOnDesk(frame)), visible(!root["hidden"].as<bool>()) {}

void TPageWindow::Show() {
    if (!visible) {
        visible = true;
        Page::SetHidden(root, false);
    }
    Raise();
}

void TPageWindow::Hide() {
    if (visible) {
        visible = false;
        Page::SetHidden(root, true);
    }
}

void TPageWindow::Raise() {
    stackLevel = NextStackLevel();
    Page::Style(root, "zIndex", std::to_string(stackLevel));
}

bool TPageWindow::Contains(const val& node) const {
    // Versions of clang-format differ on a space after instanceof.
    // clang-format off
    return node.instanceof(val::global("Node")) && root.call<bool>("contains", node);
    // clang-format on
}

void TPageWindow::StartDrag(Design::TPoint pointerAt, int pointer) {
    dragStart = pointerAt;
    placeAtDragStart = place;
    root.call<val>("querySelector", val(".titlebar")).call<void>("setPointerCapture", pointer);
}

void TPageWindow::Drag(Design::TPoint pointerAt) {
    const double pixel = Page::DesignPixel();
    place = {placeAtDragStart.X + int((pointerAt.X - dragStart.X) / pixel),
             placeAtDragStart.Y + int((pointerAt.Y - dragStart.Y) / pixel)};
    Page::Style(root, "left", Length(place.X));
    Page::Style(root, "top", Length(place.Y));
}

// The scale leaves the window's corner where it is, and what it takes of the page with the window.
// Only what changes is written: at the start, on a desk as wide as the design, nothing is.
void TPageWindow::FitTo(double deskWidth) {
    if (onNarrowDesk == TNarrowDesk::Reflows)
        return;
    const double fitted = std::min(1.0, deskWidth / width);
    const int room = int(std::floor(deskWidth - width * fitted));
    if (const int x = std::clamp(place.X, 0, std::max(0, room)); x != place.X) {
        place.X = x;
        Page::Style(root, "left", Length(place.X));
    }
    if (fitted == scale)
        return;
    scale = fitted;
    Page::Style(root, "transform", scale < 1 ? "scale(" + std::to_string(scale) + ")" : "");
    // The focus marks keep their width on screen however far the window is drawn smaller.
    root["style"].call<void>("setProperty", val("--window-scale"), val(std::to_string(scale)));
}

double TPageWindow::Height() const {
    return root.call<val>("getBoundingClientRect")["height"].as<double>() / Page::DesignPixel();
}

void TPageWindow::StandBetween(int top, int bottom) {
    if (onNarrowDesk == TNarrowDesk::Reflows)
        return;
    place.Y = std::max(top, std::min(place.Y, bottom - int(std::ceil(Height()))));
    Page::Style(root, "top", Length(place.Y));
}
