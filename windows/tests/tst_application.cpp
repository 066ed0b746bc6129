#include "Application.h"
#include "BoxAnswerer.h"
#include "SecondaryWindow.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using enum TElement;

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void titleOfTheProgramFile();

    void init();
    void cleanup();

    void startCreatesSixWindowsWithOneShown();
    void secondaryWindows_data();
    void secondaryWindows();
    void labelTexts_data();
    void labelTexts();
    void wrongAnswerRaisesTheOneHelpWindow();
    void wrongCommonDenominatorShowsForm3();
    void yesStartsAnotherExercise();
    void congratulationFocusesYes();
    void noEndsTheProgram();
    void closingForm4KeepsTheFinishedExercise();
    void menuOpensAboutAndAuthor();
    void exitWithEveryWindowOpen();
    void keyboardOnly();
    void aDarkThemeLeavesTheDesign();
    void whatAScreenReaderHears_data();
    void whatAScreenReaderHears();

private:
    void Finish(); // solves 2 1/3 + 1 1/4 so that the congratulation shows
    TForm1& Form1() { return *windows->Form1(); }
    QWidget* Window(Design::TSecondary window) const { return windows->Secondary(window); }

    std::unique_ptr<TTrainerApplication> windows;
};

// The core's rule, with Qt's case mapping for the Cyrillic capitals.
void TestApplication::titleOfTheProgramFile() {
    QCOMPARE(ApplicationTitle("/usr/games/ТРЕНАЖЕР.v2"), "Тренажер");
}

void TestApplication::init() {
    windows = std::make_unique<TTrainerApplication>("trainer");
    windows->Start();
    QVERIFY(QTest::qWaitForWindowExposed(&Form1()));
    Form1().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Form1()));
}

void TestApplication::cleanup() {
    windows.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestApplication::Finish() {
    windows->Presenter().SetExercise(FractionalSum.Exercise);
    for (const TSolutionStep& step : FractionalSum.Steps)
        PassStep(Form1(), step);
}

void TestApplication::startCreatesSixWindowsWithOneShown() {
    QStringList created, shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(window))
            continue; // the menu bar's overflow menu
        created << window->objectName();
        if (window->isVisible())
            shown << window->objectName();
    }
    created.sort();
    QCOMPARE(created, QStringList({"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"}));
    QCOMPARE(shown, QStringList{"Form1"});
    QCOMPARE(windows->Secondary(Design::TSecondary::Form2)->parentWidget(), &Form1());
}

void TestApplication::secondaryWindows_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("Form2") << int(Design::TSecondary::Form2)
                           << "Перетворення мішаного числа у неправильний дріб" << QRect(253, 216, 564, 299);
    QTest::newRow("Form3") << int(Design::TSecondary::Form3)
                           << "Знаходження найменшого спільного кратного чисел" << QRect(287, 214, 477, 264);
    QTest::newRow("Form4") << int(Design::TSecondary::Form4) << "" << QRect(292, 215, 478, 280);
    QTest::newRow("Form5") << int(Design::TSecondary::Form5) << "Автор" << QRect(299, 234, 473, 244);
    QTest::newRow("Form6") << int(Design::TSecondary::Form6) << "Про програму" << QRect(277, 222, 557, 271);
}

void TestApplication::secondaryWindows() {
    QFETCH(int, window);
    QFETCH(QString, caption);
    QFETCH(QRect, frame);
    TSecondaryWindow* shown = windows->Secondary(Design::TSecondary(window));
    windows->ShowSecondary(Design::TSecondary(window));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(shown));
    QCOMPARE(shown->windowTitle(), caption);
    QCOMPARE(shown->frameGeometry(), frame);
    QVERIFY(!shown->isModal());
    QCOMPARE(shown->windowType(), Qt::Window);
    // Closing by the close box hides the window, which can be shown again.
    QVERIFY(shown->close());
    QVERIFY(!shown->isVisible());
    windows->ShowSecondary(Design::TSecondary(window));
    QVERIFY(shown->isVisible());
}

void TestApplication::labelTexts_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("Form2 heading") << int(Design::TSecondary::Form2) << "Label1"
                                   << "Перетворення  мішаного  числа у неправильний дріб" << QPoint(16, 24);
    QTest::newRow("Form2 formula") << int(Design::TSecondary::Form2) << "Label5"
                                   << "7*5+3" << QPoint(232, 80);
    QTest::newRow("Form2 result") << int(Design::TSecondary::Form2) << "Label7"
                                  << "38" << QPoint(384, 80);
    QTest::newRow("Form4 first line") << int(Design::TSecondary::Form4) << "Label1"
                                      << "Вітаю!   Ви успішно справились  з завданням." << QPoint(32, 24);
    QTest::newRow("Form4 second line") << int(Design::TSecondary::Form4) << "Label2"
                                       << "Бажаєте спробувати ще раз?" << QPoint(80, 72);
    QTest::newRow("Form5 first line") << int(Design::TSecondary::Form5) << "Label1"
                                      << "Вчитель математики" << QPoint(232, 16);
    QTest::newRow("Form5 second line") << int(Design::TSecondary::Form5) << "Label2"
                                       << "та інформатики" << QPoint(256, 48);
    QTest::newRow("Form6 first line")
        << int(Design::TSecondary::Form6) << "Label1"
        << "Програма створена для вироблення умінь та навичок" << QPoint(48, 56);
    QTest::newRow("Form6 second line")
        << int(Design::TSecondary::Form6) << "Label2"
        << "учнів 6 класу додавати та віднімати дроби  з різними знаммениками" << QPoint(24, 104);
}

