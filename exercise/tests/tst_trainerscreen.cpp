#include "EntryValue.h"
#include "Failure.h"
#include "KeyFilter.h"
#include "TrainerScreen.h"

#include <QtTest>

using enum TElement;

namespace {

QString FailureText(auto&& action) {
    try {
        action();
    } catch (const TFailure& failure) {
        return QString::fromStdString(failure.Text());
    }
    return {};
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

class TestTrainerScreen : public QObject {
    Q_OBJECT
private slots:
    void elementTable();
    void startState();
    void acceptKey_data();
    void acceptKey();
    void acceptText_data();
    void acceptText();
    void entryValue_data();
    void entryValue();
    void entryValueFailures_data();
    void entryValueFailures();
    void entryValueOfABox();
    void isEmpty();
    void focus();
    void showExercise();
    void resetScreen();
    void hidingTheFocusedBoxDropsTheFocus();
};

void TestTrainerScreen::elementTable() {
    QCOMPARE(ElementCount, std::size_t(29 + 22 + 7 + 1));
    for (const TElementInfo& info : Elements()) {
        QCOMPARE(&Info(info.Element), &info);
        QCOMPARE(ElementNamed(info.Name), std::optional(info.Element));
    }
    QCOMPARE(ElementNamed("Button7"), std::nullopt);
    QCOMPARE(Info(Label12).StartText, std::string_view("Знайдіть \x63пільний знаменник "));
}

void TestTrainerScreen::startState() {
    const TTrainerScreen screen;
    QStringList visible;
    for (const TElementInfo& info : Elements())
        if (screen.IsVisible(info.Element))
            visible << QString::fromUtf8(info.Name.data(), qsizetype(info.Name.size()));
    QCOMPARE(visible, QStringList({"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                                   "Label8", "Label9", "Label10", "Label11", "Label14", "Edit1", "Edit2",
                                   "Edit3", "Edit4", "Button1", "Image1"}));
    QCOMPARE(screen.Text(Label4), "+");
    QCOMPARE(screen.Text(Label8), "=");
    QCOMPARE(screen.Text(Label11), "+");
    QCOMPARE(screen.Text(Label14), "=");
    QCOMPARE(screen.Text(Label10), "у  неправильний дріб");
    QCOMPARE(screen.Text(Button8), "Далі");
    QVERIFY(screen.Text(Label1).empty());
    QVERIFY(screen.IsEmpty(Edit1));
    QCOMPARE(screen.Focused(), std::optional(Edit1));
}

void TestTrainerScreen::acceptKey_data() {
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << uint('0') << true;
    QTest::newRow("5") << uint('5') << true;
    QTest::newRow("9") << uint('9') << true;
    QTest::newRow("backspace") << 8u << true;
    QTest::newRow("minus") << uint('-') << false;
    QTest::newRow("plus") << uint('+') << false;
    QTest::newRow("space") << uint(' ') << false;
    QTest::newRow("dollar") << uint('$') << false;
    QTest::newRow("Latin a") << uint('a') << false;
    QTest::newRow("Cyrillic a") << uint(U'а') << false;
    QTest::newRow("Enter") << 13u << false;
    QTest::newRow("Tab") << 9u << false;
    QTest::newRow("Ctrl+V") << 22u << false;
    QTest::newRow("null") << 0u << false;
    QTest::newRow("delete") << 127u << false;
    QTest::newRow("Arabic-Indic digit one") << uint(U'\u0661') << false;
    QTest::newRow("fullwidth digit one") << uint(U'\uFF11') << false;
}

void TestTrainerScreen::acceptKey() {
    QFETCH(uint, character);
    QFETCH(bool, accepted);
    QCOMPARE(AcceptKey(char32_t(character)), accepted);
}

// What a composition or a phone's keyboard commits at once: all of it passes, or none.
void TestTrainerScreen::acceptText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digits") << "0123456789" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("Cyrillic letters") << "аб" << false;
    QTest::newRow("a digit and a letter") << "7ä" << false;
    QTest::newRow("a digit outside the Basic Multilingual Plane") << "1\U0001D7D9" << false;
}

void TestTrainerScreen::acceptText() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(AcceptText(text.toStdU32String()), accepted);
}

void TestTrainerScreen::entryValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "43" << 43;
    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("leading zeros") << "0012" << 12;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading space") << " 12" << 12;
    QTest::newRow("leading spaces") << "     5" << 5;
    QTest::newRow("plus sign") << "+8" << 8;
    QTest::newRow("minus sign") << "-8" << -8;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("many leading zeros") << "00000000000000000042" << 42;
    QTest::newRow("dollar hex") << "$A" << 10;
    QTest::newRow("lower-case hex digits") << "$ff" << 255;
    QTest::newRow("x prefix") << "x1F" << 31;
    QTest::newRow("X prefix") << "X1f" << 31;
    QTest::newRow("0x prefix") << "0x10" << 16;
    QTest::newRow("0X prefix") << "0X10" << 16;
    QTest::newRow("space before hex") << "  $C" << 12;
    QTest::newRow("all ones is -1") << "$FFFFFFFF" << -1;
    QTest::newRow("sign bit") << "$80000000" << int(-2147483648LL);
    QTest::newRow("largest positive hex") << "$7FFFFFFF" << 2147483647;
    QTest::newRow("leading zeros are not significant") << "$000000000001" << 1;
}

void TestTrainerScreen::entryValue() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(EntryValue(Utf8(text)), value);
}

