#include "FakeTrainerView.h"
#include "FocusCaseRows.h"
#include "TrainerPresenter.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>

using enum TElement;

namespace {

QStringList List(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QString NameOf(std::optional<TElement> element) {
    return element ? QString::fromLatin1(Info(*element).Name.data(), qsizetype(Info(*element).Name.size()))
                   : QStringLiteral("the window");
}

} // namespace

class TestPresenter : public QObject {
    Q_OBJECT
private slots:
    void init();

    void startShowsTheExercise();
    void startWritesOnlyTheExercise();
    void focusCases_data();
    void focusCases();
    void onlyWhatChangedIsWritten();
    void typedTextIsNotWrittenBack();
    void focusMovesOnceAtAStep_data();
    void focusMovesOnceAtAStep();
    void outcomes_data();
    void outcomes();
    void boxesOneAtATime();
    void menuItems_data();
    void menuItems();
    void yesStartsAFreshExercise();
    void noClosesBothWindows();
    void focusReported_data();
    void focusReported();

private:
    void Make(const TWorkedExample& example = FractionalSum);
    void PassSteps(const TWorkedExample& example, std::size_t count);

    std::unique_ptr<TFakeTrainerView> view;
    std::unique_ptr<TTrainerPresenter> presenter;
    int draws = 0;
};

void TestPresenter::init() {
    Make();
}

void TestPresenter::Make(const TWorkedExample& example) {
    draws = 0;
    view = std::make_unique<TFakeTrainerView>();
    presenter = std::make_unique<TTrainerPresenter>(*view, *view, [this, exercise = example.Exercise] {
        ++draws;
        return exercise;
    });
    view->Attach(*presenter);
    presenter->Present();
}

void TestPresenter::PassSteps(const TWorkedExample& example, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        for (const auto& [box, text] : example.Steps[i].Entries)
            view->Type(box, text);
        view->Press(example.Steps[i].Button);
    }
}

void TestPresenter::startShowsTheExercise() {
    QCOMPARE(List(view->Unlike(presenter->Trainer().Screen())), QStringList());
    QCOMPARE(view->Control(Label1).Text, "2");
    QCOMPARE(view->FocusedControl(), std::optional(Edit1));
    QVERIFY(view->Requests().empty());
}

// The view starts as a front end's markup does, in the element table's start state: the first
// presentation writes the drawn exercise's six numbers and nothing else; Edit1 has the focus.
void TestPresenter::startWritesOnlyTheExercise() {
    QStringList writes = List(view->TakeWrites());
    writes.sort();
    QCOMPARE(writes, QStringList({"Label1 = 2", "Label2 = 1", "Label3 = 3", "Label5 = 4", "Label6 = 1",
                                  "Label7 = 1"}));
    QCOMPARE(view->FocusedControl(), std::optional(Edit1));
}

void TestPresenter::focusCases_data() {
    AddFocusCaseRows();
}

// The table that every front end's tests run too.
void TestPresenter::focusCases() {
    QFETCH(const TFocusCase*, row);
    Make(*row->Example);
    PassSteps(*row->Example, row->StepsPassed);
    for (const TPupilMove& move : row->Moves)
        view->Do(move);
    QCOMPARE(NameOf(view->FocusedControl()), NameOf(row->Focused));
    const bool box = row->Focused && Info(*row->Focused).Kind == TElementKind::EntryBox;
    QCOMPARE(NameOf(presenter->Trainer().Screen().Focused()), NameOf(box ? row->Focused : std::nullopt));
    QCOMPARE(view->OpenBox(), "");
    QCOMPARE(List(view->Unlike(presenter->Trainer().Screen())), QStringList());
    QCOMPARE(List(view->Problems()), QStringList());
}

