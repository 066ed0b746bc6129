#include "Failure.h"
#include "Trainer.h"

#include <QtTest>

#include <vector>

using enum TElement;

Q_DECLARE_METATYPE(TElement)
Q_DECLARE_METATYPE(TWindowRequest)

namespace {

struct TEntry {
    TElement Box;
    const char* Text;
};

struct TStep {
    TElement Button;
    std::vector<TEntry> Entries;
};

// The worked roads through an exercise, each step with the entries a pupil types before "Далі".
const TExercise FractionalSum{2, 1, 3, 1, 1, 4}; // 2 1/3 + 1 1/4 = 43/12 = 3 7/12
const std::vector<TStep> FractionalRoad = {
    {Button1, {{Edit1, "7"}, {Edit2, "3"}, {Edit3, "5"}, {Edit4, "4"}}},
    {Button2, {{Edit5, "12"}, {Edit6, "12"}, {Edit9, "4"}, {Edit10, "3"}}},
    {Button3, {{Edit12, "28"}, {Edit13, "15"}}},
    {Button4, {{Edit15, "43"}}},
    {Button5, {{Edit19, "3"}, {Edit17, "7"}, {Edit18, "12"}}},
};

const TExercise ReducibleSum{1, 1, 2, 1, 1, 6}; // 1 1/2 + 1 1/6 = 16/6 = 2 4/6 = 2 2/3
const std::vector<TStep> ReducingRoad = {
    {Button1, {{Edit1, "3"}, {Edit2, "2"}, {Edit3, "7"}, {Edit4, "6"}}},
    {Button2, {{Edit5, "6"}, {Edit6, "6"}, {Edit9, "3"}, {Edit10, "1"}}},
    {Button3, {{Edit12, "9"}, {Edit13, "7"}}},
    {Button4, {{Edit15, "16"}}},
    {Button5, {{Edit19, "2"}, {Edit17, "4"}, {Edit18, "6"}}},
    {Button6, {{Edit20, "2"}, {Edit21, "2"}, {Edit22, "3"}}},
};

const TExercise WholeSum{1, 1, 2, 1, 2, 4}; // 1 1/2 + 1 2/4 = 12/4 = 3
const std::vector<TStep> WholeRoad = {
    {Button1, {{Edit1, "3"}, {Edit2, "2"}, {Edit3, "6"}, {Edit4, "4"}}},
    {Button2, {{Edit5, "4"}, {Edit6, "4"}, {Edit9, "2"}, {Edit10, "1"}}},
    {Button3, {{Edit12, "6"}, {Edit13, "6"}}},
    {Button4, {{Edit15, "12"}}},
    {Button8, {{Edit19, "3"}}},
};

void Enter(TTrainer& trainer, const std::vector<TEntry>& entries) {
    for (const TEntry& entry : entries)
        trainer.Screen().SetText(entry.Box, entry.Text);
}

// A trainer on the given exercise, with the first `steps` steps of the road passed.
TTrainer Reach(const TExercise& exercise, const std::vector<TStep>& road, std::size_t steps) {
    TTrainer trainer([&] { return exercise; });
    for (std::size_t i = 0; i < steps; ++i) {
        Enter(trainer, road[i].Entries);
        if (trainer.Click(road[i].Button) != TWindowRequest::Nothing)
            qFatal("step %zu of the road did not pass", i + 1);
    }
    return trainer;
}

QStringList Visible(const TTrainerScreen& screen) {
    QStringList names;
    for (const TElementInfo& info : Elements())
        if (screen.IsVisible(info.Element))
            names << QString::fromUtf8(info.Name.data(), qsizetype(info.Name.size()));
    return names;
}

QString FailureOf(TTrainer& trainer, TElement button) {
    try {
        trainer.Click(button);
    } catch (const TFailure& failure) {
        return QString::fromStdString(failure.Text());
    }
    return {};
}

const QStringList StartVisible = {"Label1", "Label2", "Label3", "Label4",  "Label5",  "Label6",
                                  "Label7", "Label8", "Label9", "Label10", "Label11", "Label14",
                                  "Edit1",  "Edit2",  "Edit3",  "Edit4",   "Button1", "Image1"};

QStringList Sorted(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return ElementNamed(a.toStdString()) < ElementNamed(b.toStdString());
    });
    return names;
}

