#pragma once

#include "Page.h"

#include <string_view>

// One of the program's windows as the page shows it: an element with the window's name as its id,
// a title bar with the icon, the caption and a close box, and the client area below. Its place is
// the designed one, relative to the trainer window's; it can be dragged by its title bar, and a
// window that is shown or clicked comes to the front.
class TPageWindow {
public:
    TPageWindow(Page::val desk, std::string_view name, std::string_view caption, const Design::TRect& frame,
                std::string_view iconUrl);

    Page::val Root() const { return root; }
    // Where the window's controls go; below the menu bar, for a window with one.
    Page::val Client() const { return client; }
    Page::val AddMenuBar();

    bool IsVisible() const { return Page::IsVisible(root); }
    void Show(); // visible, in front
    void Hide();
    void Raise();
    bool Contains(Page::val node) const;

    // A drag of the title bar; the page's scale turns the pointer's moves into the window's.
    void StartDrag(Page::val pointerEvent);
    void Drag(Page::val pointerEvent, double scale);

private:
    Page::val root = Page::val::null();
    Page::val titleBar = Page::val::null();
    Page::val client = Page::val::null();
    Design::TPoint place;
    Design::TPoint dragStart{};
    Design::TPoint placeAtDragStart{};
};
