#pragma once

// The trainer window on Qt: the presenter's window view (README.md's "Layout" tells the parts).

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

// Every control starts as the element table has it. Typed characters pass the core's key filter
// before they reach a box; what only Qt has stays here: fonts, label sizes, the scroll range.
class TForm1 : public QMainWindow, public TTrainerView {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // From now on the pupil's actions on the window (its controls, its menu, the focus) go to the
    // presenter.
    void Attach(TTrainerPresenter& presenter);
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

    void CreateMenu();
    void CreateControls(QWidget& canvas);
    void GivePendingFont(TElement element);
    void SizeLabel(TElement element);
    std::optional<TElement> ElementOf(const QWidget* control) const;

    QWidget* canvas = nullptr; // inside the scroll area: the controls' parent
    std::array<QWidget*, ElementCount> controls{};
    std::array<bool, ElementCount> labelUnsized{}; // its text changed while hidden
    std::array<std::optional<QFont>, ElementCount> pendingFont{};
    Look::TOuterGeometry outerGeometry{Design::Form1Frame};
    QMetaObject::Connection focusTracking;
};
