#include "FocusCaseRows.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>

#include <memory>
#include <span>

using enum TElement;

namespace {

struct TKeyRow {
    int Key;
    const char* Text; // what X11 sends with the key
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

} // namespace

Q_DECLARE_METATYPE(TKeyRow)

class TestUnit1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startState();
    void windowAndMenu();
    void typedCharacters_data();
    void typedCharacters();
    void editingKeys_data();
    void editingKeys();
    void pasteIsNotFiltered();
    void inputMethodCommitIsFiltered();
    void wholeExerciseWithMouseAndKeyboard();
    void missingEntryFocusesTheEmptyBox();
    void pastedNonNumberGivesTheErrorBox();
    void focusCases_data();
    void focusCases();
    void noFocusAfterStep4();
    void tabOrderSkipsHiddenControls();
    void tabAndCheckFocusSelectTheText();
    void spaceAndEnterPressAFocusedButton_data();
    void spaceAndEnterPressAFocusedButton();
    void menuItems();
    void exitEndsTheProgram();
    void longTextIsKept();
    void scrollBarsWhenSmallerThanTheContents();
    void accessibleNames();

private:
    QLineEdit* Box(TElement element) const { return static_cast<QLineEdit*>(form->Control(element)); }
    QPushButton* Button(TElement element) const { return static_cast<QPushButton*>(form->Control(element)); }
    void Type(TElement box, const QString& text) { TypeInto(*form, box, text); }
    void Click(TElement button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    void Make(const TWorkedExample& example) {
        window = std::make_unique<TTrainerWindow>([&example] { return example.Exercise; });
        form = &window->Form;
        ShowActive(*form);
    }
    const TTrainer& Trainer() const { return window->Presenter.Trainer(); }
    const std::vector<TTrainerWindow::TCall>& Calls() const { return window->Calls; }

    std::unique_ptr<TTrainerWindow> window;
    TForm1* form = nullptr;
};

void TestUnit1::init() {
    Make(FractionalSum);
}

void TestUnit1::cleanup() {
    window.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestUnit1::startState() {
    QCOMPARE(VisibleControls(*form), VisibleElements(TTrainerScreen()));
    QCOMPARE(static_cast<QLabel*>(form->Control(Label1))->text(), "2");
    QCOMPARE(static_cast<QLabel*>(form->Control(Label5))->text(), "4");
    QCOMPARE(static_cast<QLabel*>(form->Control(Label9))->text(), "Перетворіть кожен з дробів ");
    QCOMPARE(Button(Button1)->text(), "Далі");
    QCOMPARE(QApplication::focusWidget(), Box(Edit1));
    for (const TElementInfo& info : Elements())
        QCOMPARE(form->Control(info.Element)->objectName().toStdString(), info.Name);
    QCOMPARE(Box(Edit1)->size(), QSize(41, 32));
    QCOMPARE(Box(Edit9)->size(), QSize(25, 24));
    QCOMPARE(Button(Button1)->size(), QSize(65, 33));
}

void TestUnit1::windowAndMenu() {
    QCOMPARE(form->windowTitle(), "Тренажер \"Кварзин\"");
    // Offscreen there is no window manager, so the frame has no size.
    QCOMPARE(form->frameGeometry(), QRect(203, 176, 1004, 365));
    QVERIFY(!form->windowIcon().isNull());
    QStringList items;
    for (QAction* action : form->menuBar()->actions()) {
        QVERIFY(!action->menu());
        items << action->objectName() + " " + action->text();
    }
    QCOMPARE(items, QStringList({"N1 Про програму", "N2 Автор", "N3 Вихід"}));
    // In the window, also on a desktop with a global menu bar.
    QVERIFY(!form->menuBar()->isNativeMenuBar());
}

void TestUnit1::typedCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << "0123456789"
                            << "0123456789";
    QTest::newRow("Latin letters") << "abcXYZ"
                                   << "";
    QTest::newRow("Cyrillic letters") << "абвЖ"
                                      << "";
    QTest::newRow("space") << " "
                           << "";
    QTest::newRow("minus and plus") << "-+"
                                    << "";
    QTest::newRow("hexadecimal prefix") << "$x"
                                        << "";
    QTest::newRow("digits among refused characters") << "1a2-3 4"
                                                     << "1234";
}

void TestUnit1::typedCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TypeText(Box(Edit1), typed);
    QCOMPARE(Box(Edit1)->text(), expected);
    QCOMPARE(Trainer().Screen().Text(Edit1), expected.toStdString());
}