QStringList With(const QStringList& base, const QStringList& added, const QStringList& removed = {}) {
    QStringList names = base;
    names << added;
    for (const QString& name : removed)
        names.removeAll(name);
    return Sorted(names);
}

} // namespace

class TestTrainer : public QObject {
    Q_OBJECT
private slots:
    void startShowsTheExercise();
    void fractionalRoad();
    void reducingRoad();
    void wholeNumberRoad();
    void wrongAnswers_data();
    void wrongAnswers();
    void missingEntries_data();
    void missingEntries();
    void failures_data();
    void failures();
    void laterStepsReadTheBoxesAgain();
    void entriesAreReadAsNumbers();
    void newExerciseLeavesLaterStepButtons();
};

void TestTrainer::startShowsTheExercise() {
    const TTrainer trainer([] { return FractionalSum; });
    QCOMPARE(trainer.Exercise(), FractionalSum);
    QCOMPARE(trainer.Screen().Text(Label1), "2");
    QCOMPARE(trainer.Screen().Text(Label5), "4");
    QCOMPARE(Visible(trainer.Screen()), StartVisible);
}

void TestTrainer::fractionalRoad() {
    TTrainer trainer([] { return FractionalSum; });
    TTrainerScreen& screen = trainer.Screen();

    Enter(trainer, FractionalRoad[0].Entries);
    QCOMPARE(trainer.Button1Click(), TWindowRequest::Nothing);
    const QStringList step2 = With(StartVisible,
                                   {"Label12", "Label15", "Label28", "Label13", "Edit5", "Edit6", "Edit7",
                                    "Edit8", "Edit9", "Edit10", "Button2"},
                                   {"Button1"});
    QCOMPARE(Visible(screen), step2);
    QCOMPARE(screen.Text(Edit7), "7");
    QCOMPARE(screen.Text(Edit8), "5");
    QCOMPARE(screen.Focused(), std::optional(Edit5));

    Enter(trainer, FractionalRoad[1].Entries);
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);
    const QStringList step3 =
        With(step2,
             {"Label16", "Label17", "Label18", "Label19", "Edit11", "Edit12", "Edit13", "Edit14", "Button3"},
             {"Button2"});
    QCOMPARE(Visible(screen), step3);
    QCOMPARE(screen.Text(Edit11), "12");
    QCOMPARE(screen.Text(Edit14), "12");
    QCOMPARE(screen.Focused(), std::optional(Edit12));

    Enter(trainer, FractionalRoad[2].Entries);
    QCOMPARE(trainer.Button3Click(), TWindowRequest::Nothing);
    const QStringList step4 =
        With(step3, {"Label20", "Label21", "Label22", "Edit15", "Edit16", "Button4"}, {"Button3"});
    QCOMPARE(Visible(screen), step4);
    QCOMPARE(screen.Text(Edit16), "12");
    QCOMPARE(screen.Focused(), std::optional(Edit15));

    Enter(trainer, FractionalRoad[3].Entries);
    QCOMPARE(trainer.Button4Click(), TWindowRequest::Nothing);
    const QStringList step5 =
        With(step4, {"Label23", "Label25", "Label26", "Edit17", "Edit18", "Edit19", "Button5"}, {"Button4"});
    QCOMPARE(Visible(screen), step5);
    QCOMPARE(screen.Focused(), std::optional(Edit15)); // step 4 moves no focus

    Enter(trainer, FractionalRoad[4].Entries);
    QCOMPARE(trainer.Button5Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(screen), With(step5, {}, {"Button5"}));
}

