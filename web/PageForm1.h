#pragma once

// The trainer window on the page: the presenter's window view (README.md's "Layout" tells the parts).
// Typed and composed characters pass the core's key filter before they stay in a box.

#include "PageContract.h"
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

    // Events on the trainer window's controls. Click answers whether it was one of them; the others
    // answer what the page is to do with the event, which is nothing for one elsewhere.
    bool Click(const TPageTarget& target);
    TEventAnswer KeyDown(const TKeyPress& key);
    // The menu bar from the keyboard: OpenMenu focuses its first item; on an item, Left and Right
    // move along the bar and Escape leaves it. MenuKey answers a key on an item, and nothing for a
    // key elsewhere.
    void OpenMenu();
    bool IsMenuOpen() const;
    std::optional<TEventAnswer> MenuKey(const TKeyPress& key);
    TEventAnswer BeforeInput(const TBoxText& typed);
    TBoxAnswer Input(const TBoxText& edited);
    void CompositionStart(const TBoxSelection& selection);
    void CompositionEnd(const TBoxText& composed);
    void NoteFocus(const TPageTarget& target);

    // The entry boxes and step buttons that Tab goes through now, in the tab order.
    std::vector<Page::val> TabStops() const override;
    // The model, for the page's tests: every element's text and visibility, the focus.
    Page::val Model() const;

private:
    void SetText(TElement element, const std::string& text) override;
    void SetVisible(TElement element, bool visible) override;
    std::optional<TElement> FocusedControl() const override;
    void FocusControl(TElement element, bool selectText) override;
    void FocusWindow() override;

    static std::optional<TElement> BoxOf(std::string_view name);
    Page::val Control(TElement element) const;
    Page::val Column(std::size_t index) const; // the chain's, in order

    TPageWindow window;
    mutable std::vector<Page::val> controls; // by element, each once looked up
    mutable std::vector<Page::val> columns;
    TTrainerPresenter* presenter = nullptr;
    // A box's text on either side of its selection when an input method began to compose in it.
    struct TComposing {
        TElement Box;
        std::string Before, After;
    };
    std::optional<TComposing> composing;
};