// Each row starts from "123" with the cursor after the "2".
void TestUnit1::editingKeys_data() {
    QTest::addColumn<TKeyRow>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");
    QTest::newRow("Backspace") << TKeyRow{Qt::Key_Backspace, "\b"} << "13" << 1;
    QTest::newRow("Delete, with the text X11 gives it") << TKeyRow{Qt::Key_Delete, "\x7f"} << "12" << 2;
    QTest::newRow("Left") << TKeyRow{Qt::Key_Left, ""} << "123" << 1;
    QTest::newRow("Right") << TKeyRow{Qt::Key_Right, ""} << "123" << 3;
    QTest::newRow("Home") << TKeyRow{Qt::Key_Home, ""} << "123" << 0;
    QTest::newRow("End") << TKeyRow{Qt::Key_End, ""} << "123" << 3;
    QTest::newRow("Shift+Left selects") << TKeyRow{Qt::Key_Left, "", Qt::ShiftModifier} << "123" << 1;
    QTest::newRow("Enter is refused") << TKeyRow{Qt::Key_Return, "\r"} << "123" << 2;
    QTest::newRow("Ctrl+A is refused") << TKeyRow{Qt::Key_A, "\x01", Qt::ControlModifier} << "123" << 2;
    QTest::newRow("Ctrl+V is refused") << TKeyRow{Qt::Key_V, "\x16", Qt::ControlModifier} << "123" << 2;
    QTest::newRow("Escape is refused") << TKeyRow{Qt::Key_Escape, "\x1b"} << "123" << 2;
}

void TestUnit1::editingKeys() {
    QFETCH(TKeyRow, key);
    QFETCH(QString, expected);
    QFETCH(int, cursor);
    QApplication::clipboard()->setText("99");
    QTest::keyClicks(Box(Edit1), "123");
    Box(Edit1)->setCursorPosition(2);
    QTest::sendKeyEvent(QTest::Press, Box(Edit1), Qt::Key(key.Key), QString::fromLatin1(key.Text),
                        key.Modifiers);
    QTest::sendKeyEvent(QTest::Release, Box(Edit1), Qt::Key(key.Key), QString::fromLatin1(key.Text),
                        key.Modifiers);
    QCOMPARE(Box(Edit1)->text(), expected);
    QCOMPARE(Box(Edit1)->cursorPosition(), cursor);
}

