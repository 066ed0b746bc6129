#include "Failure.h"
#include "Trainer.h"
#include "TrainerScreen.h"
#include "WorkedExamples.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using enum TElement;

Q_DECLARE_METATYPE(TElement)
Q_DECLARE_METATYPE(TWindowRequest)

namespace {

using TChanges = std::vector<TBoxText>;

void Enter(TTrainer& trainer, const TChanges& entries) {
    for (const auto& [box, text] : entries)
        trainer.Screen().SetText(box, text);
}

TTrainer TrainerOn(const TWorkedExample& example) {
    return TTrainer([&example] { return example.Exercise; });
}

// The steps before `step` passed, then that step's own entries typed and the changes on top.
[[nodiscard]] bool ReachStepWith(TTrainer& trainer, const TWorkedExample& example, int step,
                                 const TChanges& changes) {
    const auto before = std::size_t(step - 1);
    if (!PassSteps(trainer, example, before))
        return false;
    Enter(trainer, example.Steps[before].Entries);
    Enter(trainer, changes);
    return true;
}

// What a passed step copied on into the next step's boxes.
void CompareCopies(const TTrainerScreen& screen, const TWorkedExample& example, std::size_t step) {
    for (const auto& [box, text] : example.Copies[step])
        QCOMPARE(screen.Text(box), text);
}

QStringList Visible(const TTrainerScreen& screen) {
    QStringList names;
    for (const TElementInfo& info : Elements())
        if (screen.IsVisible(info.Element))
            names << QString::fromUtf8(info.Name.data(), qsizetype(info.Name.size()));
    return names;
}

// What a click came to: the failure's text, or the window the check asked for ("nothing" for none).
QString Outcome(TTrainer& trainer, TElement button) {
    const TCheckOutcome outcome = trainer.CheckCaught(button);
    if (outcome.Failure)
        return QString::fromStdString(*outcome.Failure);
    switch (outcome.Request) {
    case TWindowRequest::Nothing: return "nothing";
    case TWindowRequest::MissingEntryMessage: return "message";
    case TWindowRequest::ShowForm2: return "Form2";
    case TWindowRequest::ShowForm3: return "Form3";
    case TWindowRequest::ShowForm4: return "Form4";
    }
    return {};
}

// The step's check run on the example's own entries with the changes on top: what it came to, and
// the screen left as it was.
void CompareOutcome(const TWorkedExample& example, int step, const TChanges& changes,
                    const QString& outcome) {
    TTrainer trainer = TrainerOn(example);
    QVERIFY(ReachStepWith(trainer, example, step, changes));
    const TTrainerScreen before = trainer.Screen();
    QCOMPARE(Outcome(trainer, example.Steps[std::size_t(step - 1)].Button), outcome);
    QVERIFY(trainer.Screen() == before);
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
    void readingOrder_data();
    void readingOrder();
    void laterStepsReadTheBoxesAgain();
    void entriesAreReadAsNumbers();
    void newExerciseLeavesLaterStepButtons();
    void workedExamplesAreTheSolversOwn_data();
    void workedExamplesAreTheSolversOwn();
    void stepTableNamesEachStepsEntries_data() { workedExamplesAreTheSolversOwn_data(); }
    void stepTableNamesEachStepsEntries();
    void errorBoxText_data();
    void errorBoxText();
};

void TestTrainer::startShowsTheExercise() {
    const TTrainer trainer = TrainerOn(FractionalSum);
    QCOMPARE(trainer.Exercise(), FractionalSum.Exercise);
    QCOMPARE(trainer.Screen().Text(Label1), "2");
    QCOMPARE(trainer.Screen().Text(Label5), "4");
    QCOMPARE(Visible(trainer.Screen()), StartVisible);
}

void TestTrainer::fractionalRoad() {
    TTrainer trainer = TrainerOn(FractionalSum);
    TTrainerScreen& screen = trainer.Screen();

    Enter(trainer, FractionalSum.Steps[0].Entries);
    QCOMPARE(trainer.Button1Click(), TWindowRequest::Nothing);
    const QStringList step2 = With(StartVisible,
                                   {"Label12", "Label15", "Label28", "Label13", "Edit5", "Edit6", "Edit7",
                                    "Edit8", "Edit9", "Edit10", "Button2"},
                                   {"Button1"});
    QCOMPARE(Visible(screen), step2);
    CompareCopies(screen, FractionalSum, 0);
    QCOMPARE(screen.Focused(), std::optional(Edit5));

    Enter(trainer, FractionalSum.Steps[1].Entries);
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);
    const QStringList step3 =
        With(step2,
             {"Label16", "Label17", "Label18", "Label19", "Edit11", "Edit12", "Edit13", "Edit14", "Button3"},
             {"Button2"});
    QCOMPARE(Visible(screen), step3);
    CompareCopies(screen, FractionalSum, 1);
    QCOMPARE(screen.Focused(), std::optional(Edit12));

