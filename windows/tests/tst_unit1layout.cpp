#include "Unit1Layout.h"
#include "WindowTesting.h"

#include <QFontInfo>
#include <QLabel>

#include <memory>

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
    void everyElementOnce();
    void substituteFontIsInstalled();
    void visibleControlsDoNotOverlap_data();
    void visibleControlsDoNotOverlap();
};

void TestUnit1Layout::everyElementOnce() {
    std::array<int, ElementCount> seen{};
    for (const TControlPlace& place : Form1Layout())
        ++seen[static_cast<std::size_t>(place.Element)];
    for (const TElementInfo& info : Elements())
        QCOMPARE(seen[static_cast<std::size_t>(info.Element)], 1);
}

void TestUnit1Layout::substituteFontIsInstalled() {
    QCOMPARE(QFontInfo(Look::Font(11, true)).family(), "Liberation Sans");
}

void TestUnit1Layout::visibleControlsDoNotOverlap_data() {
    QTest::addColumn<TExercise>("exercise");
    // The stage a pupil can see, reached by typing "box=text" and pressing the buttons named.
    QTest::addColumn<QStringList>("entries");
    const TExercise fractional{2, 1, 3, 1, 1, 4};
    const TExercise reducible{1, 1, 2, 1, 1, 6};
    const TExercise whole{1, 1, 2, 1, 2, 4};
    QTest::newRow("start") << fractional << QStringList{};
    const QStringList toStep4 = {"Edit1=7",   "Edit2=3",   "Edit3=5", "Edit4=4",  "Button1",
                                 "Edit5=12",  "Edit6=12",  "Edit9=4", "Edit10=3", "Button2",
                                 "Edit12=28", "Edit13=15", "Button3"};
    QTest::newRow("step 4") << fractional << toStep4;
    QTest::newRow("step 5, fractional") << fractional << toStep4 + QStringList{"Edit15=43", "Button4"};
    QTest::newRow("step 6, with the largest numbers")
        << reducible
        << QStringList{"Edit1=3", "Edit2=2",  "Edit3=7",  "Edit4=6",  "Button1",  "Edit5=6", "Edit6=6",
                       "Edit9=3", "Edit10=1", "Button2",  "Edit12=9", "Edit13=7", "Button3", "Edit15=16",
                       "Button4", "Edit19=2", "Edit17=4", "Edit18=6", "Button5"};
    QTest::newRow("step 5, whole-number sum")
        << whole << QStringList{"Edit1=3",  "Edit2=2",  "Edit3=6", "Edit4=4",   "Button1",
                                "Edit5=4",  "Edit6=4",  "Edit9=2", "Edit10=1",  "Button2",
                                "Edit12=6", "Edit13=6", "Button3", "Edit15=12", "Button4"};
    // Two-digit denominators (10 to 15) reach the sign after them by two pixels: the design's places
    // leave room for one digit only.
    QTest::newRow("largest one-digit denominators") << TExercise{5, 5, 9, 5, 5, 8} << QStringList{};
}

void TestUnit1Layout::visibleControlsDoNotOverlap() {
    QFETCH(TExercise, exercise);
    QFETCH(QStringList, entries);
    TRecordingHost host;
    TForm1 form(host, [&] { return exercise; });
    TTrainer& trainer = form.Trainer();
    for (const QString& entry : entries) {
        const QStringList parts = entry.split('=');
        const TElement element = *ElementNamed(parts[0].toStdString());
        if (parts.size() == 2)
            trainer.Screen().SetText(element, parts[1].toStdString());
        else
            QCOMPARE(trainer.Click(element), TWindowRequest::Nothing);
    }
    form.Present();
    form.show();

    QList<QWidget*> visible;
    for (const TControlPlace& place : Form1Layout())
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
