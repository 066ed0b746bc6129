// The trainer on a Wayland desktop, as the program itself chooses its platform: X11 through
// XWayland where the desktop offers it, Wayland itself where not. Run by under-wayland.sh; the
// platform it must end up on comes in TRAINER_EXPECTED_PLATFORM.

#include "Application.h"
#include "SecondaryWindow.h"
#include "Unit4.h"
#include "WindowTesting.h"

#include <QPushButton>
#include <QSignalSpy>

#include <memory>

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void oneExerciseSolved();
};

void TestWayland::oneExerciseSolved() {
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("TRAINER_EXPECTED_PLATFORM"));
    auto windows = std::make_unique<TTrainerApplication>("trainer");
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    windows->Start();
    TForm1& form = *windows->Form1();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    windows->Presenter().SetExercise(FractionalSum.Exercise);
    for (const TSolutionStep& step : FractionalSum.Steps)
        PassStep(form, step);
    QVERIFY(QTest::qWaitForWindowExposed(windows->Form4()));
    QTest::mouseClick(windows->Form4()->NoButton(), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
}

int main(int argc, char* argv[]) {
    PreferX11Platform();
    QApplication application(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
