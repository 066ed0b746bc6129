#pragma once

#include "PageWindow.h"

// One of the five windows besides the trainer window, made from its design: the labels, each an
// element of its own; Form2's bars; Form3's explanation; Form4's "Так" and "Ні"; Form5's portrait.
// Closing one by its close box only hides it, with its contents kept.
class TPageSecondary {
public:
    TPageSecondary(Page::val desk, Design::TSecondary which, std::string_view iconUrl,
                   std::string_view portraitUrl);

    Design::TSecondary Which() const { return which; }
    TPageWindow& Window() { return window; }
    // The focus a window takes when it becomes active: "Так" in Form4, the window itself elsewhere.
    void Activate();
    // Form4's buttons, in the tab order; the other windows have none.
    std::vector<Page::val> TabStops() const;

private:
    void AddLcmExplanation(const Design::TBlock& place);
    void AddPortrait(const Design::TBlock& place, std::string_view portraitUrl);

    Design::TSecondary which;
    TPageWindow window;
    std::vector<Page::val> buttons;
};
