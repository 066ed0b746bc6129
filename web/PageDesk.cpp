#include "PageDesk.h"

#include <algorithm>
#include <cmath>
#include <string>

using Page::val;

namespace {

// The controls that take the focus when clicked; menu items and close boxes leave it where it is.
bool IsFocusable(const TPageTarget& target) {
    return target.Part == "entry" || target.Part == "step" || target.Part == "button" || target.Part == "ok";
}

} // namespace

TPageDesk::TPageDesk(std::vector<TDeskWindow*> windows)
    : desk(Page::ById("desk")), windows(std::move(windows)),
      menuBar(this->windows.front()->Window().Root().call<val>("querySelector", val(".menubar"))) {}

TDeskWindow* TPageDesk::WindowOf(const val& node) const {
    for (TDeskWindow* window : windows)
        if (window->Window().Contains(node))
            return window;
    return nullptr;
}

TDeskWindow* TPageDesk::WindowNamed(std::string_view name) const {
    for (TDeskWindow* window : windows)
        if (window->Window().Name() == name)
            return window;
    return nullptr;
}

TDeskWindow* TPageDesk::FrontWindow() const {
    TDeskWindow* front = nullptr;
    for (TDeskWindow* window : windows)
        if (window->Window().IsVisible() &&
            (!front || window->Window().StackLevel() > front->Window().StackLevel()))
            front = window;
    return front;
}

TDeskWindow* TPageDesk::CurrentWindow() const {
    TDeskWindow* window = WindowOf(Page::Document()["activeElement"]);
    return window ? window : FrontWindow();
}

// A window shown where the pupil does not look, above or below the viewport of a page scrolled along
// a chain in rows, would be a window she never sees: it comes into view, moved the least from where it
// stood, as a desktop's window manager keeps a window on the screen. One taller than the viewport
// stands with its title bar at the viewport's top, the rest below it reached by scrolling the page
// (never wider: it is drawn smaller to fit the width). On a narrow desk it also stands below the
// trainer window's menu bar, which stays free to tap, wherever the viewport leaves room for both.
void TPageDesk::Show(TDeskWindow& window) {
    TPageWindow& shown = window.Window();
    shown.Show();
    const double pixel = Page::DesignPixel();
    const double deskTop = desk.call<val>("getBoundingClientRect")["top"].as<double>();
    // The visual viewport, where a browser has one: a phone's on-screen keyboard or a pinch narrows it.
    const val visual = val::global("visualViewport");
    const bool hasVisual = !visual.isUndefined() && !visual.isNull();
    const double viewTop = (hasVisual ? visual["offsetTop"].as<double>() : 0) - deskTop;
    const double viewHeight = hasVisual ? visual["height"].as<double>()
                                        : Page::Document()["documentElement"]["clientHeight"].as<double>();
    const int top = int(std::ceil(viewTop / pixel));
    const int bottom = int(std::floor((viewTop + viewHeight) / pixel));
    const bool narrow = desk["clientWidth"].as<double>() / pixel < windows.front()->Window().DesignedWidth();
    if (narrow && !menuBar.isNull()) {
        const double menuBottom = menuBar.call<val>("getBoundingClientRect")["bottom"].as<double>() - deskTop;
        const int belowMenu = std::max(top, int(std::ceil(menuBottom / pixel)));
        if (bottom - belowMenu >= std::ceil(shown.Height())) {
            shown.StandBetween(belowMenu, bottom);
            return;
        }
    }
    shown.StandBetween(top, bottom);
}

void TPageDesk::Activate(TDeskWindow& window) {
    window.Window().Raise();
    if (!window.Window().Contains(Page::Document()["activeElement"]))
        window.FocusHome();
}

// A click on a window that holds no control keeps the focus where it is, as on the desktop, and
// activates the window.
TEventAnswer TPageDesk::MouseDown(const TPageTarget& target) {
    TDeskWindow* window = WindowNamed(target.Window);
    if (!window || IsFocusable(target))
        return {};
    Activate(*window);
    return {.Prevent = true};
}

// A window is dragged by its title bar, but for its close box.
TPointerAnswer TPageDesk::PointerDown(const TPointerPress& press) {
    TDeskWindow* window = WindowNamed(press.Target.Window);
    if (!window)
        return {};
    window->Window().Raise();
    if (press.Target.Part != "titlebar")
        return {};
    dragged = &window->Window();
    dragged->StartDrag({press.X, press.Y}, press.Pointer);
    return {.Drags = true};
}

void TPageDesk::PointerMove(const TPointerAt& at) {
    if (dragged)
        dragged->Drag({at.X, at.Y});
}

// Tab and Shift+Tab go round the active window's visible boxes and buttons in the tab order; a
// window without any keeps the focus. The page's own order would go on from where a hidden button
// stood, or leave the window. A focus outside every window, left on the page by a click beside
// them, comes into the window in front.
void TPageDesk::Tab(bool backwards) {
    const val active = Page::Document()["activeElement"];
    TDeskWindow* window = CurrentWindow();
    if (!window)
        return;
    const std::vector<val> stops = window->TabStops();
    if (stops.empty()) {
        if (!window->Window().Contains(active))
            Activate(*window);
        return;
    }
    const auto current = std::find_if(stops.begin(), stops.end(),
                                      [&](const val& stop) { return stop.strictlyEquals(active); });
    std::size_t next = 0;
    if (current == stops.end())
        next = backwards ? stops.size() - 1 : 0;
    else if (backwards)
        next = (std::size_t(current - stops.begin()) + stops.size() - 1) % stops.size();
    else
        next = (std::size_t(current - stops.begin()) + 1) % stops.size();
    stops[next].call<void>("focus");
    if (Page::String(stops[next]["tagName"]) == "INPUT")
        stops[next].call<void>("select"); // a box reached by Tab has its whole text selected
}

// The trainer window's chain reflows into rows by the page's style; the other windows keep their
// layouts, and fit the desk's width.
void TPageDesk::FitToViewport() {
    const double width = desk["clientWidth"].as<double>() / Page::DesignPixel();
    for (TDeskWindow* window : windows)
        window->Window().FitTo(width);
}

// A window left open behind another, which no Tab reaches, is reached from the keyboard by F6, as
// a desktop's window list would; the program's order keeps it a round that Shift+F6 retraces.
bool TPageDesk::NextWindow(bool backwards) {
    TDeskWindow* current = CurrentWindow();
    const auto at = std::find(windows.begin(), windows.end(), current);
    if (at == windows.end())
        return false;
    const std::size_t count = windows.size();
    const auto from = std::size_t(at - windows.begin());
    for (std::size_t step = 1; step < count; ++step) {
        TDeskWindow* next = windows[(from + (backwards ? count - step : step)) % count];
        if (next->Window().IsVisible()) {
            Activate(*next);
            return true;
        }
    }
    return false;
}
