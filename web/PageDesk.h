#pragma once

#include "PageContract.h"
#include "PageWindow.h"

#include <vector>

// A window on the desk, as the desk needs to know it.
class TDeskWindow {
public:
    virtual ~TDeskWindow() = default;
    virtual TPageWindow& Window() = 0;
    // Where the focus goes when the window becomes active.
    virtual void FocusHome() = 0;
    // The controls Tab goes round, in the tab order.
    virtual std::vector<Page::val> TabStops() const = 0;
};

// The page's window manager, what a desktop's window system does for the Qt windows: the desk that
// holds the program's windows, their stacking and activation, a window placed in view as it is shown,
// dragging by the title bar, Tab among the active window's controls, F6 from one open window to the
// next, and the windows fitted to a desk narrower than they are.
class TPageDesk {
public:
    // The trainer window first: the others leave its menu bar free on a narrow desk.
    explicit TPageDesk(std::vector<TDeskWindow*> windows);

    TDeskWindow* WindowOf(const Page::val& node) const;
    TDeskWindow* WindowNamed(std::string_view name) const;
    // Visible and in front, and moved the least that puts it in view (see the definition).
    void Show(TDeskWindow& window);
    // In front, with the focus at home unless it is inside the window already.
    void Activate(TDeskWindow& window);

    TEventAnswer MouseDown(const TPageTarget& target);
    TPointerAnswer PointerDown(const TPointerPress& press);
    void PointerMove(const TPointerAt& at);
    void PointerUp() { dragged = nullptr; }
    void Tab(bool backwards);
    // F6, or Shift+F6 backwards: the next open window in the program's order activated, as a click
    // on it would. Answers whether there was another window to go to.
    bool NextWindow(bool backwards);
    void FitToViewport();

private:
    TDeskWindow* FrontWindow() const;
    // The window that holds the focus, or else the one in front.
    TDeskWindow* CurrentWindow() const;

    Page::val desk;
    std::vector<TDeskWindow*> windows;
    Page::val menuBar;
    TPageWindow* dragged = nullptr;
};