    Enter(trainer, FractionalSum.Steps[2].Entries);
    QCOMPARE(trainer.Button3Click(), TWindowRequest::Nothing);
    const QStringList step4 =
        With(step3, {"Label20", "Label21", "Label22", "Edit15", "Edit16", "Button4"}, {"Button3"});
    QCOMPARE(Visible(screen), step4);
    CompareCopies(screen, FractionalSum, 2);
    QCOMPARE(screen.Focused(), std::optional(Edit15));

    Enter(trainer, FractionalSum.Steps[3].Entries);
    QCOMPARE(trainer.Button4Click(), TWindowRequest::Nothing);
    const QStringList step5 =
        With(step4, {"Label23", "Label25", "Label26", "Edit17", "Edit18", "Edit19", "Button5"}, {"Button4"});
    QCOMPARE(Visible(screen), step5);
    QCOMPARE(screen.Focused(), std::optional(Edit15)); // step 4 moves no focus

    Enter(trainer, FractionalSum.Steps[4].Entries);
    QCOMPARE(trainer.Button5Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(screen), With(step5, {}, {"Button5"}));
}

void TestTrainer::reducingRoad() {
    TTrainer trainer = TrainerOn(ReducibleSum);
    QVERIFY(PassSteps(trainer, ReducibleSum, 4));
    const QStringList step5 = Visible(trainer.Screen());

    Enter(trainer, ReducibleSum.Steps[4].Entries);
    QCOMPARE(trainer.Button5Click(), TWindowRequest::Nothing);
    const QStringList step6 =
        With(step5, {"Label24", "Label27", "Edit20", "Edit21", "Edit22", "Button6"}, {"Button5"});
    QCOMPARE(Visible(trainer.Screen()), step6);
    QCOMPARE(trainer.Screen().Focused(), std::optional(Edit20));

    Enter(trainer, ReducibleSum.Steps[5].Entries);
    QCOMPARE(trainer.Button6Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(trainer.Screen()), With(step6, {}, {"Button6"}));
}

void TestTrainer::wholeNumberRoad() {
    TTrainer trainer = TrainerOn(WholeSum);
    QVERIFY(PassSteps(trainer, WholeSum, 3));
    const QStringList step4 = Visible(trainer.Screen());

    Enter(trainer, WholeSum.Steps[3].Entries);
    QCOMPARE(trainer.Button4Click(), TWindowRequest::Nothing);
    const QStringList step5 = With(step4, {"Label23", "Label29", "Edit19", "Button8"}, {"Button4"});
    QCOMPARE(Visible(trainer.Screen()), step5);

    Enter(trainer, WholeSum.Steps[4].Entries);
    QCOMPARE(trainer.Button8Click(), TWindowRequest::ShowForm4);
    QCOMPARE(Visible(trainer.Screen()), With(step5, {}, {"Button8"}));
}

Q_DECLARE_METATYPE(const TWorkedExample*)
Q_DECLARE_METATYPE(TChanges)

// A wrong answer shows the step's help window, or nothing, and changes nothing on the screen.
void TestTrainer::wrongAnswers_data() {
    QTest::addColumn<const TWorkedExample*>("example");
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<TWindowRequest>("request");
    const TWorkedExample* const Fractional = &FractionalSum;
    const TWorkedExample* const Reducing = &ReducibleSum;
    const TWorkedExample* const Whole = &WholeSum;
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
    QFETCH(const TWorkedExample*, example);
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(TWindowRequest, request);
    TTrainer trainer = TrainerOn(*example);
    QVERIFY(ReachStepWith(trainer, *example, step, changes));
    const TTrainerScreen before = trainer.Screen();
    QCOMPARE(trainer.Click(example->Steps[std::size_t(step - 1)].Button), request);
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
    TTrainer trainer = TrainerOn(FractionalSum);
    QVERIFY(ReachStepWith(trainer, FractionalSum, step, changes));
    trainer.Screen().LoseFocus(); // the pupil has just clicked the button
    TTrainerScreen expected = trainer.Screen();
    expected.Focus(focused);
    QCOMPARE(trainer.Click(FractionalSum.Steps[std::size_t(step - 1)].Button),
             TWindowRequest::MissingEntryMessage);
    QVERIFY(trainer.Screen() == expected);
}