void TestApplication::labelTexts() {
    QFETCH(int, window);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QPoint, position);
    const auto* shown = windows->Secondary(Design::TSecondary(window))->findChild<QLabel*>(label);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->pos(), position);
    // Every line fits inside its window.
    QVERIFY(shown->geometry().right() < windows->Secondary(Design::TSecondary(window))->width());
}

void TestApplication::wrongAnswerRaisesTheOneHelpWindow() {
    PassStep(Form1(), {{{Edit1, "1"}, {Edit2, "1"}, {Edit3, "1"}, {Edit4, "1"}}, Button1});
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form2));
    Form1().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Form1()));
    QTest::mouseClick(Form1().Control(Button1), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form2));
    QCOMPARE(Form1().findChildren<TForm2*>().size(), 1);
    QVERIFY(Form1().isVisible());
}

void TestApplication::wrongCommonDenominatorShowsForm3() {
    windows->Presenter().SetExercise(FractionalSum.Exercise);
    PassStep(Form1(), FractionalSum.Steps[0]);
    PassStep(Form1(), {{{Edit5, "24"}, {Edit6, "24"}, {Edit9, "8"}, {Edit10, "6"}}, Button2});
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form3));
    QVERIFY(!windows->Secondary(Design::TSecondary::Form2)->isVisible());
}

void TestApplication::yesStartsAnotherExercise() {
    Finish();
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form4));
    for (int press = 0; press < 2; ++press) {
        static_cast<QLineEdit*>(Form1().Control(Edit1))->setText("5");
        QTest::mouseClick(windows->Form4()->YesButton(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Form1()));
        QVERIFY(windows->Form4()->isVisible()); // stays open behind the main window
        QCOMPARE(VisibleControls(Form1()), VisibleElements(TTrainerScreen()));
        QVERIFY(windows->Presenter().Trainer().Screen().IsEmpty(Edit1));
    }
}

void TestApplication::congratulationFocusesYes() {
    Finish();
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form4));
    QCOMPARE(QApplication::focusWidget(), windows->Form4()->YesButton());
    QTest::keyClick(windows->Form4()->YesButton(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Form1()));
    QVERIFY(Form1().Control(Button1)->isVisible());
}

void TestApplication::noEndsTheProgram() {
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    Finish();
    QTest::mouseClick(windows->Form4()->NoButton(), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!windows->Form4()->isVisible());
    QVERIFY(!Form1().isVisible());
}

void TestApplication::closingForm4KeepsTheFinishedExercise() {
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    Finish();
    const QStringList finishedScreen = VisibleControls(Form1());
    QVERIFY(windows->Form4()->close());
    QVERIFY(!windows->Form4()->isVisible());
    QCOMPARE(VisibleControls(Form1()), finishedScreen);
    QCOMPARE(static_cast<QLineEdit*>(Form1().Control(Edit15))->text(), "43");
    QCOMPARE(finished.size(), 0);
}

void TestApplication::menuOpensAboutAndAuthor() {
    QVERIFY(TriggerMenuItem(Form1(), "N1"));
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form6));
    QVERIFY(TriggerMenuItem(Form1(), "N2"));
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form5));
    QVERIFY(windows->Secondary(Design::TSecondary::Form6)->isVisible());
}

void TestApplication::exitWithEveryWindowOpen() {
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    for (Design::TSecondary window : Design::SecondaryWindows)
        windows->ShowSecondary(window);
    QVERIFY(TriggerMenuItem(Form1(), "N3"));
    QCOMPARE(finished.size(), 1);
}

