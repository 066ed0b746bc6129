/*
 * Cross-checks the constant design tables against the element list and against each other, with no
 * window built. Each test walks a table through its Design accessor and keeps its own tally or
 * set, so the tests share no state and can run in any order. A failed comparison ends its test at
 * the first bad row.
 */
#include "Design.h"

#include <QTest>

#include <set>
#include <string_view>

using namespace Design;

// The design tables both front ends build their windows from.
class TestDesign : public QObject {
    Q_OBJECT
private slots:
    void everyElementOnce();
    void accessibleTextsWhereAPupilNeedsThem();
    void secondaryWindowsInCreationOrder();
    void controlNamesUniqueInEachWindow();
};

void TestDesign::everyElementOnce() {
    std::array<int, ElementCount> seen{};
    for (const TControlPlace& place : Form1Layout())
        ++seen[static_cast<std::size_t>(place.Element)];
    // Going by the element list also catches an element with no place at all, whose count stays 0;
    // a second place gives 2.
    for (const TElementInfo& info : Elements())
        QCOMPARE(seen[static_cast<std::size_t>(info.Element)], 1);
}

// A screen reader names every box and step button, and describes every number label.
void TestDesign::accessibleTextsWhereAPupilNeedsThem() {
    std::set<std::string_view> names;
    for (const TControlPlace& place : Form1Layout()) {
        const TElementKind kind = Info(place.Element).Kind;
        const bool needed = kind == TElementKind::EntryBox || kind == TElementKind::StepButton ||
                            kind == TElementKind::NumberLabel;
        // Fails both ways: on a box without a text and on a sign or prompt that has one.
        QCOMPARE(!place.Accessible.empty(), needed);
        if (needed)
            QVERIFY2(names.insert(place.Accessible).second, Info(place.Element).Name.data());
    }
}

void TestDesign::secondaryWindowsInCreationOrder() {
    const char* expected[] = {"Form2", "Form3", "Form4", "Form5", "Form6"};
    // WindowDesign indexes its table by the enum's value, so a row out of order shows here: Form4
    // is 2 and must reach the third row.
    for (std::size_t i = 0; i < SecondaryWindows.size(); ++i)
        QCOMPARE(WindowDesign(SecondaryWindows[i]).Name, std::string_view(expected[i]));
}

void TestDesign::controlNamesUniqueInEachWindow() {
    for (TSecondary window : SecondaryWindows) {
        const TWindowDesign& design = WindowDesign(window);
        // Fresh for each window, since Label1 recurs across windows, but shared by all four kinds
        // of control within one.
        std::set<std::string_view> names;
        for (const TLabelRow& row : design.Labels)
            QVERIFY(names.insert(row.Name).second);
        for (const TBlock& bar : design.Bars)
            QVERIFY(names.insert(bar.Name).second);
        for (const TButtonRow& button : design.Buttons)
            QVERIFY(names.insert(button.Name).second);
        if (design.Picture)
            QVERIFY(names.insert(design.Picture->Name).second);
    }
}

QTEST_APPLESS_MAIN(TestDesign)
#include "tst_design.moc"