void TestTrainer::reducingRoad() {
    TTrainer trainer = Reach(ReducibleSum, ReducingRoad, 4);
    const QStringList step5 = Visible(trainer.Screen());

    Enter(trainer, ReducingRoad[4].Entries);
    QCOMPARE(trainer.Button5Click(), TWindowRequest::Nothing);
    const QStringList step6 =
        With(step5, {"Label24", "Label27", "Edit20", "Edit21", "Edit22", "Button6"}, {"Button5"});
    QCOMPARE(Visible(trainer.Screen()), step6);
    QCOMPARE(trainer.Screen().Focused(), std::optional(Edit20));

    Enter(trainer, ReducingRoad[5].Entries);
    QCOMPARE(trainer.Button6Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(trainer.Screen()), With(step6, {}, {"Button6"}));
}

void TestTrainer::wholeNumberRoad() {
    TTrainer trainer = Reach(WholeSum, WholeRoad, 3);
    const QStringList step4 = Visible(trainer.Screen());

    Enter(trainer, WholeRoad[3].Entries);
    QCOMPARE(trainer.Button4Click(), TWindowRequest::Nothing);
    const QStringList step5 = With(step4, {"Label23", "Label29", "Edit19", "Button8"}, {"Button4"});
    QCOMPARE(Visible(trainer.Screen()), step5);

    Enter(trainer, WholeRoad[4].Entries);
    QCOMPARE(trainer.Button8Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(trainer.Screen()), With(step5, {}, {"Button8"}));
}

namespace {

enum class TRoad { Fractional, Reducing, Whole };

TTrainer ReachStep(TRoad road, int step) {
    switch (road) {
    case TRoad::Fractional: return Reach(FractionalSum, FractionalRoad, std::size_t(step - 1));
    case TRoad::Reducing: return Reach(ReducibleSum, ReducingRoad, std::size_t(step - 1));
    case TRoad::Whole: return Reach(WholeSum, WholeRoad, std::size_t(step - 1));
    }
    return TTrainer();
}

const std::vector<TStep>& RoadSteps(TRoad road) {
    switch (road) {
    case TRoad::Fractional: return FractionalRoad;
    case TRoad::Reducing: return ReducingRoad;
    case TRoad::Whole: return WholeRoad;
    }
    return FractionalRoad;
}

// The road's own entries for a step, then the row's changes on top.
TTrainer AtStepWith(TRoad road, int step, const std::vector<TEntry>& changes) {
    TTrainer trainer = ReachStep(road, step);
    Enter(trainer, RoadSteps(road)[std::size_t(step - 1)].Entries);
    Enter(trainer, changes);
    return trainer;
}

using TChanges = std::vector<TEntry>;

} // namespace

Q_DECLARE_METATYPE(TRoad)
Q_DECLARE_METATYPE(TChanges)

