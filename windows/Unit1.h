#pragma once

// The main trainer window. The exercise core (TTrainer) owns the exercise, the screen model and the
// step checks; this window only presents the model and routes events into it. A click on "Далі"
// runs the core's check, then Present() brings every control in line with the model, then the
// window does what the check asked for (a message box, a help window, the congratulation).
// Typed characters pass the core's AcceptKey before they reach a box, and every change of a box's
// text goes back into the model, which the next check reads.

#include "Host.h"
#include "Look.h"
#include "Trainer.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // The exercises come from the clock-seeded draw, or from the draw given (tests set their own).
    explicit TForm1(TForm1Host& host);
    TForm1(TForm1Host& host, TTrainer::TDraw draw);
    ~TForm1() override;

    TTrainer& Trainer() { return trainer; }
    // Brings every control to its element's text, visibility and focus.
    void Present();
    // The control that presents an element.
    QWidget* Control(TElement element) const { return controls[static_cast<std::size_t>(element)]; }

    // "Так" in the congratulation dialog: a fresh exercise on a screen back at step 1.
    void NewExercise();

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
    void CreateMenu();
    void CreateControls(QWidget& canvas);
    void ParkFocusOfHiddenControl();
    void FitScrollRange();
    void GivePendingFont(TElement element);
    void PresentText(const TElementInfo& info);
    std::optional<TElement> ElementOf(const QWidget* control) const;
    void RunCheck(TElement button);
    void NoteFocus(QWidget* now);
    void MenuClick(std::optional<TSecondary> opens);

    TForm1Host& host;
    TTrainer trainer;
    QWidget* canvas = nullptr; // inside the scroll area: the controls' parent
    std::array<QWidget*, ElementCount> controls{};
    std::array<bool, ElementCount> labelUnsized{};
    std::array<std::optional<QFont>, ElementCount> pendingFont{};
    Look::TOuterGeometry outerGeometry{Design::Form1Frame};
    QMetaObject::Connection focusTracking;
};
