#pragma once

// The main trainer window. The exercise core (TTrainer) owns the exercise, the screen model and the
// step checks, and the presenter (TTrainerPresenter) the window's behaviour; this window is the
// presenter's passive view on Qt, and routes Qt's events to it. A click on "Далі" goes to the
// presenter, which runs the core's check, has this window show the model's changes, then asks for
// what the check wants (a message box, a help window, the congratulation). Typed characters pass the
// core's AcceptKey before they reach a box, and every change of a box's text goes into the model,
// which the next check reads. What only Qt has stays here: fonts, label sizes, the scroll range.

#include "Host.h"
#include "Look.h"
#include "TrainerPresenter.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm1 : public QMainWindow, private TTrainerView {
    Q_OBJECT
public:
    // The exercises come from the clock-seeded draw, or from the draw given (tests set their own).
    explicit TForm1(TForm1Host& host);
    TForm1(TForm1Host& host, TTrainer::TDraw draw);
    ~TForm1() override;

    TTrainerPresenter& Presenter() { return presenter; }
    TTrainer& Trainer() { return presenter.Trainer(); }
    // Brings every control to its element's text, visibility and focus.
    void Present() { presenter.Present(); }
    // The control that presents an element.
    QWidget* Control(TElement element) const { return controls[static_cast<std::size_t>(element)]; }

signals:
    // The main window was closed: the program ends.
    void Closed();
    // The main window was minimised, or restored from being minimised.
    void MinimisedChanged(bool minimised);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetText(TElement element, const std::string& text) override;
    void SetVisible(TElement element, bool visible) override;
    std::optional<TElement> FocusedControl() const override { return ElementOf(focusWidget()); }
    void FocusControl(TElement element, bool selectText) override;
    void FocusWindow() override;
    void Presented() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowSecondary(TSecondary window) override { host.ShowSecondary(window); }
    void HideSecondary(TSecondary window) override { host.HideSecondary(window); }
    void ShowMainWindow() override;
    void Close() override { close(); }

    void CreateMenu();
    void CreateControls(QWidget& canvas);
    void GivePendingFont(TElement element);
    void SizeLabel(TElement element);
    std::optional<TElement> ElementOf(const QWidget* control) const;
    void NoteFocus(QWidget* now);

    TForm1Host& host;
    TTrainerPresenter presenter;
    QWidget* canvas = nullptr; // inside the scroll area: the controls' parent
    std::array<QWidget*, ElementCount> controls{};
    std::array<bool, ElementCount> labelUnsized{}; // its text changed while hidden
    std::array<std::optional<QFont>, ElementCount> pendingFont{};
    Look::TOuterGeometry outerGeometry{Design::Form1Frame};
    QMetaObject::Connection focusTracking;
};