void TestUnit1::pasteIsNotFiltered() {
    QApplication::clipboard()->setText("-5 x");
    QTest::keyClick(Box(Edit1), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(Box(Edit1)->text(), "-5 x");
    QCOMPARE(Trainer().Screen().Text(Edit1), "-5 x");
}

void TestUnit1::inputMethodCommitIsFiltered() {
    for (const QString& committed : {QString("ä"), QString("7")}) {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(Box(Edit1), &event);
    }
    QCOMPARE(Box(Edit1)->text(), "7");
}

// Every step typed and clicked as a pupil does; each check's focus lands where the next entry goes.
void TestUnit1::wholeExerciseWithMouseAndKeyboard() {
    // After step 4 no control holds it: the button that had it is hidden.
    const QWidget* focusAfter[] = {Box(Edit5), Box(Edit12), Box(Edit15), form};
    for (std::size_t i = 0; i < FractionalSum.Steps.size(); ++i) {
        PassStep(*form, FractionalSum.Steps[i]);
        QCOMPARE(VisibleControls(*form), VisibleElements(Trainer().Screen()));
        for (const auto& [box, text] : FractionalSum.Copies[i])
            QCOMPARE(Box(box)->text().toStdString(), text);
        if (i + 1 < FractionalSum.Steps.size()) {
            QVERIFY(Calls().empty());
            QCOMPARE(QApplication::focusWidget(), focusAfter[i]);
        }
    }
    QCOMPARE(Calls().size(), std::size_t(1));
    QCOMPARE(Calls().back().What, "Form4");
    for (TElement button : {Button1, Button2, Button3, Button4, Button5, Button6, Button8})
        QVERIFY(!Button(button)->isVisible());
}

void TestUnit1::missingEntryFocusesTheEmptyBox() {
    Type(Edit1, "7");
    Type(Edit3, "5");
    Click(Button1);
    QCOMPARE(Calls().size(), std::size_t(1));
    QCOMPARE(Calls()[0].What, "message");
    QCOMPARE(Calls()[0].Text, "Не всі дані введені");
    QCOMPARE(Calls()[0].Focused, "Edit2"); // focused before the box appears
    QCOMPARE(VisibleControls(*form), VisibleElements(TTrainerScreen()));
}

void TestUnit1::pastedNonNumberGivesTheErrorBox() {
    Type(Edit1, "7");
    Type(Edit2, "3");
    Type(Edit4, "4");
    QApplication::clipboard()->setText("п'ять");
    QTest::mouseClick(Box(Edit3), Qt::LeftButton);
    Box(Edit3)->paste();
    Click(Button1);
    QCOMPARE(Calls().size(), std::size_t(1));
    QCOMPARE(Calls()[0].What, "error");
    QCOMPARE(Calls()[0].Text, "'п'ять' is not a valid integer value.");
    QCOMPARE(VisibleControls(*form), VisibleElements(TTrainerScreen()));
    window->DismissBox();
    QCOMPARE(QApplication::focusWidget(), Button(Button1));
    // The window stays usable: the pupil mends the box and goes on.
    Type(Edit3, "5");
    Click(Button1);
    QVERIFY(Button(Button2)->isVisible());
}

void TestUnit1::focusCases_data() {
    AddFocusCaseRows();
}

// The presenter's table of focus cases, typed, clicked and pressed as a pupil does.
void TestUnit1::focusCases() {
    QFETCH(const TFocusCase*, row);
    Make(*row->Example);
    for (const TSolutionStep& step : std::span(row->Example->Steps).first(row->StepsPassed))
        PassStep(*form, step);
    for (const TPupilMove& move : row->Moves) {
        switch (move.Kind) {
        case TPupilMove::TKind::Type: Type(move.Element, QString::fromUtf8(move.Text)); break;
        case TPupilMove::TKind::Paste:
            QApplication::clipboard()->setText(QString::fromUtf8(move.Text));
            QTest::mouseClick(Box(move.Element), Qt::LeftButton);
            Box(move.Element)->selectAll();
            Box(move.Element)->paste();
            break;
        case TPupilMove::TKind::Press: Click(move.Element); break;
        case TPupilMove::TKind::DismissBox: window->DismissBox(); break;
        case TPupilMove::TKind::Yes: window->Presenter.YesClick(); break;
        case TPupilMove::TKind::AltTwice:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), form->menuBar());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            break;
        }
    }
    const QWidget* expected = row->Focused ? form->Control(*row->Focused) : form;
    QCOMPARE(QApplication::focusWidget(), expected);
    const bool box = row->Focused && Info(*row->Focused).Kind == TElementKind::EntryBox;
    QCOMPARE(Trainer().Screen().Focused(), box ? row->Focused : std::nullopt);
}

void TestUnit1::noFocusAfterStep4() {
    for (const TSolutionStep& step : std::span(FractionalSum.Steps).first(4))
        PassStep(*form, step);
    QVERIFY(!Button(Button4)->isVisible());
    QCOMPARE(QApplication::focusWidget(), form); // the window itself: no control
    // It survives the window losing and regaining activation.
    auto other = std::make_unique<QWidget>();
    ShowActive(*other);
    other.reset();
    ShowActive(*form);
    QCOMPARE(QApplication::focusWidget(), form);

    QTest::keyClick(form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Box(Edit1));
}

void TestUnit1::tabOrderSkipsHiddenControls() {
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Button1", "Edit1"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); // X11's Shift+Tab
    QCOMPARE(QApplication::focusWidget(), Button(Button1));
}

