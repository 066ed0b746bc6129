#include "TrainerPresenter.h"

#include "Failure.h"

#include <utility>
#include <vector>

namespace {

std::size_t Index(TElement element) {
    return static_cast<std::size_t>(element);
}

// The window a step check asks for: the help windows and the congratulation dialog.
std::optional<Design::TSecondary> WindowToShow(TWindowRequest request) {
    switch (request) {
    case TWindowRequest::ShowForm2: return Design::TSecondary::Form2;
    case TWindowRequest::ShowForm3: return Design::TSecondary::Form3;
    case TWindowRequest::ShowForm4: return Design::TSecondary::Form4;
    case TWindowRequest::Nothing:
    case TWindowRequest::MissingEntryMessage: break;
    }
    return std::nullopt;
}

std::array<std::string, ElementCount> StartTexts() {
    std::array<std::string, ElementCount> texts;
    for (const TElementInfo& info : Elements())
        texts[Index(info.Element)] = info.StartText;
    return texts;
}

std::array<bool, ElementCount> StartVisibility() {
    std::array<bool, ElementCount> visible{};
    for (const TElementInfo& info : Elements())
        visible[Index(info.Element)] = info.VisibleAtStart;
    return visible;
}

class TNoReport final : public TTrainerReport {
public:
    void ExerciseShown(const TExercise&) override {}
    void StepChecked(int, const std::vector<std::string>&, bool) override {}
    void ExerciseFinished() override {}
    void ProgramEnded() override {}
};

// The texts of the step's boxes, as the pupil left them, in the step table's order.
std::vector<std::string> Entries(const TTrainerScreen& screen, TElement button) {
    std::vector<std::string> entries;
    if (const TStepInfo* step = StepOf(button))
        for (TElement box : step->Boxes)
            entries.push_back(screen.Text(box));
    return entries;
}

} // namespace

TTrainerReport& NoReport() {
    static TNoReport none;
    return none;
}

TTrainerPresenter::TTrainerPresenter(TTrainerView& view, TTrainerShell& shell, TTrainerReport& report)
    : view(view), shell(shell), report(report), shownText(StartTexts()), shownVisible(StartVisibility()) {}

TTrainerPresenter::TTrainerPresenter(TTrainerView& view, TTrainerShell& shell, TTrainer::TDraw draw,
                                     TTrainerReport& report)
    : view(view), shell(shell), report(report), trainer(std::move(draw)), shownText(StartTexts()),
      shownVisible(StartVisibility()) {}

// Every focus the view moves comes back through NoteFocus, which makes the model follow it; the focus
// the model wants is read before the view moves any, and the moves end where the model had it.
// What is to be shown is shown, and the focus goes on to where the model wants it, before what the
// focus leaves is hidden: a screen reader hears the one move, and never a control hidden under the
// focus, which a toolkit would pass on to another control.
void TTrainerPresenter::Present() {
    const TTrainerScreen& screen = trainer.Screen();
    const std::optional<TElement> wanted = screen.Focused();
    const std::optional<TElement> focused = view.FocusedControl();
    PresentChanges(Showing::TextsAndShown);
    const bool leaving = focused && !screen.IsVisible(*focused);
    // A box focused by a check, or at the start, gets the focus with its whole text selected; a
    // focused control about to be hidden with no box to go to hands the focus to the window.
    if (wanted && (leaving || wanted != focused))
        view.FocusControl(*wanted, true);
    else if (leaving)
        view.FocusWindow();
    PresentChanges(Showing::Hidden);
    view.Presented();
    if (std::exchange(exerciseUntold, false))
        report.ExerciseShown(trainer.Exercise());
}

void TTrainerPresenter::PresentChanges(Showing part) {
    const TTrainerScreen& screen = trainer.Screen();
    for (const TElementInfo& info : Elements()) {
        const std::size_t index = Index(info.Element);
        const std::string& text = screen.Text(info.Element);
        if (part == Showing::TextsAndShown && text != shownText[index]) {
            view.SetText(info.Element, text);
            shownText[index] = text;
        }
        const bool visible = screen.IsVisible(info.Element);
        if (visible != shownVisible[index] && visible == (part == Showing::TextsAndShown)) {
            view.SetVisible(info.Element, visible);
            shownVisible[index] = visible;
        }
    }
}