// A wrong answer shows the step's help window, or nothing, and changes nothing on the screen.
void TestTrainer::wrongAnswers_data() {
    QTest::addColumn<TRoad>("road");
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<TWindowRequest>("request");
    using enum TRoad;
    const auto form2 = TWindowRequest::ShowForm2;
    const auto form3 = TWindowRequest::ShowForm3;
    const auto nothing = TWindowRequest::Nothing;
    QTest::newRow("1: 14/6 for 2 1/3, denominator not the exercise's")
        << Fractional << 1 << TChanges{{Edit1, "14"}, {Edit2, "6"}} << form2;
    QTest::newRow("1: wrong first numerator") << Fractional << 1 << TChanges{{Edit1, "8"}} << form2;
    QTest::newRow("1: wrong second numerator") << Fractional << 1 << TChanges{{Edit3, "4"}} << form2;
    QTest::newRow("1: wrong second denominator") << Fractional << 1 << TChanges{{Edit4, "3"}} << form2;
    QTest::newRow("1: fractions exchanged")
        << Fractional << 1 << TChanges{{Edit1, "5"}, {Edit2, "4"}, {Edit3, "7"}, {Edit4, "3"}} << form2;
    QTest::newRow("2: 24, a common multiple but not the least")
        << Fractional << 2 << TChanges{{Edit5, "24"}, {Edit6, "24"}, {Edit9, "8"}, {Edit10, "6"}} << form3;
    QTest::newRow("2: second denominator wrong") << Fractional << 2 << TChanges{{Edit6, "11"}} << form3;
    QTest::newRow("2: factors exchanged")
        << Fractional << 2 << TChanges{{Edit9, "3"}, {Edit10, "4"}} << form3;
    QTest::newRow("3: first numerator wrong") << Fractional << 3 << TChanges{{Edit12, "27"}} << nothing;
    QTest::newRow("3: second numerator wrong") << Fractional << 3 << TChanges{{Edit13, "16"}} << nothing;
    QTest::newRow("4: wrong sum") << Fractional << 4 << TChanges{{Edit15, "42"}} << nothing;
    QTest::newRow("4: whole-number sum wrong") << Whole << 4 << TChanges{{Edit15, "8"}} << nothing;
    QTest::newRow("5: wrong whole part") << Fractional << 5 << TChanges{{Edit19, "2"}} << nothing;
    QTest::newRow("5: wrong numerator") << Fractional << 5 << TChanges{{Edit17, "8"}} << nothing;
    QTest::newRow("5: 2 2/3 where the sum is 16/6, reduced too early")
        << Reducing << 5 << TChanges{{Edit17, "2"}, {Edit18, "3"}} << nothing;
    QTest::newRow("5: whole-number step, wrong whole") << Whole << 5 << TChanges{{Edit19, "4"}} << nothing;
    QTest::newRow("6: wrong whole part") << Reducing << 6 << TChanges{{Edit20, "3"}} << nothing;
    QTest::newRow("6: not reduced fully")
        << Reducing << 6 << TChanges{{Edit21, "4"}, {Edit22, "6"}} << nothing;
    // Boxes changed after their step has passed can hand Gcd zero or a negative number: the step
    // then counts as a wrong answer, and the check ends at once.
    QTest::newRow("2: first denominator changed to 0")
        << Fractional << 2 << TChanges{{Edit2, "0"}} << TWindowRequest::ShowForm3;
    QTest::newRow("2: second denominator pasted negative")
        << Fractional << 2 << TChanges{{Edit4, "-4"}} << TWindowRequest::ShowForm3;
    QTest::newRow("2: both denominators 0")
        << Fractional << 2 << TChanges{{Edit2, "0"}, {Edit4, "0"}} << TWindowRequest::ShowForm3;
    QTest::newRow("5: sum changed to a multiple, remainder 0")
        << Fractional << 5 << TChanges{{Edit15, "36"}} << TWindowRequest::Nothing;
    QTest::newRow("5: negative sum") << Fractional << 5 << TChanges{{Edit15, "-43"}}
                                     << TWindowRequest::Nothing;
    QTest::newRow("5: negative denominator")
        << Fractional << 5 << TChanges{{Edit16, "-12"}} << TWindowRequest::Nothing;
    QTest::newRow("6: numerator 0") << Reducing << 6 << TChanges{{Edit17, "0"}} << TWindowRequest::Nothing;
    QTest::newRow("6: denominator 0") << Reducing << 6 << TChanges{{Edit18, "0"}} << TWindowRequest::Nothing;
    QTest::newRow("6: negative numerator")
        << Reducing << 6 << TChanges{{Edit17, "-4"}} << TWindowRequest::Nothing;
    QTest::newRow("6: largest and 1")
        << Reducing << 6 << TChanges{{Edit17, "2147483647"}, {Edit18, "1"}, {Edit21, "0"}}
        << TWindowRequest::Nothing;
}

void TestTrainer::wrongAnswers() {
    QFETCH(TRoad, road);
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(TWindowRequest, request);
    TTrainer trainer = AtStepWith(road, step, changes);
    const TTrainerScreen before = trainer.Screen();
    QCOMPARE(trainer.Click(RoadSteps(road)[std::size_t(step - 1)].Button), request);
    QVERIFY(trainer.Screen() == before);
}

