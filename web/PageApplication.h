#pragma once

#include "PageBoxes.h"
#include "PageForm1.h"
#include "PageSecondary.h"

#include <memory>
#include <vector>

// The application's title worked out from the page's file name, as the desktop program works it
// out from its own: without anything from the first "." on, every letter after the first in lower
// case. A page served as a folder's index has no file name; it is the trainer's own, "trainer".
std::string PageTitle(const Page::val& location);

// The six windows of the trainer on the page, made at start in the order Form1 to Form6 with the
// trainer window shown and the other five hidden, and every event of the page routed to them.
class TPageApplication : public TPageHost {
public:
    TPageApplication();

    void HandleEvent(const Page::val& event);
    TPageForm1& Form1() { return *form1; }

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowSecondary(Design::TSecondary which) override;
    void HideSecondary(Design::TSecondary which) override;
    void ShowMainWindow() override;
    void Close() override;

private:
    TPageSecondary& Secondary(Design::TSecondary which) {
        return *secondary[static_cast<std::size_t>(which)];
    }
    TPageWindow* WindowOf(const Page::val& node);
    TPageWindow* FrontWindow();
    void Activate(TPageWindow& window);
    void FocusHome(TPageWindow& window);

    void MouseDown(const Page::val& event);
    void PointerDown(const Page::val& event);
    void Click(const Page::val& event);
    void KeyDown(const Page::val& event);
    void KeyUp(const Page::val& event);
    void Tab(const Page::val& event);
    void FocusIn(const Page::val& event);
    void FitToViewport();

    Page::val desk = Page::val::null();
    std::unique_ptr<TPageBoxes> boxes;
    std::unique_ptr<TPageForm1> form1;
    std::vector<std::unique_ptr<TPageSecondary>> secondary;
    TPageWindow* dragged = nullptr;
    double scale = 1.0;
    bool ended = false;
    bool altAlone = false; // Alt is down, and no other key since
};
