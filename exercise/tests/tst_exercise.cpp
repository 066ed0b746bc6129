/*
 * Checks the 32-bit arithmetic helpers at ordinary values and at the ends of their range, then the
 * drawing of exercises. TScript stands in for the random source, so a draw can be replayed exactly
 * and its reads counted. One test uses this to walk through every sequence a draw can read; the
 * last runs the default source, where only the invariants can be checked.
 */
#include "Arithmetic.h"
#include "Exercise.h"
#include "Failure.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A random source that plays back a script and counts what was drawn.
struct TScript {
    std::vector<std::int32_t> Values;
    // Number of reads so far. It may exceed the size of Values, because reads past the end count
    // too.
    std::size_t Used = 0;
    TRandom Source() {
        // The lambda points to this object, so the script must outlive the source and stay in
        // place. Past the end it yields 0 and still counts, which tells
        // everyDrawKeepsTheInvariants how many values a draw wanted.
        return [this] { return Used < Values.size() ? Values[Used++] : (++Used, 0); };
    }
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row.
class TestExercise : public QObject {
    Q_OBJECT
private slots:
    void gcd_data();
    void gcd();
    void lcm_data();
    void lcm();
    void wrappingArithmetic();
    void division_data();
    void division();
    void failingDivision_data();
    void failingDivision();
    void scriptedDraw_data();
    void scriptedDraw();
    void everyDrawKeepsTheInvariants();
    void clockSeededDrawKeepsTheInvariants();
};

void TestExercise::gcd_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("4 and 6") << 4 << 6 << 2;
    QTest::newRow("7 and 12, coprime") << 7 << 12 << 1;
    QTest::newRow("5 and 5, equal") << 5 << 5 << 5;
    QTest::newRow("1 and 9") << 1 << 9 << 1;
    QTest::newRow("larger first") << 90 << 210 << 30;
    QTest::newRow("one divides the other") << 12 << 36 << 12;
    // The operands that freeze a subtraction loop for seconds.
    QTest::newRow("largest and 1") << Max << 1 << 1;
    QTest::newRow("largest and 2") << Max << 2 << 1;
    QTest::newRow("largest twice") << Max << Max << Max;
    QTest::newRow("powers of two") << (1 << 30) << (1 << 12) << (1 << 12);
}

void TestExercise::gcd() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(Gcd(a, b), expected);
    QCOMPARE(Gcd(b, a), expected);
}

void TestExercise::lcm_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 and 4") << 3 << 4 << 12;
    QTest::newRow("4 and 6") << 4 << 6 << 12;
    QTest::newRow("2 and 10") << 2 << 10 << 10;
    QTest::newRow("equal") << 7 << 7 << 7;
    // The product wraps in 32 bits before the division: 65536 * 65537 = 2^32 + 65536.
    QTest::newRow("wrapping product") << 65536 << 65537 << 65536;
    // 65536 * 196608 = 3 * 2^32, whose low 32 bits are all zero, so dividing by the gcd gives 0.
    QTest::newRow("product wraps to zero") << 65536 << 65536 * 3 << 0;
}

void TestExercise::lcm() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(Lcm(a, b), expected);
}

void TestExercise::wrappingArithmetic() {
    QCOMPARE(WrapAdd(Max, 1), Min);
    QCOMPARE(WrapAdd(Min, -1), Max);
    QCOMPARE(WrapAdd(28, 15), 43);
    QCOMPARE(WrapMul(Max, 2), -2);
    QCOMPARE(WrapMul(Min, -1), Min);
    QCOMPARE(WrapMul(65536, 65536), 0);
    QCOMPARE(WrapMul(-7, 4), -28);
}

void TestExercise::division_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");
    QTest::newRow("43 by 12") << 43 << 12 << 3 << 7;
    QTest::newRow("exact") << 12 << 4 << 3 << 0;
    // 12 * -3 - 7 = -43: quotient * divisor + remainder must give the dividend back.
    QTest::newRow("negative dividend truncates toward zero") << -43 << 12 << -3 << -7;
    QTest::newRow("negative divisor, remainder keeps the dividend's sign") << 43 << -12 << -3 << 7;
    QTest::newRow("both negative") << -43 << -12 << 3 << -7;
    QTest::newRow("smallest by 1") << Min << 1 << Min << 0;
    QTest::newRow("smallest by largest") << Min << Max << -1 << -1;
}

void TestExercise::division() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, quotient);
    QFETCH(int, remainder);
    QCOMPARE(Div(a, b), quotient);
    QCOMPARE(Mod(a, b), remainder);
}

void TestExercise::failingDivision_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("text");
    QTest::newRow("by zero") << 5 << 0 << "Division by zero";
    QTest::newRow("zero by zero") << 0 << 0 << "Division by zero";
    // The quotient would be 2^31, one above Max. Mod must report the same failure, although the
    // remainder would be 0.
    QTest::newRow("smallest by -1 overflows") << Min << -1 << "Integer overflow";
}

void TestExercise::failingDivision() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, text);
    for (auto operation : {&Div, &Mod}) {
        try {
            operation(a, b);
            // QFAIL ends the test, so a call that returns normally cannot pass unnoticed.
            QFAIL("no failure");
        } catch (const TFailure& failure) {
            QCOMPARE(QString::fromStdString(failure.Text()), text);
        }
    }
}