void TestTrainer::missingEntries_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<TElement>("focused");
    QTest::newRow("1: all empty") << 1 << TChanges{{Edit1, ""}, {Edit2, ""}, {Edit3, ""}, {Edit4, ""}}
                                  << Edit1;
    QTest::newRow("1: first empty") << 1 << TChanges{{Edit1, ""}} << Edit1;
    QTest::newRow("1: last empty") << 1 << TChanges{{Edit4, ""}} << Edit4;
    QTest::newRow("1: second and third empty") << 1 << TChanges{{Edit2, ""}, {Edit3, ""}} << Edit2;
    QTest::newRow("2: order Edit5, Edit6, Edit9, Edit10") << 2 << TChanges{{Edit6, ""}, {Edit9, ""}} << Edit6;
    QTest::newRow("2: factor empty") << 2 << TChanges{{Edit10, ""}} << Edit10;
    QTest::newRow("3: second numerator empty") << 3 << TChanges{{Edit13, ""}} << Edit13;
    QTest::newRow("4: sum empty") << 4 << TChanges{{Edit15, ""}} << Edit15;
    QTest::newRow("5: order Edit17, Edit18, Edit19") << 5 << TChanges{{Edit19, ""}, {Edit18, ""}} << Edit18;
    QTest::newRow("5: whole part empty") << 5 << TChanges{{Edit19, ""}} << Edit19;
}

void TestTrainer::missingEntries() {
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(TElement, focused);
    TTrainer trainer = AtStepWith(TRoad::Fractional, step, changes);
    trainer.Screen().LoseFocus(); // the pupil has just clicked the button
    TTrainerScreen expected = trainer.Screen();
    expected.Focus(focused);
    QCOMPARE(trainer.Click(FractionalRoad[std::size_t(step - 1)].Button),
             TWindowRequest::MissingEntryMessage);
    QVERIFY(trainer.Screen() == expected);
}

// A failure leaves the whole model as it was before the click, focus included.
void TestTrainer::failures_data() {
    QTest::addColumn<TRoad>("road");
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<QString>("text");
    using enum TRoad;
    QTest::newRow("1: pasted word") << Fractional << 1 << TChanges{{Edit3, "five"}}
                                    << "'five' is not a valid integer value";
    QTest::newRow("1: trailing space")
        << Fractional << 1 << TChanges{{Edit2, "3 "}} << "'3 ' is not a valid integer value";
    QTest::newRow("1: first failing box is reported")
        << Fractional << 1 << TChanges{{Edit2, "a"}, {Edit1, "b"}} << "'b' is not a valid integer value";
    QTest::newRow("2: step-1 denominator pasted over")
        << Fractional << 2 << TChanges{{Edit4, "4.0"}} << "'4.0' is not a valid integer value";
    QTest::newRow("2: compared box unreadable")
        << Fractional << 2 << TChanges{{Edit6, "--"}} << "'--' is not a valid integer value";
    QTest::newRow("3: copied numerator unreadable")
        << Fractional << 3 << TChanges{{Edit8, "x"}} << "'x' is not a valid integer value";
    QTest::newRow("4: common denominator 0")
        << Fractional << 4 << TChanges{{Edit16, "0"}} << "Division by zero";
    QTest::newRow("4: smallest mod -1")
        << Fractional << 4 << TChanges{{Edit15, "-2147483648"}, {Edit16, "-1"}} << "Integer overflow";
    QTest::newRow("5: common denominator 0")
        << Fractional << 5 << TChanges{{Edit16, "0"}} << "Division by zero";
    QTest::newRow("5: smallest div -1")
        << Fractional << 5 << TChanges{{Edit15, "-2147483648"}, {Edit16, "$FFFFFFFF"}} << "Integer overflow";
    QTest::newRow("5 whole: common denominator 0")
        << Whole << 5 << TChanges{{Edit16, "0"}} << "Division by zero";
    QTest::newRow("5 whole: empty whole part")
        << Whole << 5 << TChanges{{Edit19, ""}} << "'' is not a valid integer value";
    QTest::newRow("5 whole: smallest div -1")
        << Whole << 5 << TChanges{{Edit15, "-2147483648"}, {Edit16, "-1"}} << "Integer overflow";
    QTest::newRow("6: empty whole part")
        << Reducing << 6 << TChanges{{Edit20, ""}} << "'' is not a valid integer value";
    QTest::newRow("6: pasted Cyrillic")
        << Reducing << 6 << TChanges{{Edit22, "три"}} << "'три' is not a valid integer value";
}

