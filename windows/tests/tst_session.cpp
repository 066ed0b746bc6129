// One whole session of the real program, as a pupil and a teacher would go through it: an exercise
// solved, a new one, every secondary window opened and closed, then "Вихід". The sanitizer build
// runs it with LeakSanitizer on (see the CMake file beside it).

#include "Application.h"
#include "BoxAnswerer.h"
#include "Solver.h"
#include "Unit1.h"
#include "Unit4.h"
#include "WindowTesting.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void wholeSession();
};

void TestSession::wholeSession() {
    TBoxAnswerer answerer({Qt::Key_Return}); // the missing-entry message
    auto windows = std::make_unique<TTrainerApplication>("trainer");
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    windows->Start();
    ShowActive(*windows->Form1());
    TForm1& form = *windows->Form1();

    // A missing entry first, then the whole exercise.
    QTest::mouseClick(form.Control(TElement::Button1), Qt::LeftButton);
    QTRY_COMPARE(answerer.Messages.size(), 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    for (const TSolutionStep& step : Solve(windows->Presenter().Trainer().Exercise()))
        PassStep(form, step);
    QTRY_VERIFY(windows->Form4()->isVisible());
    QTest::mouseClick(windows->Form4()->YesButton(), Qt::LeftButton);
    QVERIFY(form.Control(TElement::Button1)->isVisible());

    for (Design::TSecondary which : Design::SecondaryWindows) {
        windows->ShowSecondary(which);
        QTRY_VERIFY(windows->Secondary(which)->isVisible());
        windows->Secondary(which)->close();
    }
    QVERIFY(TriggerMenuItem(form, "N3"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(answerer.Messages, QStringList{"Не всі дані введені"});
    QVERIFY(answerer.Done());
    windows.reset();
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