void TestPresenter::onlyWhatChangedIsWritten() {
    view->TakeWrites();
    presenter->Present();
    QCOMPARE(List(view->TakeWrites()), QStringList()); // nothing changed

    for (const auto& [box, text] : FractionalSum.Steps[0].Entries)
        view->Type(box, text);
    view->Press(Button1);
    QStringList writes = List(view->TakeWrites());
    writes.sort();
    QCOMPARE(writes,
             QStringList({"Button1 hidden", "Button2 shown", "Edit10 shown", "Edit5 shown", "Edit6 shown",
                          "Edit7 = 7", "Edit7 shown", "Edit8 = 5", "Edit8 shown", "Edit9 shown",
                          "Label12 shown", "Label13 shown", "Label15 shown", "Label28 shown"}));
    QVERIFY(view->Selected()); // Edit5, focused by the check
}

void TestPresenter::focusMovesOnceAtAStep_data() {
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QStringList>("moves");
    QTest::newRow("the first step, to the next row's box") << 0 << QStringList({"Button1", "Edit5"});
    QTest::newRow("the last step, to the window") << 4 << QStringList({"Button5", "the window"});
}

// A step passed by its "Далі" moves the focus once, from the button to where it goes, and hides the
// button only then: a screen reader hears the one move, never the window in between.
void TestPresenter::focusMovesOnceAtAStep() {
    QFETCH(int, stepsBefore);
    QFETCH(QStringList, moves);
    PassSteps(FractionalSum, std::size_t(stepsBefore));
    const auto& step = FractionalSum.Steps[std::size_t(stepsBefore)];
    for (const auto& [box, text] : step.Entries)
        view->Type(box, text);
    view->TakeFocusMoves();
    view->Press(step.Button);
    QCOMPARE(List(view->TakeFocusMoves()), moves);
    QVERIFY(!view->Control(step.Button).Visible);
    QCOMPARE(List(view->Problems()), QStringList());
}

// A box's text the pupil typed is the model's already: writing it back would move the cursor.
void TestPresenter::typedTextIsNotWrittenBack() {
    view->Type(Edit1, "7");
    view->TakeWrites();
    presenter->Present();
    QCOMPARE(List(view->TakeWrites()), QStringList());
    QCOMPARE(presenter->Trainer().Screen().Text(Edit1), "7");
}

void TestPresenter::outcomes_data() {
    QTest::addColumn<std::size_t>("stepsPassed");
    QTest::addColumn<QStringList>("entries"); // box, text, box, text...
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("a wrong step 1 shows Form2")
        << std::size_t(0) << QStringList{"Edit1", "1", "Edit2", "1", "Edit3", "1", "Edit4", "1"}
        << int(Button1) << QStringList{"show Form2"};
    QTest::newRow("a wrong step 2 shows Form3")
        << std::size_t(1) << QStringList{"Edit5", "7", "Edit6", "7", "Edit9", "1", "Edit10", "1"}
        << int(Button2) << QStringList{"show Form3"};
    QTest::newRow("a wrong step 3 shows nothing")
        << std::size_t(2) << QStringList{"Edit12", "1", "Edit13", "1"} << int(Button3) << QStringList{};
    QTest::newRow("the last step shows Form4")
        << std::size_t(4) << QStringList{"Edit19", "3", "Edit17", "7", "Edit18", "12"} << int(Button5)
        << QStringList{"show Form4"};
    QTest::newRow("a missing entry gives the message")
        << std::size_t(0) << QStringList{"Edit1", "7"} << int(Button1)
        << QStringList{"message: Не всі дані введені"};
    QTest::newRow("a pasted word gives the error box with its full stop")
        << std::size_t(0) << QStringList{"Edit1", "7", "Edit2", "3", "Edit3", "п'ять", "Edit4", "4"}
        << int(Button1) << QStringList{"error: 'п'ять' is not a valid integer value."};
    QTest::newRow("a zero common denominator divides by zero")
        << std::size_t(3) << QStringList{"Edit15", "43", "Edit16", "0"} << int(Button4)
        << QStringList{"error: Division by zero."};
}

