#pragma once

#include "TrainerPresenter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <memory>

class TForm1;
class TForm4;
class TSecondaryWindow;

// The core's ApplicationTitle of the program file, with Qt's case mapping.
QString ApplicationTitle(const QString& programFile);

// On a Wayland desktop a program can neither place its windows nor keep them off the task bar, so
// the trainer asks Qt for X11 (XWayland there) and for Wayland only where X11 is not to be had. A
// platform the user chose stands. Call before the application object is made.
void PreferX11Platform();

// The six windows of the program, created at start in the order Form1 to Form6 with the main window
// first and the other five hidden, and destroyed together at the end; the trainer window's presenter,
// for which the application is the shell and the main window the view.
class TTrainerApplication : public QObject, public TTrainerShell {
    Q_OBJECT
public:
    explicit TTrainerApplication(const QString& title);
    ~TTrainerApplication() override;

    TTrainerPresenter& Presenter() { return *presenter; }
    TForm1* Form1() const { return form1.get(); }
    TForm4* Form4() const; // the congratulation dialog, with its own buttons
    TSecondaryWindow* Secondary(Design::TSecondary window) const {
        return secondary[static_cast<std::size_t>(window)];
    }

    // Shows the main window. The program ends when it closes.
    void Start();

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowSecondary(Design::TSecondary window) override;
    void HideSecondary(Design::TSecondary window) override;
    void ShowMainWindow() override;
    void Close() override;

signals:
    // The main window has closed: the event loop is to end.
    void Finished();

private:
    static TSecondaryWindow* CreateSecondary(Design::TSecondary which, TForm1* mainWindow);
    void MinimiseWithMainWindow(bool minimised);

    QString title;
    QTranslator qtTexts; // installed before the windows are made, removed after they have gone
    // The main window goes first, while its presenter, which it tells of every focus it loses, still is.
    std::unique_ptr<TTrainerPresenter> presenter;
    std::unique_ptr<TForm1> form1;
    // Form2 to Form6, owned by Form1, as Qt parents are; they go with it.
    std::array<TSecondaryWindow*, Design::SecondaryWindows.size()> secondary{};
    QList<QPointer<TSecondaryWindow>> minimisedWithMainWindow;
};
