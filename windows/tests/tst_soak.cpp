// Drives the real program, all six windows, with a long run of random pupil actions, headless.
// TRAINER_SOAK_EVENTS sets how many (a few thousand by default); TRAINER_SOAK_SEED the sequence.

#include "Application.h"
#include "BoxAnswerer.h"
#include "Solver.h"
#include "Unit1.h"
#include "Unit4.h"
#include "WindowTesting.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using enum TElement;

namespace {

int Setting(const char* name, int byDefault) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : byDefault;
}

// The only texts an error box may carry: the failures of the checks.
bool AllowedError(const QString& text) {
    static const QRegularExpression allowed(
        "\\A('.*' is not a valid integer value|Division by zero|Integer overflow|"
        "Cannot focus a disabled or invisible window)\\.\\z",
        QRegularExpression::DotMatchesEverythingOption);
    return allowed.match(text).hasMatch();
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomPupil();

private:
    void Act();
    void TypeKey(QLineEdit* box);
    void Paste(QLineEdit* box);
    void SolveStep();
    void CheckConsistent();
    QList<QWidget*> VisibleControls(TElementKind kind) const;
    QString RandomText();

    std::unique_ptr<TTrainerApplication> windows;
    QRandomGenerator random;
    int events = 0;
};

void TestSoak::randomPupil() {
    random.seed(quint32(Setting("TRAINER_SOAK_SEED", 2026)));
    const int count = Setting("TRAINER_SOAK_EVENTS", 3000);
    TBoxAnswerer answerer(TBoxAnswerer::TEveryBox{{Qt::Key_Return, Qt::Key_Escape}});
    windows = std::make_unique<TTrainerApplication>("trainer");
    QSignalSpy finished(windows.get(), &TTrainerApplication::Finished);
    QSignalSpy newExercises(windows->Form4(), &TForm4::Button1Click);
    windows->Start();
    ShowActive(*windows->Form1());

    for (events = 0; events < count; ++events) {
        Act();
        CheckConsistent();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(finished.size(), 0);
    for (const QString& message : std::as_const(answerer.Messages))
        QCOMPARE(message, "Не всі дані введені");
    for (const QString& error : std::as_const(answerer.Errors))
        QVERIFY2(AllowedError(error), qPrintable(error.left(200)));
    qInfo("%d events; %lld message boxes and %lld error boxes answered; %lld exercises finished and renewed",
          count, qlonglong(answerer.Messages.size()), qlonglong(answerer.Errors.size()),
          qlonglong(newExercises.size()));

    QVERIFY(TriggerMenuItem(*windows->Form1(), "N3")); // "Вихід"
    QCOMPARE(finished.size(), 1);
    windows.reset();
}

QList<QWidget*> TestSoak::VisibleControls(TElementKind kind) const {
    QList<QWidget*> controls;
    for (const TElementInfo& info : Elements())
        if (info.Kind == kind && windows->Form1()->Control(info.Element)->isVisible())
            controls << windows->Form1()->Control(info.Element);
    return controls;
}

QString TestSoak::RandomText() {
    static const QStringList samples = {"",   " ",          "12",          "-7",  "$FF", "0x1F",
                                        "3 ", "2147483648", "-2147483648", "сім", "1.5", "\t4",
                                        "0",  "00012",      "$FFFFFFFF",   "+5",  "x",   "99999999999"};
    if (random.bounded(4) == 0) {
        QString text;
        for (int i = random.bounded(12); i > 0; --i)
            text += QChar(char16_t(random.bounded(1, 0x500)));
        return text;
    }
    return samples[random.bounded(samples.size())];
}

void TestSoak::TypeKey(QLineEdit* box) {
    struct TKey {
        Qt::Key Key;
        const char* Text;
    };
    static const TKey keys[] = {
        {Qt::Key_0, "0"},          {Qt::Key_1, "1"},         {Qt::Key_5, "5"},      {Qt::Key_9, "9"},
        {Qt::Key_A, "a"},          {Qt::Key_Minus, "-"},     {Qt::Key_Space, " "},  {Qt::Key_Return, "\r"},
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Left, ""},    {Qt::Key_Home, ""},
        {Qt::Key_V, "\x16"},       {Qt::Key_Tab, "\t"},      {Qt::Key_Backtab, ""}, {Qt::Key_Escape, "\x1b"}};
    const TKey& key = keys[random.bounded(int(std::size(keys)))];
    QTest::mouseClick(box, Qt::LeftButton); // keys go to the box that holds the focus
    const Qt::KeyboardModifiers modifiers = key.Key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Press, box, key.Key, QString::fromLatin1(key.Text), modifiers);
    QTest::sendKeyEvent(QTest::Release, box, key.Key, QString::fromLatin1(key.Text), modifiers);
}

