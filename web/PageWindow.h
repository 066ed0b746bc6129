#pragma once

#include "Markup.h"
#include "Page.h"

#include <string_view>

// What a screen reader meets of a window. A window is a region named by its caption, which is its
// heading; a dialog has no heading, and is announced with its message as its description.
struct TWindowSpeech {
    int HeadingLevel = 2;
    bool Dialog = false;
    std::string_view DescribedBy = {}; // the ids of the elements that describe the window
};

// One of the program's windows as the page shows it: an element with the window's name as its id,
// a title bar with the icon, the caption and a close box, and the client area below. Its place is
// the designed one, relative to the trainer window's; it can be dragged by its title bar, and a
// window that is shown or clicked comes to the front.
class TPageWindow {
public:
    // The window's markup, hidden, up to the opening of its client area; a menu bar may follow
    // before OpenClient.
    static void OpenMarkup(TMarkup& markup, std::string_view name, std::string_view caption,
                           const Design::TRect& frame, std::string_view iconAddress, bool shown = false,
                           const TWindowSpeech& speech = {});
    static void OpenClient(TMarkup& markup);
    static void CloseMarkup(TMarkup& markup, const TWindowSpeech& speech = {});

    // The window the page holds under that name.
    TPageWindow(std::string_view name, const Design::TRect& frame);

    Page::val Root() const { return root; }
    bool IsVisible() const { return visible; }
    int StackLevel() const { return stackLevel; }
    void Show(); // visible, in front
    void Hide();
    void Raise();
    bool Contains(const Page::val& node) const;

    // A drag of the title bar; the page's scale turns the pointer's moves into the window's.
    void StartDrag(const Page::val& pointerEvent);
    void Drag(const Page::val& pointerEvent, double scale);

private:
    Page::val root;
    Page::val titleBar;
    Design::TPoint place;
    bool visible = false;
    int stackLevel = 0;
    Design::TPoint dragStart{};
    Design::TPoint placeAtDragStart{};
};