void TestPresenter::outcomes() {
    QFETCH(std::size_t, stepsPassed);
    QFETCH(QStringList, entries);
    QFETCH(int, button);
    QFETCH(QStringList, requests);
    PassSteps(FractionalSum, stepsPassed);
    for (qsizetype i = 0; i + 1 < entries.size(); i += 2) {
        const std::optional<TElement> box = ElementNamed(entries[i].toStdString());
        if (!box)
            QFAIL(qPrintable("no box " + entries[i]));
        else
            view->Type(*box, entries[i + 1].toStdString());
    }
    const bool failing = requests.size() == 1 && requests[0].startsWith("error");
    const TTrainerScreen before = presenter->Trainer().Screen();
    view->Press(TElement(button));
    QCOMPARE(List(view->Requests()), requests);
    if (failing) {
        TTrainerScreen expected = before;
        expected.LoseFocus(); // the pressed button has it
        QVERIFY(presenter->Trainer().Screen() == expected);
    }
    QCOMPARE(List(view->Unlike(presenter->Trainer().Screen())), QStringList());
    QCOMPARE(List(view->Problems()), QStringList());
}

// A box dismissed goes; pressing again shows a new one, never one over another.
void TestPresenter::boxesOneAtATime() {
    view->Press(Button1);
    view->DismissBox();
    view->Press(Button1);
    QCOMPARE(List(view->Requests()),
             QStringList({"message: Не всі дані введені", "message: Не всі дані введені"}));
    QCOMPARE(List(view->Problems()), QStringList());
}

void TestPresenter::menuItems_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("Про програму") << "N1" << QStringList{"show Form6"};
    QTest::newRow("Автор") << "N2" << QStringList{"show Form5"};
    QTest::newRow("Вихід") << "N3" << QStringList{"close"};
    QTest::newRow("no such item") << "N4" << QStringList{};
}

void TestPresenter::menuItems() {
    QFETCH(QString, item);
    QFETCH(QStringList, requests);
    view->Type(Edit2, "3");
    presenter->MenuClick(item.toStdString());
    QCOMPARE(List(view->Requests()), requests);
    QCOMPARE(presenter->Trainer().Screen().Focused(), std::optional(Edit2)); // the menu moves no focus
}

void TestPresenter::yesStartsAFreshExercise() {
    PassSteps(FractionalSum, 5);
    QCOMPARE(draws, 1);
    presenter->YesClick();
    QCOMPARE(draws, 2);
    QCOMPARE(List(view->Requests()), QStringList({"show Form4", "show Form1"}));
    QVERIFY(presenter->Trainer().Screen().IsVisible(Button1));
    QVERIFY(!presenter->Trainer().Screen().IsVisible(Edit5));
    QCOMPARE(view->Control(Edit1).Text, "");
    QCOMPARE(List(view->Unlike(presenter->Trainer().Screen())), QStringList());
    presenter->YesClick(); // Form4 stays open behind: "Так" again draws yet another
    QCOMPARE(draws, 3);
}

void TestPresenter::noClosesBothWindows() {
    PassSteps(FractionalSum, 5);
    presenter->NoClick();
    QCOMPARE(List(view->Requests()), QStringList({"show Form4", "hide Form4", "close"}));
    QCOMPARE(List(view->Problems()), QStringList());
}

void TestPresenter::focusReported_data() {
    QTest::addColumn<int>("control"); // -1: none
    QTest::addColumn<QString>("modelFocus");
    QTest::newRow("a visible box") << int(Edit3) << "Edit3";
    QTest::newRow("a hidden box") << int(Edit12) << "the window";
    QTest::newRow("a button") << int(Button1) << "the window";
    QTest::newRow("a label") << int(Label9) << "the window";
    QTest::newRow("the window itself") << -1 << "the window";
}

void TestPresenter::focusReported() {
    QFETCH(int, control);
    QFETCH(QString, modelFocus);
    presenter->NoteFocus(control < 0 ? std::nullopt : std::optional(TElement(control)));
    QCOMPARE(NameOf(presenter->Trainer().Screen().Focused()), modelFocus);
}

QTEST_APPLESS_MAIN(TestPresenter)
#include "tst_presenter.moc"