void TestTrainer::failures() {
    QFETCH(TRoad, road);
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(QString, text);
    TTrainer trainer = AtStepWith(road, step, changes);
    const TTrainerScreen before = trainer.Screen();
    QCOMPARE(FailureOf(trainer, RoadSteps(road)[std::size_t(step - 1)].Button), text);
    QVERIFY(trainer.Screen() == before);
}

void TestTrainer::laterStepsReadTheBoxesAgain() {
    // Step 2 works from the pupil's step-1 denominators as they stand at the click.
    TTrainer trainer = AtStepWith(TRoad::Fractional, 2, {{Edit2, "6"}});
    QCOMPARE(trainer.Button2Click(), TWindowRequest::ShowForm3);
    Enter(trainer, {{Edit9, "2"}});
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);

    // Step 5 with the right denominator, a reducible remainder and a wrong whole part still moves
    // on; step 6 then expects the reduction of what was entered.
    trainer = AtStepWith(TRoad::Reducing, 5, {{Edit19, "7"}, {Edit17, "9"}});
    QCOMPARE(trainer.Button5Click(), TWindowRequest::Nothing);
    QVERIFY(trainer.Screen().IsVisible(Button6));
    Enter(trainer, {{Edit20, "7"}, {Edit21, "3"}, {Edit22, "2"}});
    QCOMPARE(trainer.Button6Click(), TWindowRequest::ShowForm4);
}

void TestTrainer::entriesAreReadAsNumbers() {
    TTrainer trainer =
        AtStepWith(TRoad::Fractional, 1, {{Edit1, "007"}, {Edit2, "$3"}, {Edit3, " 5"}, {Edit4, "0x4"}});
    QCOMPARE(trainer.Button1Click(), TWindowRequest::Nothing);
    QCOMPARE(trainer.Screen().Text(Edit7), "007"); // copied as typed
    Enter(trainer, {{Edit5, "012"}, {Edit6, "+12"}, {Edit9, "$4"}, {Edit10, "03"}});
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);
    QCOMPARE(trainer.Screen().Text(Edit11), "+12");
}

void TestTrainer::newExerciseLeavesLaterStepButtons() {
    int draws = 0;
    TTrainer trainer([&] { return ++draws == 1 ? FractionalSum : ReducibleSum; });
    for (std::size_t i = 0; i < 2; ++i) {
        Enter(trainer, FractionalRoad[i].Entries);
        trainer.Click(FractionalRoad[i].Button);
    }
    trainer.NewExercise();
    QCOMPARE(trainer.Exercise(), ReducibleSum);
    QCOMPARE(trainer.Screen().Text(Label5), "6");
    QCOMPARE(Visible(trainer.Screen()), With(StartVisible, {"Button3"}));
    QVERIFY(trainer.Screen().IsEmpty(Edit1));

    // The leftover button runs its check on the cleared, hidden boxes.
    const TTrainerScreen before = trainer.Screen();
    QCOMPARE(FailureOf(trainer, Button3), "Cannot focus a disabled or invisible window");
    QVERIFY(trainer.Screen() == before);
    QCOMPARE(FailureOf(trainer, Button6), "'' is not a valid integer value");
    QCOMPARE(FailureOf(trainer, Button8), "'' is not a valid integer value");
    QCOMPARE(FailureOf(trainer, Button2), "Cannot focus a disabled or invisible window");
    QVERIFY(trainer.Screen() == before);

    // A new exercise while the leftover is visible keeps it beside Button1.
    trainer.NewExercise();
    QCOMPARE(Visible(trainer.Screen()), With(StartVisible, {"Button3"}));
}

QTEST_APPLESS_MAIN(TestTrainer)
#include "tst_trainer.moc"
