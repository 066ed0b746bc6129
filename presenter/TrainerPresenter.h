#pragma once

// The trainer window's behaviour, written once for every front end; README.md's "Layout" tells how
// the core, the presenter, its two ports and the front ends divide the work.

#include "Trainer.h"
#include "TrainerReport.h"
#include "TrainerShell.h"
#include "TrainerView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TTrainerPresenter {
public:
    // The view starts in the start state of the element table. The first exercise is drawn at once,
    // by the core's clock-seeded draw or by the one given (tests set their own); nothing is presented
    // until Present() is called. What the session does is told to the report, if one is given.
    TTrainerPresenter(TTrainerView& view, TTrainerShell& shell, TTrainerReport& report = NoReport());
    TTrainerPresenter(TTrainerView& view, TTrainerShell& shell, TTrainer::TDraw draw,
                      TTrainerReport& report = NoReport());

    const TTrainer& Trainer() const { return trainer; }

    // Brings the view to the model: writes what changed since the last time, hands the focus of a
    // control about to be hidden to the window, and gives a box the model focuses its focus.
    void Present();

    // The pupil changed an entry box's text (typed, pasted, dropped): the model takes it as it is.
    void BoxEdited(TElement box, std::string text);
    // "Далі": the step's check, then the message, the error box or the window it asks for.
    void StepClick(TElement button);
    // A box the check asked for has been dismissed: the focus goes back to where the check left it.
    void BoxDismissed();
    // A menu item by its name ("N1" to "N3"): "Про програму" and "Автор" open their windows,
    // "Вихід" closes the trainer window.
    void MenuClick(std::string_view item);
    // The trainer window's close box, where the front end draws it: the trainer ends. A front end
    // whose toolkit closes the window itself, and that keeps no record, need not tell.
    void CloseClick();
    // The menu bar took the focus from the keyboard, and the pupil left it without choosing (Escape,
    // or Alt pressed again): the control that had the focus has it again. A front end whose toolkit
    // does this itself need not tell.
    void MenuOpened();
    void MenuLeft();
    // The trainer window activated again, as when a window in front of it closes: the focus goes back
    // to the control that held it last, as a desktop's toolkit gives it back to a window's focus
    // widget (the "Далі" that opened a help window); with that control hidden, where the model has it.
    // A front end whose toolkit does this itself need not tell.
    void WindowActivated();
    // The focus moved inside the trainer window, to this control or to none of them: by the pupil
    // (a click, Tab), by the toolkit, or by the view at the presenter's asking.
    void NoteFocus(std::optional<TElement> control);
    // The congratulation's "Так": the trainer window in front with a fresh exercise.
    void YesClick();
    // The congratulation's "Ні": the dialog closes, then the trainer window.
    void NoClick();
    // Replaces the exercise, as a draw would (the tests' and the benchmarks' way in).
    void SetExercise(const TExercise& exercise);

private:
    // One pass of Present over the elements: their new texts and those newly shown, or those newly
    // hidden.
    enum class Showing : std::uint8_t { TextsAndShown, Hidden };
    void PresentChanges(Showing part);
    void ReportCheck(TElement button, const std::vector<std::string>& entries, bool passed);
    void End();
    void ReturnFocus(std::optional<TElement>& remembered);
    void RestoreFocus();

    TTrainerView& view;
    TTrainerShell& shell;
    TTrainerReport& report;
    TTrainer trainer;
    // The exercise is yet to be told to the report: it is, once presented.
    bool exerciseUntold = true;
    // What the view shows, as last presented or typed: only what the model changed is written.
    std::array<std::string, ElementCount> shownText;
    std::array<bool, ElementCount> shownVisible;
    // Where the focus goes once an open box is dismissed, and once the menu bar is left.
    std::optional<TElement> focusAfterBox;
    std::optional<TElement> focusBeforeMenu;
    // The control that held the trainer window's focus last, whoever moved it there.
    std::optional<TElement> lastFocused;
};
