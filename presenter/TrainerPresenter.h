#pragma once

// The trainer window's behaviour, written once for every front end. The core (TTrainer) owns the
// exercise, the screen model and the step checks; the presenter brings a front end's window in line
// with the model, keeps the focus protocol, runs the checks and routes what they ask for, and answers
// the menu and the congratulation's "Так" and "Ні". A front end hands it a passive view that only
// does what it is told, and tells it of the pupil's actions: a click on "Далі", a menu item, a box
// dismissed, a focus moved. What only a platform has (keys, Tab, stacking, fonts, sizes) stays there.

#include "Design.h"
#include "Trainer.h"

#include <array>
#include <optional>
#include <string>

// What the presenter asks of a front end's trainer window and of the windows around it.
class TTrainerView {
public:
    virtual ~TTrainerView() = default;

    virtual void SetText(TElement element, const std::string& text) = 0;
    virtual void SetVisible(TElement element, bool visible) = 0;
    // The control that holds the trainer window's focus, or none: the window itself, or a control of
    // another kind. A menu that borrows the focus is not reported.
    virtual std::optional<TElement> FocusedControl() const = 0;
    // Gives the control the focus, an entry box with its whole text selected when asked to.
    virtual void FocusControl(TElement element, bool selectText) = 0;
    // Gives the focus to the trainer window itself, so that no control holds it.
    virtual void FocusWindow() = 0;
    // Every element has been presented: what depends on all of them (a scroll range) may follow.
    virtual void Presented() {}

    // A modal box with the text and one "OK" button; the front end calls BoxDismissed() once the
    // pupil has dismissed it, inside this call (a modal loop) or later (a page).
    virtual void ShowMessage(const std::string& text) = 0;
    // The same with the error icon; the text is the error box's, its full stop added.
    virtual void ShowError(const std::string& text) = 0;
    // Visible, in front and active; a window already shown is only raised and activated.
    virtual void ShowSecondary(Design::TSecondary window) = 0;
    virtual void HideSecondary(Design::TSecondary window) = 0;
    // The trainer window visible, in front and active.
    virtual void ShowMainWindow() = 0;
    // Closes the trainer window, which ends the program.
    virtual void Close() = 0;
};

class TTrainerPresenter {
public:
    // The view starts in the start state of the element table; the first exercise is drawn at once,
    // by the clock-seeded draw or the one given (tests set their own).
    explicit TTrainerPresenter(TTrainerView& view);
    TTrainerPresenter(TTrainerView& view, TTrainer::TDraw draw);

    TTrainer& Trainer() { return trainer; }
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
    // The toolkit moved the focus inside the trainer window: to this control, or to none of them.
    void NoteFocus(std::optional<TElement> control);
    // The congratulation's "Так": the trainer window in front with a fresh exercise.
    void YesClick();
    // The congratulation's "Ні": the dialog closes, then the trainer window.
    void NoClick();
    // Replaces the exercise, as a draw would (the tests' and the benchmarks' way in).
    void SetExercise(const TExercise& exercise);

private:
    void ReturnFocus(std::optional<TElement>& remembered);
    void RestoreFocus();

    TTrainerView& view;
    TTrainer trainer;
    // What the view shows, as last presented or typed: only what the model changed is written.
    std::array<std::string, ElementCount> shownText;
    std::array<bool, ElementCount> shownVisible{};
    // While presenting, the focus the view moves is the presenter's own, not the pupil's.
    bool presenting = false;
    // Where the focus goes once an open box is dismissed, and once the menu bar is left.
    std::optional<TElement> focusAfterBox;
    std::optional<TElement> focusBeforeMenu;
    // The control that held the trainer window's focus last, whoever moved it there.
    std::optional<TElement> lastFocused;
};