// A whole exercise with the keyboard alone: Tab and Shift+Tab, digits, Space and Enter on "Далі",
// Enter and Esc on the message box, Enter on "Так".
void TestApplication::keyboardOnly() {
    TBoxAnswerer answerer({Qt::Key_Return, Qt::Key_Escape}); // the two missing-entry messages
    windows->Presenter().SetExercise(FractionalSum.Exercise);
    // A box is answered first, from the event loop. When a box closes, the window manager gives the
    // activation back to the window below it; offscreen there is none to do it.
    const auto settle = [this] {
        if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }))
            return false;
        if (!QApplication::activeWindow())
            Form1().activateWindow();
        return QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; });
    };
    const auto focused = [&] {
        settle();
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
    };
    // Each answers whether a window was active to take the keys: QtTest's checks inside a lambda
    // would end only the lambda.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!settle())
            return false;
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, key, modifiers);
        return true;
    };
    const auto type = [&](const char* text) {
        if (!settle() || !QApplication::focusWidget())
            return false;
        QTest::keyClicks(QApplication::focusWidget(), text);
        return true;
    };
    // Answers whether the focus got there.
    const auto tabTo = [&](const QString& name) {
        for (int i = 0; i < 40 && focused() != name; ++i)
            if (!press(Qt::Key_Tab))
                return false;
        return focused() == name;
    };

    QCOMPARE(focused(), "Edit1");
    // Nothing entered: the message box, dismissed with Enter the first time and Esc the second; the
    // focus is then on the first empty box.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QVERIFY2(tabTo("Button1"), qPrintable(focused()));
        QVERIFY(press(key));
        QCOMPARE(focused(), "Edit1");
    }
    QCOMPARE(answerer.Messages, QStringList({"Не всі дані введені", "Не всі дані введені"}));

    QVERIFY(type("7"));
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(type("3"));
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(type("5"));
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(type("4"));
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier)); // back to Edit4 and forward again
    QCOMPARE(focused(), "Edit4");
    QVERIFY(press(Qt::Key_Tab));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(focused(), "Edit5");
    QVERIFY(type("12"));
    for (auto [box, text] : {std::pair{"Edit6", "12"}, {"Edit9", "4"}, {"Edit10", "3"}}) {
        QVERIFY2(tabTo(box), qPrintable(focused()));
        QVERIFY(type(text));
    }
    QVERIFY2(tabTo("Button2"), qPrintable(focused()));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(focused(), "Edit12");
    QVERIFY(type("28"));
    QVERIFY2(tabTo("Edit13"), qPrintable(focused()));
    QVERIFY(type("15"));
    QVERIFY2(tabTo("Button3"), qPrintable(focused()));
    QVERIFY(press(Qt::Key_Space));
    QCOMPARE(focused(), "Edit15");
    QVERIFY(type("43"));
    QVERIFY2(tabTo("Button4"), qPrintable(focused()));
    QVERIFY(press(Qt::Key_Return));
    QCOMPARE(focused(), "Form1"); // no control holds the focus
    QVERIFY(press(Qt::Key_Tab));
    QCOMPARE(focused(), "Edit1");
    for (auto [box, text] : {std::pair{"Edit17", "7"}, {"Edit18", "12"}, {"Edit19", "3"}}) {
        QVERIFY2(tabTo(box), qPrintable(focused()));
        QVERIFY(type(text));
    }
    QVERIFY2(tabTo("Button5"), qPrintable(focused()));
    QVERIFY(press(Qt::Key_Return));
    QTRY_COMPARE(QApplication::activeWindow(), Window(Design::TSecondary::Form4));
    QCOMPARE(focused(), "Button1"); // "Так"
    QVERIFY(press(Qt::Key_Return));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&Form1()));
    QVERIFY(Form1().Control(Button1)->isVisible());
    QVERIFY(answerer.Errors.isEmpty());
    QVERIFY(answerer.Done());
}

namespace {

// A dark desktop as Qt's Fusion style with qt6ct's "darker" colours hands it to a program.
QPalette DarkPalette() {
    QPalette dark(QColor(0x3d, 0x3d, 0x3d), QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return dark;
}

} // namespace

// The desktop's palette reaches none of the colours the program's windows draw with: they are the
// design's in a dark theme as in the light one.
void TestApplication::aDarkThemeLeavesTheDesign() {
    windows.reset();
    const QStringList light = DrawnColoursUnder(QApplication::palette());
    QVERIFY(light.size() > 100);
    QCOMPARE(DrawnColoursUnder(DarkPalette()), light);
}

void TestApplication::whatAScreenReaderHears_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("Form2, its example read as mathematics")
        << int(Design::TSecondary::Form2) << int(QAccessible::Window)
        << "Перетворення мішаного числа у неправильний дріб"
        << "Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, а в "
           "знаменнику 7; це дорівнює 38 сьомим.";
    QTest::newRow("Form3, its explanation and example")
        << int(Design::TSecondary::Form3) << int(QAccessible::Window)
        << "Знаходження найменшого спільного кратного чисел"
        << "Щоб знайти найменше спільне кратне двох чисел, можна розкласти кожне з них на прості множники, а "
           "потім розклад одного з чисел домножити на ті множники з розкладу другого, яких у ньому немає. "
           "Приклад: 90 дорівнює 2 на 3 на 3 на 5; 210 дорівнює 2 на 3 на 5 на 7; найменше спільне кратне "
           "чисел 90 і 210 дорівнює 2 на 3 на 3 на 5 на 7, тобто 630.";
    QTest::newRow("Form4, a dialog with the congratulation")
        << int(Design::TSecondary::Form4) << int(QAccessible::Dialog) << ""
        << "Вітаю!   Ви успішно справились  з завданням. Бажаєте спробувати ще раз?";
    QTest::newRow("Form6, its texts its own")
        << int(Design::TSecondary::Form6) << int(QAccessible::Window) << "Про програму"
        << "";
}

void TestApplication::whatAScreenReaderHears() {
    QFETCH(int, window);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    windows->ShowSecondary(Design::TSecondary(window));
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Window(Design::TSecondary(window)));
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
