#pragma once

#include "Host.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TSecondaryWindow;

// The application's title worked out from the program file's name: without folder and without
// anything from the first "." on, every letter after the first in lower case.
QString ApplicationTitle(const QString& programFile);

// The six windows of the program, created at start in the order Form1 to Form6 with the main window
// first and the other five hidden, and destroyed together at the end.
class TTrainerApplication : public QObject, public TForm1Host {
    Q_OBJECT
public:
    explicit TTrainerApplication(const QString& title);
    ~TTrainerApplication() override;

    const QString& Title() const { return title; }
    TForm1* Form1() const { return form1.get(); }
    TForm2* Form2() const { return form2; }
    TForm3* Form3() const { return form3; }
    TForm4* Form4() const { return form4; }
    TForm5* Form5() const { return form5; }
    TForm6* Form6() const { return form6; }
    TSecondaryWindow* Secondary(TSecondary window) const;

    // Shows the main window. The program ends when it closes.
    void Start();

    void ShowMessage(const QString& text) override;
    void ShowError(const QString& failureText) override;
    void ShowSecondary(TSecondary window) override;

signals:
    // The main window has closed: the event loop is to end.
    void Finished();

private:
    void Form4Button1Click();
    void Form4Button2Click();
    void MinimiseWithMainWindow(bool minimised);

    QString title;
    std::unique_ptr<TForm1> form1;
    // Owned by Form1, as Qt parents are; they go with it.
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    TForm5* form5 = nullptr;
    TForm6* form6 = nullptr;
    QList<QPointer<TSecondaryWindow>> minimisedWithMainWindow;
};
