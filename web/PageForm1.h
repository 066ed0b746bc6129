#pragma once

// The trainer window on the page: the presenter's window view (README.md's "Layout" tells the parts).
// Typed and composed characters pass the core's key filter before they stay in a box.

#include "PageDesk.h"
#include "TrainerPresenter.h"

#include <optional>
#include <string>
#include <vector>

class TPageForm1 : public TDeskWindow, public TTrainerView {
public:
    // The window's markup: every control of the layout, in its start state.
    static void WriteMarkup(TMarkup& markup, std::string_view iconAddress, std::string_view boyAddress);

    // The trainer window the page holds, its controls as the markup has them.
    TPageForm1();

    // From now on the pupil's actions on the window go to the presenter.
    void Attach(TTrainerPresenter& presenter) { this->presenter = &presenter; }
    TPageWindow& Window() override { return window; }
    // The trainer window activated, as when the window in front of it closes.
    void FocusHome() override { presenter->WindowActivated(); }

    // Events on the trainer window's controls; each answers whether it was one of them.
    bool Click(const Page::val& target);
    bool KeyDown(const Page::val& event);
    // The menu bar from the keyboard: OpenMenu focuses its first item; on an item, Left and Right
    // move along the bar and Escape leaves it. MenuKey answers whether the key was the menu's.
    void OpenMenu();
    bool IsMenuOpen() const;
    bool MenuKey(const Page::val& event);
    bool BeforeInput(const Page::val& event);
    bool Input(Page::val target);
    bool CompositionStart(const Page::val& event);
    bool CompositionEnd(const Page::val& event);
    void NoteFocus(const Page::val& target);

    // The entry boxes and step buttons that Tab goes through now, in the tab order.
    std::vector<Page::val> TabStops() const override;
    // The model as a page object, for the page's tests: every element's text and visibility, the focus.
    Page::val Model() const;

private:
    void SetText(TElement element, const std::string& text) override;
    void SetVisible(TElement element, bool visible) override;
    std::optional<TElement> FocusedControl() const override;
    void FocusControl(TElement element, bool selectText) override;
    void FocusWindow() override;

    std::optional<TElement> BoxOf(const Page::val& node) const;
    Page::val Control(TElement element) const { return controls[static_cast<std::size_t>(element)]; }

    TPageWindow window;
    std::vector<Page::val> controls;
    std::vector<Page::val> columns; // the chain's, in order
    TTrainerPresenter* presenter = nullptr;
    // A box's text and selection when an input method began to compose in it.
    struct TComposing {
        TElement Box;
        Page::val Before;
        int SelectionStart, SelectionEnd; // in the page string's code units
    };
    std::optional<TComposing> composing;
};
