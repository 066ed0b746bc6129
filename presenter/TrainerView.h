#pragma once

#include "TrainerScreen.h"

#include <optional>
#include <string>

// What the presenter asks of a front end's trainer window: the texts, visibility and focus of its
// controls. A passive view: it does what it is told, and tells the presenter of the pupil's actions
// (see TTrainerPresenter), every focus it moves included, the presenter's own.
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
};