// A failure leaves the whole model as it was before the click, focus included.
void TestTrainer::failures_data() {
    QTest::addColumn<const TWorkedExample*>("example");
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<QString>("text");
    const TWorkedExample* const Fractional = &FractionalSum;
    const TWorkedExample* const Reducing = &ReducibleSum;
    const TWorkedExample* const Whole = &WholeSum;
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
    QFETCH(const TWorkedExample*, example);
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(QString, text);
    CompareOutcome(*example, step, changes, text);
}

// The checks read their boxes in a fixed order and stop where the design stops: a box that is not
// read cannot fail. Each row spoils two boxes, and the outcome tells which one was read first.
void TestTrainer::readingOrder_data() {
    QTest::addColumn<const TWorkedExample*>("example");
    QTest::addColumn<int>("step");
    QTest::addColumn<TChanges>("changes");
    QTest::addColumn<QString>("outcome");
    const TWorkedExample* const Fractional = &FractionalSum;
    const TWorkedExample* const Reducing = &ReducibleSum;
    const auto unreadable = [](const char* text) {
        return QString("'%1' is not a valid integer value").arg(text);
    };
    // clang-format off
    QTest::newRow("2: a mismatch in Edit5 ends it before Edit6") << Fractional << 2 << TChanges{{Edit5, "13"}, {Edit6, "x"}} << "Form3";
    QTest::newRow("2: Edit6 is read after a right Edit5") << Fractional << 2 << TChanges{{Edit6, "x"}, {Edit9, "y"}} << unreadable("x");
    QTest::newRow("3: x1 before a1") << Fractional << 3 << TChanges{{Edit12, "x"}, {Edit7, "y"}} << unreadable("x");
    QTest::newRow("3: a1 before k1") << Fractional << 3 << TChanges{{Edit7, "y"}, {Edit9, "z"}} << unreadable("y");
    QTest::newRow("3: k1 before x2") << Fractional << 3 << TChanges{{Edit9, "z"}, {Edit13, "w"}} << unreadable("z");
    QTest::newRow("3: x2 before a2") << Fractional << 3 << TChanges{{Edit13, "w"}, {Edit8, "v"}} << unreadable("w");
    QTest::newRow("3: a2 before k2") << Fractional << 3 << TChanges{{Edit8, "v"}, {Edit10, "u"}} << unreadable("v");
    QTest::newRow("4: the division by Edit16 before Edit13 is read") << Fractional << 4 << TChanges{{Edit16, "0"}, {Edit13, "x"}} << "Division by zero";
    QTest::newRow("4: Edit13 before Edit12") << Fractional << 4 << TChanges{{Edit13, "x"}, {Edit12, "y"}} << unreadable("x");
    QTest::newRow("5: Edit19 is read before the guard on the remainder") << Fractional << 5 << TChanges{{Edit15, "36"}, {Edit19, "x"}} << unreadable("x");
    QTest::newRow("5: Edit17 is not read once the guard ends it") << Fractional << 5 << TChanges{{Edit15, "36"}, {Edit17, "x"}} << "nothing";
    QTest::newRow("5: Edit18 is not read once the guard ends it") << Fractional << 5 << TChanges{{Edit15, "36"}, {Edit18, "x"}} << "nothing";
    QTest::newRow("5: Edit17 before Edit18 past the guard") << Fractional << 5 << TChanges{{Edit17, "x"}, {Edit18, "y"}} << unreadable("x");
    QTest::newRow("6: a mismatch in Edit20 ends it before Edit21") << Reducing << 6 << TChanges{{Edit20, "9"}, {Edit21, "x"}} << "nothing";
    QTest::newRow("6: a mismatch in Edit21 ends it before Edit22") << Reducing << 6 << TChanges{{Edit21, "9"}, {Edit22, "x"}} << "nothing";
    QTest::newRow("6: Edit21 is read after a right Edit20") << Reducing << 6 << TChanges{{Edit21, "x"}, {Edit22, "y"}} << unreadable("x");
    // clang-format on
}

void TestTrainer::readingOrder() {
    QFETCH(const TWorkedExample*, example);
    QFETCH(int, step);
    QFETCH(TChanges, changes);
    QFETCH(QString, outcome);
    CompareOutcome(*example, step, changes, outcome);
}