void TestSoak::Paste(QLineEdit* box) {
    QApplication::clipboard()->setText(RandomText());
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

// The right entries of every step up to the one at hand, and a click on its button, so that the run
// gets far in spite of what was pasted before.
void TestSoak::SolveStep() {
    TForm1& form = *windows->Form1();
    std::vector<std::pair<TElement, std::string>> entries;
    for (const TSolutionStep& step : Solve(windows->Presenter().Trainer().Exercise())) {
        entries.insert(entries.end(), step.Entries.begin(), step.Entries.end());
        if (!form.Control(step.Button)->isVisible())
            continue;
        for (const auto& [box, text] : entries)
            static_cast<QLineEdit*>(form.Control(box))->setText(QString::fromStdString(text));
        QTest::mouseClick(form.Control(step.Button), Qt::LeftButton);
        return;
    }
}

void TestSoak::Act() {
    TForm1& form = *windows->Form1();
    // A click into the main window makes it the active one; offscreen there is no window manager to.
    if (QApplication::activeWindow() != &form && random.bounded(4) != 0) {
        form.activateWindow();
        QCoreApplication::processEvents();
    }
    const QList<QWidget*> boxes = VisibleControls(TElementKind::EntryBox);
    const QList<QWidget*> buttons = VisibleControls(TElementKind::StepButton);
    const auto pick = [&](const QList<QWidget*>& list) { return list[random.bounded(list.size())]; };
    switch (random.bounded(12)) {
    case 0:
    case 1:
    case 2: TypeKey(static_cast<QLineEdit*>(pick(boxes))); break;
    case 3: Paste(static_cast<QLineEdit*>(pick(boxes))); break;
    case 4: {
        // The pupil clicks a box, selects its text with Shift+End from its start and deletes it.
        QWidget* box = pick(boxes);
        QTest::mouseClick(box, Qt::LeftButton);
        if (random.bounded(2)) {
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(box, Qt::Key_Delete);
        }
        break;
    }
    case 5:
        if (!buttons.isEmpty())
            QTest::mouseClick(pick(buttons), Qt::LeftButton);
        break;
    case 6:
    case 7: SolveStep(); break;
    case 8: QVERIFY(TriggerMenuItem(form, random.bounded(2) ? "N1" : "N2")); break;
    case 9:
        if (windows->Form4()->isVisible())
            QTest::mouseClick(windows->Form4()->YesButton(), Qt::LeftButton);
        else if (buttons.isEmpty())
            // The congratulation was closed by its close box: nothing but the menu is left on the
            // finished exercise, so the run brings the dialog back to go on.
            windows->ShowSecondary(Design::TSecondary::Form4);
        else
            SolveStep();
        break;
    case 10: {
        const auto which = Design::TSecondary(random.bounded(5));
        windows->Secondary(which)->close();
        break;
    }
    default:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab);
        break;
    }
}

// The controls show the model, and the model keeps its own rules.
void TestSoak::CheckConsistent() {
    TForm1& form = *windows->Form1();
    QVERIFY2(form.isVisible(), qPrintable(QString("event %1").arg(events)));
    const TTrainerScreen& screen = windows->Presenter().Trainer().Screen();
    for (const TElementInfo& info : Elements()) {
        QWidget* control = form.Control(info.Element);
        QVERIFY2(control->isVisibleTo(&form) == screen.IsVisible(info.Element),
                 qPrintable(QString("event %1: %2").arg(events).arg(control->objectName())));
        if (auto* box = qobject_cast<QLineEdit*>(control))
            QVERIFY2(box->text().toStdString() == screen.Text(info.Element),
                     qPrintable(QString("event %1: %2").arg(events).arg(control->objectName())));
    }
    if (const auto focused = screen.Focused())
        QVERIFY(screen.IsVisible(*focused));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
