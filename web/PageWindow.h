#pragma once

#include "Markup.h"
#include "Page.h"

#include <string>
#include <string_view>

// What a screen reader meets of a window. A window is a region named by its caption, which is its
// heading; a dialog has no heading, and is announced by the first text of its message, with the rest
// as its description.
struct TWindowSpeech {
    int HeadingLevel = 2;
    bool Dialog = false;
    std::string_view DescribedBy = {}; // the ids of the elements that describe the window
    std::string_view LabelledBy = {};  // a dialog's: the id of the element that names it
};

// One of the program's windows as the page shows it: an element with the window's name as its id,
// a title bar with the icon, the caption and a close box, and the client area below. Its place is
// the designed one, relative to the trainer window's; it can be dragged by its title bar, and a
// window that is shown or clicked comes to the front. On a desk narrower than the window, a window
// whose layout cannot reflow is drawn smaller, as far as it must to fit.
class TPageWindow {
public:
    // The window's markup, hidden, up to the opening of its client area; a menu bar may follow
    // before OpenClient.
    static void OpenMarkup(TMarkup& markup, std::string_view name, std::string_view caption,
                           const Design::TRect& frame, std::string_view iconAddress, bool shown = false,
                           const TWindowSpeech& speech = {});
    // The client area, as high as the designed frame leaves it, or higher if its content needs.
    static void OpenClient(TMarkup& markup, const Design::TRect& frame, bool belowMenuBar = false);
    static void CloseMarkup(TMarkup& markup, const TWindowSpeech& speech = {});

    // The window the page holds under that name. One that reflows fits a narrow desk by its style.
    enum class TNarrowDesk : bool { ScalesDown, Reflows };
    TPageWindow(std::string_view name, const Design::TRect& frame,
                TNarrowDesk onNarrowDesk = TNarrowDesk::ScalesDown);

    Page::val Root() const { return root; }
    std::string_view Name() const { return name; }
    int DesignedWidth() const { return width; }
    // As drawn, in design pixels.
    double Height() const;
    bool IsVisible() const { return visible; }
    int StackLevel() const { return stackLevel; }
    void Show(); // visible, in front
    void Hide();
    void Raise();
    bool Contains(const Page::val& node) const;

    // Dragged by the pointer with this id, from where it was pressed; the viewport's CSS pixels.
    void StartDrag(Design::TPoint pointerAt, int pointer);
    void Drag(Design::TPoint pointerAt);
    // Within a desk this wide in design pixels: moved in from its right edge, drawn smaller if wider.
    void FitTo(double deskWidth);
    // Moved up or down the least that puts it between these lines of the desk, in design pixels, or
    // with its top on the upper one if it is taller. One that reflows stays in the page's flow.
    void StandBetween(int top, int bottom);

private:
    std::string name;
    Page::val root;
    int width;
    TNarrowDesk onNarrowDesk;
    Design::TPoint place;
    double scale = 1; // as drawn: the markup draws every window at the design's size
    bool visible = false;
    int stackLevel = 0;
    Design::TPoint dragStart{};
    Design::TPoint placeAtDragStart{};
};