void TestTrainer::laterStepsReadTheBoxesAgain() {
    // Step 2 works from the pupil's step-1 denominators as they stand at the click.
    TTrainer trainer = TrainerOn(FractionalSum);
    QVERIFY(ReachStepWith(trainer, FractionalSum, 2, {{Edit2, "6"}}));
    QCOMPARE(trainer.Button2Click(), TWindowRequest::ShowForm3);
    Enter(trainer, {{Edit9, "2"}});
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);

    // Step 5 with the right denominator, a reducible remainder and a wrong whole part still moves
    // on; step 6 then expects the reduction of what was entered.
    trainer = TrainerOn(ReducibleSum);
    QVERIFY(ReachStepWith(trainer, ReducibleSum, 5, {{Edit19, "7"}, {Edit17, "9"}}));
    QCOMPARE(trainer.Button5Click(), TWindowRequest::Nothing);
    QVERIFY(trainer.Screen().IsVisible(Button6));
    Enter(trainer, {{Edit20, "7"}, {Edit21, "3"}, {Edit22, "2"}});
    QCOMPARE(trainer.Button6Click(), TWindowRequest::ShowForm4);
}

void TestTrainer::entriesAreReadAsNumbers() {
    TTrainer trainer = TrainerOn(FractionalSum);
    QVERIFY(ReachStepWith(trainer, FractionalSum, 1,
                          {{Edit1, "007"}, {Edit2, "$3"}, {Edit3, " 5"}, {Edit4, "0x4"}}));
    QCOMPARE(trainer.Button1Click(), TWindowRequest::Nothing);
    QCOMPARE(trainer.Screen().Text(Edit7), "007"); // copied as typed
    Enter(trainer, {{Edit5, "012"}, {Edit6, "+12"}, {Edit9, "$4"}, {Edit10, "03"}});
    QCOMPARE(trainer.Button2Click(), TWindowRequest::Nothing);
    QCOMPARE(trainer.Screen().Text(Edit11), "+12");
}

void TestTrainer::newExerciseLeavesLaterStepButtons() {
    int draws = 0;
    TTrainer trainer([&] { return ++draws == 1 ? FractionalSum.Exercise : ReducibleSum.Exercise; });
    QVERIFY(PassSteps(trainer, FractionalSum, 2));
    trainer.NewExercise();
    QCOMPARE(trainer.Exercise(), ReducibleSum.Exercise);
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

// The worked examples are written out by hand; the solver works them out on its own. Where both
// agree, the tests that use either stand on the same ground.
void TestTrainer::workedExamplesAreTheSolversOwn_data() {
    QTest::addColumn<const TWorkedExample*>("example");
    for (const TWorkedExample* example : WorkedExamples)
        QTest::newRow(example->Name) << example;
}

void TestTrainer::workedExamplesAreTheSolversOwn() {
    QFETCH(const TWorkedExample*, example);
    QVERIFY(Solve(example->Exercise) == example->Steps);
    QCOMPARE(example->Copies.size(), example->Steps.size());
}

// Each step's row holds the boxes its entries fill, in the order the worked examples enter them, and
// the step's number; Button5 and Button8 both end the fifth step.
void TestTrainer::stepTableNamesEachStepsEntries() {
    QFETCH(const TWorkedExample*, example);
    for (std::size_t i = 0; i < example->Steps.size(); ++i) {
        const TSolutionStep& step = example->Steps[i];
        const TStepInfo* row = StepOf(step.Button);
        QVERIFY(row);
        QCOMPARE(row->Number, int(i) + 1);
        std::vector<TElement> entered;
        entered.reserve(step.Entries.size());
        for (const auto& [box, text] : step.Entries)
            entered.push_back(box);
        QVERIFY(std::ranges::equal(row->Boxes, entered));
    }
    QVERIFY(!StepOf(Edit1));
    QCOMPARE(Steps().size(), std::size_t(7));
}

// The error box shows a failure's text with a full stop after a letter or a digit.
void TestTrainer::errorBoxText_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ends in a letter") << "Division by zero"
                                      << "Division by zero.";
    QTest::newRow("ends in a digit") << "abc1"
                                     << "abc1.";
    QTest::newRow("ends in a quote, which sorts before") << "'x'"
                                                         << "'x'";
    QTest::newRow("ends in a full stop") << "Done."
                                         << "Done.";
    QTest::newRow("ends in a Cyrillic letter") << "текст"
                                               << "текст.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTrainer::errorBoxText() {
    QFETCH(QString, failure);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorBoxText(failure.toStdString())), shown);
}

QTEST_APPLESS_MAIN(TestTrainer)
#include "tst_trainer.moc"
