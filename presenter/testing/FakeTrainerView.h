#pragma once

// The trainer window and the program around it without a window system, both of the presenter's
// ports, behaving as a toolkit's would where the presenter depends on it: it keeps what it was told
// to show, and reports every focus it moves back to the presenter at once, as Qt's focus signal and a
// page's focus event both do. It also plays the pupil: typing, pressing, dismissing the box. Every
// request is recorded, in order.

#include "FocusCases.h"
#include "TrainerPresenter.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TFakeTrainerView : public TTrainerView, public TTrainerShell {
public:
    // What the view shows, by element.
    struct TControl {
        std::string Text;
        bool Visible = false;
    };

    TFakeTrainerView();
    void Attach(TTrainerPresenter& presenter) { this->presenter = &presenter; }

    void SetText(TElement element, const std::string& text) override;
    void SetVisible(TElement element, bool visible) override;
    std::optional<TElement> FocusedControl() const override { return focused; }
    void FocusControl(TElement element, bool selectText) override;
    void FocusWindow() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowSecondary(Design::TSecondary window) override;
    void HideSecondary(Design::TSecondary window) override;
    void ShowMainWindow() override;
    void Close() override;

    // The pupil, through the toolkit: focus moves first, as a click gives it.
    void Type(TElement box, const std::string& text);
    void Press(TElement button);
    void DismissBox();
    void Do(const TPupilMove& move);

    const TControl& Control(TElement element) const { return controls[static_cast<std::size_t>(element)]; }
    // The names of the elements whose control does not show the model's text and visibility.
    std::vector<std::string> Unlike(const TTrainerScreen& screen) const;
    // Whether the text of the focused box is wholly selected.
    bool Selected() const { return selected; }
    // The box open now: "message: <text>" or "error: <text>", or empty.
    const std::string& OpenBox() const { return openBox; }
    // Every text written and every control shown or hidden since the last call, as "Edit7 = 7",
    // "Edit5 shown".
    std::vector<std::string> TakeWrites() { return std::exchange(writes, {}); }
    // Every focus moved since the last call, by the program or the pupil: a control's name, or "the
    // window".
    std::vector<std::string> TakeFocusMoves() { return std::exchange(focusMoves, {}); }
    // Every request that was not to show a control: boxes, windows, the end.
    const std::vector<std::string>& Requests() const { return requests; }
    // What went wrong that a real toolkit would have shown the pupil: a hidden control focused, a
    // focused control hidden, a box shown over an open box, a control written after the end.
    const std::vector<std::string>& Problems() const { return problems; }

private:
    void MoveFocus(std::optional<TElement> to, bool selectText);
    TControl& Mutable(TElement element) { return controls[static_cast<std::size_t>(element)]; }
    void Open(std::string box);

    TTrainerPresenter* presenter = nullptr;
    std::array<TControl, ElementCount> controls;
    std::optional<TElement> focused = TElement::Edit1;
    bool selected = false;
    bool closed = false;
    std::string openBox;
    std::vector<std::string> writes;
    std::vector<std::string> focusMoves;
    std::vector<std::string> requests;
    std::vector<std::string> problems;
};
