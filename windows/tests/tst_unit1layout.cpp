#include "Design.h"
#include "WindowTesting.h"

#include <QFontInfo>
#include <QLabel>

#include <span>
#include <vector>

using enum TElement;

Q_DECLARE_METATYPE(TExercise)

namespace {

// Where a control shows something: a label its text's ink, anything else all of it. A number label's
// coloured ground may pass under a sign label beside it, which is painted over it.
QRect Ink(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->text().isEmpty())
        return control->geometry();
    const QFontMetrics metrics(label->font());
    const int baseline = (label->height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.tightBoundingRect(label->text()).translated(label->pos() + QPoint(0, baseline));
}

} // namespace

class TestUnit1Layout : public QObject {
    Q_OBJECT
private slots:
    void substituteFontIsInstalled();
    void visibleControlsDoNotOverlap_data();
    void visibleControlsDoNotOverlap();
};

void TestUnit1Layout::substituteFontIsInstalled() {
    QCOMPARE(QFontInfo(Look::Font(11, true)).family(), "Liberation Sans");
}

void TestUnit1Layout::visibleControlsDoNotOverlap_data() {
    QTest::addColumn<TExercise>("exercise");
    // The stage a pupil can see: the steps of the solution passed.
    QTest::addColumn<int>("steps");
    QTest::newRow("start") << FractionalSum.Exercise << 0;
    QTest::newRow("step 4") << FractionalSum.Exercise << 3;
    QTest::newRow("step 5, fractional") << FractionalSum.Exercise << 4;
    QTest::newRow("step 6, with the largest numbers") << ReducibleSum.Exercise << 5;
    QTest::newRow("step 5, whole-number sum") << WholeSum.Exercise << 4;
    // Two-digit denominators (10 to 15) reach the sign after them by two pixels: the design's places
    // leave room for one digit only.
    QTest::newRow("largest one-digit denominators") << TExercise{5, 5, 9, 5, 5, 8} << 0;
}

void TestUnit1Layout::visibleControlsDoNotOverlap() {
    QFETCH(TExercise, exercise);
    QFETCH(int, steps);
    TTrainerWindow window([&] { return exercise; });
    const TForm1& form = window.Form;
    const std::vector<TSolutionStep> solution = Solve(exercise);
    for (const TSolutionStep& step : std::span(solution).first(std::size_t(steps))) {
        for (const auto& [box, text] : step.Entries)
            static_cast<QLineEdit*>(form.Control(box))->setText(QString::fromStdString(text));
        window.Presenter.StepClick(step.Button);
    }
    QCOMPARE(window.Calls.size(), std::size_t(0));
    window.Form.show();

    QList<QWidget*> visible;
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (form.Control(place.Element)->isVisible())
            visible << form.Control(place.Element);
    for (qsizetype i = 0; i < visible.size(); ++i)
        for (qsizetype j = i + 1; j < visible.size(); ++j)
            if (Ink(visible[i]).intersects(Ink(visible[j])))
                QFAIL(qPrintable(QString("%1 %2 overlaps %3 %4")
                                     .arg(visible[i]->objectName())
                                     .arg(QDebug::toString(Ink(visible[i])))
                                     .arg(visible[j]->objectName())
                                     .arg(QDebug::toString(Ink(visible[j])))));
}

QTEST_MAIN(TestUnit1Layout)
#include "tst_unit1layout.moc"