void TTrainerPresenter::BoxEdited(TElement box, std::string text) {
    shownText[Index(box)] = text;
    trainer.Screen().SetText(box, std::move(text));
}

void TTrainerPresenter::StepClick(TElement button) {
    const std::vector<std::string> entries = Entries(trainer.Screen(), button);
    const bool shown = trainer.Screen().IsVisible(button);
    const TCheckOutcome outcome = trainer.CheckCaught(button);
    if (outcome.Failure) {
        ReportCheck(button, entries, false);
        // The screen is as it was; the pressed button has the focus again once the box is gone.
        focusAfterBox = button;
        shell.ShowError(ErrorBoxText(*outcome.Failure));
        return;
    }
    if (outcome.Request != TWindowRequest::MissingEntryMessage)
        ReportCheck(button, entries, shown && !trainer.Screen().IsVisible(button));
    Present();
    if (outcome.Request == TWindowRequest::MissingEntryMessage) {
        focusAfterBox = trainer.Screen().Focused();
        shell.ShowMessage(std::string(MissingEntryText));
    } else if (const auto window = WindowToShow(outcome.Request)) {
        if (window == Design::TSecondary::Form4)
            report.ExerciseFinished();
        shell.ShowSecondary(*window);
    }
}

void TTrainerPresenter::ReportCheck(TElement button, const std::vector<std::string>& entries, bool passed) {
    if (const TStepInfo* step = StepOf(button))
        report.StepChecked(step->Number, entries, passed);
}

void TTrainerPresenter::BoxDismissed() {
    ReturnFocus(focusAfterBox);
}

void TTrainerPresenter::MenuClick(std::string_view item) {
    for (const Design::TMenuItem& design : Design::Form1Menu()) {
        if (design.Name != item)
            continue;
        if (design.Opens)
            shell.ShowSecondary(*design.Opens);
        else
            End();
        return;
    }
}

void TTrainerPresenter::CloseClick() {
    End();
}

void TTrainerPresenter::End() {
    report.ProgramEnded();
    shell.Close();
}

void TTrainerPresenter::MenuOpened() {
    focusBeforeMenu = view.FocusedControl();
}

void TTrainerPresenter::MenuLeft() {
    ReturnFocus(focusBeforeMenu);
}

// The focus back on the control remembered when a box or the menu bar took it, while it is shown;
// otherwise where the model has it.
void TTrainerPresenter::ReturnFocus(std::optional<TElement>& remembered) {
    const std::optional<TElement> control = std::exchange(remembered, std::nullopt);
    if (control && trainer.Screen().IsVisible(*control))
        view.FocusControl(*control, false);
    else
        RestoreFocus();
}

void TTrainerPresenter::WindowActivated() {
    std::optional<TElement> control = lastFocused;
    ReturnFocus(control);
}

void TTrainerPresenter::RestoreFocus() {
    if (const std::optional<TElement> box = trainer.Screen().Focused())
        view.FocusControl(*box, false);
    else
        view.FocusWindow();
}

// The model follows the focus the pupil moves by clicking or by Tab. Only a box the model shows can
// hold its focus; a button, a label or the window itself leaves no box with it.
void TTrainerPresenter::NoteFocus(std::optional<TElement> control) {
    lastFocused = control;
    TTrainerScreen& screen = trainer.Screen();
    if (control && Info(*control).Kind == TElementKind::EntryBox && screen.IsVisible(*control))
        screen.Focus(*control);
    else
        screen.LoseFocus();
}

// Form4 itself stays open behind the trainer window. The design moves no focus: it stays where the
// model has it, which after the finishing "Далі" is the window itself.
void TTrainerPresenter::YesClick() {
    shell.ShowMainWindow();
    trainer.NewExercise();
    exerciseUntold = true;
    Present();
    RestoreFocus();
}

void TTrainerPresenter::NoClick() {
    shell.HideSecondary(Design::TSecondary::Form4);
    End();
}

void TTrainerPresenter::SetExercise(const TExercise& exercise) {
    trainer.SetExercise(exercise);
    exerciseUntold = true;
    Present();
}