void TestTrainerScreen::entryValueFailures_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces only") << "   ";
    QTest::newRow("trailing space") << "12 ";
    QTest::newRow("tab before") << "\t12";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("one above the range") << "2147483648";
    QTest::newRow("one below the range") << "-2147483649";
    QTest::newRow("far above the range") << "99999999999999999999";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-5";
    QTest::newRow("space after the sign") << "- 5";
    QTest::newRow("sign before hex") << "-$A";
    QTest::newRow("plus before hex") << "+$A";
    QTest::newRow("sign after hex prefix") << "$-5";
    QTest::newRow("prefix alone") << "$";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("nine significant hex digits") << "$100000000";
    QTest::newRow("not a hex digit") << "$G";
    QTest::newRow("letters") << "abc";
    QTest::newRow("Cyrillic") << "сім";
    QTest::newRow("digits then letter") << "12a";
    QTest::newRow("fullwidth digits") << "１２";
    QTest::newRow("exponent") << "1e3";
}

void TestTrainerScreen::entryValueFailures() {
    QFETCH(QString, text);
    QCOMPARE(FailureText([&] { EntryValue(Utf8(text)); }), "'" + text + "' is not a valid integer value");
}

void TestTrainerScreen::entryValueOfABox() {
    TTrainerScreen screen;
    screen.SetText(Edit20, "12 ");
    QCOMPARE(FailureText([&] { screen.EntryValue(Edit20); }), "'12 ' is not a valid integer value");
    screen.SetText(Edit20, std::string("1\0002", 3));
    QCOMPARE(FailureText([&] { screen.EntryValue(Edit20); }),
             QString("'1") + QChar(0) + "2' is not a valid integer value");
    screen.SetText(Edit20, "012");
    QCOMPARE(screen.EntryValue(Edit20), 12);
}

void TestTrainerScreen::isEmpty() {
    TTrainerScreen screen;
    QVERIFY(screen.IsEmpty(Edit3));
    screen.SetText(Edit3, " ");
    QVERIFY(!screen.IsEmpty(Edit3));
    screen.Clear(Edit3);
    QVERIFY(screen.IsEmpty(Edit3));
}

void TestTrainerScreen::focus() {
    TTrainerScreen screen;
    screen.Focus(Edit4);
    QCOMPARE(screen.Focused(), std::optional(Edit4));
    const TTrainerScreen before = screen;
    QCOMPARE(FailureText([&] { screen.Focus(Edit5); }), "Cannot focus a disabled or invisible window");
    QVERIFY(screen == before);
    screen.Show(Edit5);
    screen.Focus(Edit5);
    QCOMPARE(screen.Focused(), std::optional(Edit5));
    screen.LoseFocus();
    QCOMPARE(screen.Focused(), std::nullopt);
}

void TestTrainerScreen::showExercise() {
    TTrainerScreen screen;
    screen.ShowExercise({2, 1, 3, 1, 1, 4});
    QCOMPARE(screen.Text(Label1), "2");
    QCOMPARE(screen.Text(Label2), "1");
    QCOMPARE(screen.Text(Label3), "3");
    QCOMPARE(screen.Text(Label7), "1");
    QCOMPARE(screen.Text(Label6), "1");
    QCOMPARE(screen.Text(Label5), "4");
}

void TestTrainerScreen::resetScreen() {
    TTrainerScreen screen;
    screen.ShowExercise({2, 1, 3, 1, 1, 4});
    const TTrainerScreen start = screen;
    for (const TElementInfo& info : Elements()) {
        screen.Show(info.Element);
        if (info.Kind == TElementKind::EntryBox)
            screen.SetText(info.Element, "9");
    }
    screen.Hide(Button1);
    screen.Focus(Edit12);

    screen.ResetScreen();

    // Everything of steps 2 to 6 is back to its start, except the step buttons.
    for (const TElementInfo& info : Elements()) {
        const bool untouched = info.Kind == TElementKind::StepButton && info.Element != Button1;
        QCOMPARE(screen.IsVisible(info.Element), untouched || start.IsVisible(info.Element));
        QCOMPARE(screen.Text(info.Element), start.Text(info.Element));
    }
    QVERIFY(screen.IsVisible(Button3));

    // What a new exercise hides, as the design lists it: seventeen labels, and Edit5 to Edit22.
    QStringList hidden;
    for (const TElementInfo& info : Elements())
        if (!screen.IsVisible(info.Element))
            hidden << QString::fromLatin1(info.Name.data(), qsizetype(info.Name.size()));
    QCOMPARE(hidden,
             QStringList({"Label12", "Label13", "Label15", "Label16", "Label17", "Label18", "Label19",
                          "Label20", "Label21", "Label22", "Label23", "Label24", "Label25", "Label26",
                          "Label27", "Label28", "Label29", "Edit5",   "Edit6",   "Edit7",   "Edit8",
                          "Edit9",   "Edit10",  "Edit11",  "Edit12",  "Edit13",  "Edit14",  "Edit15",
                          "Edit16",  "Edit17",  "Edit18",  "Edit19",  "Edit20",  "Edit21",  "Edit22"}));
}

// Found by the fuzzer: a new exercise hid the box that held the focus, and the model kept it there.
void TestTrainerScreen::hidingTheFocusedBoxDropsTheFocus() {
    TTrainerScreen screen;
    screen.Show(Edit12);
    screen.Focus(Edit12);
    screen.ResetScreen();
    QCOMPARE(screen.Focused(), std::nullopt);

    screen.Focus(Edit2);
    screen.ResetScreen(); // a box that stays visible keeps it
    QCOMPARE(screen.Focused(), std::optional(Edit2));
}

QTEST_APPLESS_MAIN(TestTrainerScreen)
#include "tst_trainerscreen.moc"