void TestUnit1::tabAndCheckFocusSelectTheText() {
    Type(Edit2, "3");
    QTest::mouseClick(Box(Edit1), Qt::LeftButton);
    QTest::keyClick(Box(Edit1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Box(Edit2));
    QCOMPARE(Box(Edit2)->selectedText(), "3");
    QTest::keyClicks(Box(Edit2), "4"); // typing replaces the selection
    QCOMPARE(Box(Edit2)->text(), "4");

    // A box focused by a check has its text selected as well: here Edit5, given a text while hidden.
    Box(Edit5)->setText("99");
    for (const auto& [box, text] : FractionalSum.Steps[0].Entries)
        Type(box, QString::fromStdString(text));
    Click(Button1);
    QCOMPARE(QApplication::focusWidget(), Box(Edit5));
    QCOMPARE(Box(Edit5)->selectedText(), "99");
}

void TestUnit1::spaceAndEnterPressAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestUnit1::spaceAndEnterPressAFocusedButton() {
    QFETCH(int, key);
    Button(Button1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button(Button1), Qt::Key(key));
    QCOMPARE(Calls().size(), std::size_t(1));
    QCOMPARE(Calls()[0].What, "message");
}

void TestUnit1::menuItems() {
    QVERIFY(TriggerMenuItem(*form, "N1"));
    QVERIFY(TriggerMenuItem(*form, "N2"));
    QCOMPARE(Calls().size(), std::size_t(2));
    QCOMPARE(Calls()[0].What, "Form6");
    QCOMPARE(Calls()[1].What, "Form5");
}

void TestUnit1::exitEndsTheProgram() {
    QSignalSpy closed(form, &TForm1::Closed);
    QVERIFY(TriggerMenuItem(*form, "N3"));
    QCOMPARE(closed.size(), 1);
    QVERIFY(!form->isVisible());
}

void TestUnit1::longTextIsKept() {
    const QString text(100000, '7');
    QApplication::clipboard()->setText(text);
    Box(Edit1)->paste();
    QCOMPARE(Box(Edit1)->text().size(), text.size());
    Type(Edit2, "3");
    Type(Edit3, "5");
    Type(Edit4, "4");
    Click(Button1);
    QCOMPARE(Calls().size(), std::size_t(1));
    QCOMPARE(Calls()[0].Text, "'" + text + "' is not a valid integer value.");
}

void TestUnit1::scrollBarsWhenSmallerThanTheContents() {
    auto* scroll = form->findChild<QScrollArea*>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    // The range covers the controls shown, no more: at the start step 1 ends at x = 328.
    form->resize(500, 200);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(scroll->widget()->size(), QSize(328, 265));
    for (const TSolutionStep& step : std::span(FractionalSum.Steps).first(2))
        PassStep(*form, step);
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(scroll->widget()->width(), 617);    // Edit13 at 576, 41 wide
    QCOMPARE(Box(Edit1)->size(), QSize(41, 32)); // the controls keep their places and sizes
}

// What a screen reader announces: every box and step button has a name of its own that says what it
// holds or checks, every number label a description of its role; the texts shown stay as they are.
void TestUnit1::accessibleNames() {
    QSet<QString> names;
    for (const TElementInfo& info : Elements()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->Control(info.Element));
        QVERIFY(accessible);
        if (info.Kind == TElementKind::EntryBox || info.Kind == TElementKind::StepButton) {
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !names.contains(name),
                     qPrintable(form->Control(info.Element)->objectName()));
            names << name;
        } else if (info.Kind == TElementKind::NumberLabel) {
            QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
        }
    }
    const auto announce = [&](TElement element, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(form->Control(element))->text(text);
    };
    QCOMPARE(announce(Edit1, QAccessible::Name), "Чисельник першого неправильного дробу");
    QCOMPARE(announce(Button1, QAccessible::Name), "Далі: перевірити неправильні дроби");
    QCOMPARE(announce(Label1, QAccessible::Name), "2");
    QCOMPARE(announce(Label1, QAccessible::Description), "Ціла частина першого мішаного числа");
    QCOMPARE(Button(Button1)->text(), "Далі");
}

QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