void TestExercise::scriptedDraw_data() {
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QList<int>>("exercise");
    // Whole1 Num1 Den1 [fix-up] Whole2 Num2 Den2 [fix-ups]; every value is R() + 1.
    QTest::newRow("no fix-up") << QList<int>{1, 0, 2, 0, 0, 3} << 6 << QList<int>{2, 1, 3, 1, 1, 4};
    QTest::newRow("first fraction exchanged")
        << QList<int>{0, 3, 1, 0, 0, 4} << 6 << QList<int>{1, 2, 4, 1, 1, 5};
    // 3/3 is not a proper fraction, so one more value is read: 0 makes the denominator 3 + 0 + 1 =
    // 4.
    QTest::newRow("equal 3 and 3, smallest fix-up")
        << QList<int>{0, 2, 2, 0, 0, 1, 2} << 7 << QList<int>{1, 3, 4, 1, 2, 3};
    QTest::newRow("equal 3 and 3, largest fix-up")
        << QList<int>{0, 2, 2, 4, 0, 1, 2} << 7 << QList<int>{1, 3, 8, 1, 2, 3};
    QTest::newRow("second exchanged to 2/4, kept unreduced")
        << QList<int>{0, 0, 2, 0, 3, 1} << 6 << QList<int>{1, 1, 3, 1, 2, 4};
    QTest::newRow("second equal, fixed up from its numerator")
        << QList<int>{0, 0, 1, 0, 4, 4, 4} << 7 << QList<int>{1, 1, 2, 1, 5, 10};
    // Both denominators come out as 4, so the last value read moves the second to 4 + 2 + 1 = 7.
    QTest::newRow("equal denominators")
        << QList<int>{0, 0, 3, 0, 1, 3, 2} << 7 << QList<int>{1, 1, 4, 1, 2, 7};
    // 5/5 fixed up to 5/10, then 5/10 against a first denominator of 10: the largest Den2.
    QTest::newRow("every fix-up, largest values")
        << QList<int>{4, 4, 4, 4, 4, 4, 4, 4, 4} << 9 << QList<int>{5, 5, 10, 5, 5, 15};
}

void TestExercise::scriptedDraw() {
    QFETCH(QList<int>, script);
    QFETCH(int, drawn);
    QFETCH(QList<int>, exercise);
    TScript source{std::vector<std::int32_t>(script.begin(), script.end())};
    const TExercise e = DrawExercise(source.Source());
    // The count shows that a fix-up reads one more value and an exchange reads none.
    QCOMPARE(int(source.Used), drawn);
    QCOMPARE((QList<int>{e.Whole1, e.Num1, e.Den1, e.Whole2, e.Num2, e.Den2}), exercise);
}

namespace {

bool KeepsInvariants(const TExercise& e) {
    // The upper limits follow from the fix-ups: a numerator of 5 raises Den1 to at most 10, and a
    // Den2 equal to that rises to at most 15.
    return 1 <= e.Whole1 && e.Whole1 <= 5 && 1 <= e.Whole2 && e.Whole2 <= 5 && 1 <= e.Num1 &&
           e.Num1 < e.Den1 && e.Den1 <= 10 && 1 <= e.Num2 && e.Num2 < e.Den2 && e.Den2 <= 15 &&
           e.Den1 != e.Den2 && e.Num1 <= 5 && e.Num2 <= 5;
}

} // namespace

// A draw reads at most nine values of 0 to 4, so every possible sequence can be played back:
// walk them like an odometer over the values each draw actually read.
void TestExercise::everyDrawKeepsTheInvariants() {
    TScript source;
    int draws = 0;
    std::int32_t largestDen1 = 0, largestDen2 = 0;
    while (true) {
        // Rewinds the script but keeps its values, so the draw replays the prefix left by the last
        // pass.
        source.Used = 0;
        const TExercise e = DrawExercise(source.Source());
        ++draws;
        if (!KeepsInvariants(e))
            QFAIL(qPrintable(QString("draw %1: %2 %3/%4 + %5 %6/%7")
                                 .arg(draws)
                                 .arg(e.Whole1)
                                 .arg(e.Num1)
                                 .arg(e.Den1)
                                 .arg(e.Whole2)
                                 .arg(e.Num2)
                                 .arg(e.Den2)));
        largestDen1 = std::max(largestDen1, e.Den1);
        largestDen2 = std::max(largestDen2, e.Den2);
        // Fits the script to what this draw read: values it did not reach are cut off, and reads
        // past the end become the zeros they returned.
        source.Values.resize(source.Used);
        // A trailing 4 has no successor, so it is dropped and the value before it goes up: 1, 4, 4
        // at the end becomes 2, and the next draw reads zeros after it.
        while (!source.Values.empty() && source.Values.back() == 4)
            source.Values.pop_back();
        if (source.Values.empty())
            break;
        ++source.Values.back();
    }
    // Six reads of five values give 15625 sequences; draws with fix-ups read more, so the count
    // must be higher.
    QVERIFY(draws > 5 * 5 * 5 * 5 * 5 * 5);
    // The limits must be reached, not just respected, which shows that the walk gets to the
    // extreme sequences.
    QCOMPARE(largestDen1, 10);
    QCOMPARE(largestDen2, 15);
}

void TestExercise::clockSeededDrawKeepsTheInvariants() {
    for (int i = 0; i < 1000; ++i)
        QVERIFY(KeepsInvariants(DrawExercise()));
}

QTEST_APPLESS_MAIN(TestExercise)
#include "tst_exercise.moc"
