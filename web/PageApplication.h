#pragma once

#include "PageBoxes.h"
#include "PageDesk.h"
#include "PageForm1.h"
#include "PageSecondary.h"

#include <memory>
#include <vector>

// The core's ApplicationTitle of the page's file name, with the page's case mapping.
std::string PageTitle(const Page::val& location);

// The six windows of the trainer on the page, made at start in the order Form1 to Form6 with the
// trainer window shown and the other five hidden, the boxes, and the desk that manages them; the
// trainer window's presenter, for which the application is the shell and Form1 the view. Every event
// of the page is routed from here to the one that handles it, once the start is over.
class TPageApplication : public TTrainerShell {
public:
    TPageApplication();

    // One step of the start; false once the last has run and the trainer window is shown.
    bool StartStep();

    void HandleEvent(const Page::val& event);
    TTrainerPresenter& Presenter() { return *presenter; }
    const TPageForm1& Form1() const { return *form1; }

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
    void Click(const Page::val& event);
    void CloseBoxClick(TDeskWindow& window);
    // "Так" and "Ні" of the congratulation, by their names.
    void Form4Click(std::string_view button);
    void KeyDown(const Page::val& event);
    void KeyUp(const Page::val& event);
    void FocusIn(const Page::val& event);
    void Resized();

    std::unique_ptr<TPageBoxes> boxes;
    std::unique_ptr<TPageForm1> form1;
    std::unique_ptr<TTrainerPresenter> presenter;
    std::vector<std::unique_ptr<TPageSecondary>> secondary;
    std::unique_ptr<TPageDesk> desk;
    int startSteps = 0;
    bool ended = false;
    bool altAlone = false; // Alt is down, and no other key since
};
