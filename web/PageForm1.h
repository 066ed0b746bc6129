#pragma once

// The trainer window on the page. As on the desktop, the exercise core (TTrainer) owns the exercise,
// the screen model and the step checks, and this window only presents the model and routes the
// page's events into it: a click on "Далі" runs the core's check, Present() brings every control in
// line with the model, then the window does what the check asked for. Typed characters pass the
// core's AcceptKey before they reach a box; every change of a box's text goes back into the model.

#include "PageWindow.h"
#include "Trainer.h"

#include <optional>
#include <string>
#include <vector>

// What the trainer window needs from the rest of the page.
class TPageHost {
public:
    virtual ~TPageHost() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowError(const std::string& failureText) = 0;
    virtual void ShowSecondary(Design::TSecondary which) = 0;
    virtual void Close() = 0; // the trainer window closed: the program ends
};

class TPageForm1 {
public:
    // The window's markup: every control of the layout, in its start state.
    static void WriteMarkup(TMarkup& markup, std::string_view iconAddress, std::string_view boyAddress);

    // The trainer window the page holds, with a fresh exercise drawn and shown.
    explicit TPageForm1(TPageHost& host);

    TTrainer& Trainer() { return trainer; }
    TPageWindow& Window() { return window; }
    void Present();
    void NewExercise();

    // Events on the trainer window's controls; each answers whether it was one of them.
    bool Click(const Page::val& target);
    bool KeyDown(const Page::val& event);
    // The menu bar from the keyboard: OpenMenu focuses its first item; on an item, Left and Right
    // move along the bar and Escape leaves it. MenuKey answers whether the key was the menu's.
    void OpenMenu();
    bool MenuKey(const Page::val& event);
    bool BeforeInput(const Page::val& event);
    bool Input(Page::val target);
    void NoteFocus(const Page::val& target);

    // The entry boxes and step buttons that Tab goes through now, in the tab order.
    std::vector<Page::val> TabStops() const;
    // Gives the focus back to the box the model says has it, or to the window.
    void RestoreFocus();
    // The model as a page object, for the page's tests: every element's text and visibility, the focus.
    Page::val Model() const;

private:
    std::optional<TElement> ElementOf(const Page::val& node) const;
    static std::optional<TElement> ElementOf(std::string_view id);
    Page::val Control(TElement element) const { return controls[static_cast<std::size_t>(element)]; }
    void RunCheck(TElement button);

    TPageHost& host;
    TTrainer trainer;
    TPageWindow window;
    std::vector<Page::val> controls;
    // What the controls show, as last presented or typed: only what the model changed is written.
    std::vector<std::string> shownText;
    std::vector<bool> shownVisible;
};
