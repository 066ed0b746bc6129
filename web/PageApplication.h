#pragma once

#include "PageBoxes.h"
#include "PageContract.h"
#include "PageDesk.h"
#include "PageForm1.h"
#include "PageLms.h"
#include "PageSecondary.h"
#include "ScormSession.h"

#include <memory>
#include <vector>

// The core's ApplicationTitle of the page's file name, with the page's case mapping.
std::string PageTitle(const Page::val& location);

// The six windows of the trainer on the page, made at start in the order Form1 to Form6 with the
// trainer window shown and the other five hidden, the boxes, and the desk that manages them; the
// trainer window's presenter, for which the application is the shell and Form1 the view. Every event
// of the page is routed from here to the one that handles it, once the start is over. An event after
// the trainer has ended changes nothing, and one that the core fails on shows the failure in the
// error box; either is answered as an event the trainer left alone. Where the page runs in a
// teacher's LMS, the session is recorded there.
class TPageApplication : public TTrainerShell {
public:
    // The LMS's API as the script hands it over, or null for none; the session there opens at once.
    explicit TPageApplication(Page::val lmsApi);

    // One step of the start; false once the last has run and the trainer window is shown.
    bool StartStep();

    // The page's events, each as the script reads it (PageContract.h); each answers what the page is
    // to do with its event.
    TEventAnswer KeyDown(const TKeyPress& key);
    void AltUp(); // Alt pressed and let go with no other key between
    TEventAnswer BeforeInput(const TBoxText& typed);
    TBoxAnswer Input(const TBoxText& edited);
    void CompositionStart(const TBoxSelection& selection);
    void CompositionEnd(const TBoxText& composed);
    TEventAnswer MouseDown(const TPageTarget& target);
    TPointerAnswer PointerDown(const TPointerPress& press);
    void PointerMove(const TPointerAt& at);
    void PointerUp();
    void Click(const TPageTarget& target);
    void FocusIn(const TPageTarget& target);
    void BoxClosed(); // the message or error box closed
    void FocusLost(); // the focus went to nothing (the document)
    void Resized();
    void PageHidden();
    TTrainerPresenter& Presenter() { return *presenter; }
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
    template <class TWork> auto Caught(TWork work) -> decltype(work());
    TEventAnswer RouteKey(const TKeyPress& key);
    void CloseBoxClick(TDeskWindow& window);
    // "Так" and "Ні" of the congratulation, by their names.
    void Form4Click(std::string_view button);

    std::unique_ptr<TPageBoxes> boxes;
    std::unique_ptr<TPageForm1> form1;
    TSystemClock clock;
    std::unique_ptr<TPageLms> lms;
    std::unique_ptr<TScormSession> session;
    std::unique_ptr<TTrainerPresenter> presenter;
    std::vector<std::unique_ptr<TPageSecondary>> secondary;
    std::unique_ptr<TPageDesk> desk;
    int startSteps = 0;
    bool ended = false;
};
