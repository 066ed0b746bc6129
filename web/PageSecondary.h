#pragma once

#include "PageDesk.h"

#include <string>
#include <vector>

// One of the five windows besides the trainer window, made from its design: the labels, each an
// element of its own; Form2's bars; Form3's explanation; Form4's "Так" and "Ні"; Form5's portrait.
// Closing one by its close box, or by Escape, only hides it, with its contents kept.
class TPageSecondary : public TDeskWindow {
public:
    static void WriteMarkup(TMarkup& markup, Design::TSecondary which, std::string_view iconAddress,
                            std::string_view portraitAddress);

    // The window the page holds.
    explicit TPageSecondary(Design::TSecondary which);

    TPageWindow& Window() override { return window; }
    // The focus a window takes when it becomes active: "Так" in Form4, the window itself elsewhere.
    void FocusHome() override;
    // Form4's buttons, in the tab order; the other windows have none.
    std::vector<Page::val> TabStops() const override;

private:
    TPageWindow window;
    mutable std::vector<Page::val> buttons;
    mutable bool buttonsFound = false;
};
