// The windows on a real X display under a window manager (openbox), on the screens pupils have: the
// CMake file runs this under under-x11.sh at several sizes and scale factors.

#include "Application.h"
#include "Look.h"
#include "SecondaryWindow.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// A property of a window as xprop reads it, "NAME(TYPE) = value".
// What a program printed.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Property(const QWidget& window, const char* name) {
    return Run("xprop", {"-id", QString::number(window.winId()), name}).trimmed();
}

bool OnTaskBar(const QWidget& window) {
    return !Property(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR");
}

void Wmctrl(const QWidget& window, const QString& action) {
    QProcess::execute("wmctrl", {"-i", "-r", QString::number(window.winId()), "-b", action});
}

// Where the window manager framed the window has settled once the frame has a size.
bool Framed(const QWidget& window) {
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); });
}

// At a fractional scale, logical pixels are rounded to the screen's: a pixel either way.
bool Scaled() {
    return qGuiApp->devicePixelRatio() != 1.0;
}

// Numbers of a tool's output, by the label before them ("Width: 1255").
int Number(const QString& output, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) + R"(:?\s*=?\s*(-?\d+))");
    return pattern.match(output).captured(1).toInt();
}

// The window's outer frame in the screen's own pixels: its client area as xwininfo gives it, and the
// borders the window manager drew round it.
QRect DeviceFrame(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QString client = Run("xwininfo", {"-id", id});
    const QStringList extents =
        Property(window, "_NET_FRAME_EXTENTS").section('=', 1).split(',', Qt::SkipEmptyParts);
    if (extents.size() != 4)
        return {};
    const int left = extents[0].toInt(), right = extents[1].toInt();
    const int top = extents[2].toInt(), bottom = extents[3].toInt();
    return QRect(Number(client, "Absolute upper-left X") - left,
                 Number(client, "Absolute upper-left Y") - top, Number(client, "Width") + left + right,
                 Number(client, "Height") + top + bottom);
}

// The area the window manager leaves to windows, in the screen's own pixels.
QRect DeviceWorkArea() {
    const QStringList area = Run("xprop", {"-root", "_NET_WORKAREA"}).section('=', 1).split(',');
    return area.size() >= 4 ? QRect(area[0].toInt(), area[1].toInt(), area[2].toInt(), area[3].toInt())
                            : QRect();
}

// What the X server shows of a part of a window, in the screen's own pixels.
QImage Shown(const QWidget& window, const QRect& part) {
    return window.screen()
        ->grabWindow(window.winId(), part.x(), part.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pointer and the keyboard as a pupil works them, through the X server; points in logical pixels.
void Xdotool(const QStringList& arguments) {
    QProcess::execute("xdotool", arguments);
}

QStringList PointerTo(const QWidget& widget, const QPoint& at) {
    const QPoint device = (QPointF(widget.mapToGlobal(at)) * widget.devicePixelRatio()).toPoint();
    return {"mousemove", "--sync", QString::number(device.x()), QString::number(device.y())};
}

// What the window manager made of a message or error box.
struct TBoxSeen {
    bool Framed = false; // shown, framed, and its title bar drawn
    QString Type, TransientFor, Actions;
    QStringList Extents;      // left, right, top, bottom
    int WhiteInTitleBar = -1; // the title's white letters, and whatever else of the bar is white
};

// Shows the box with the text over the trainer window, reads its frame once the window manager has
// framed it, and answers it.
TBoxSeen SeeBox(TTrainerApplication& windows, const QString& text, bool error) {
    TBoxSeen seen;
    bool answered = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer.stop();
        // Framed once the frame the X server has stays put: the box is placed in two steps, first by
        // Qt and then by the window manager.
        QRect frame;
        seen.Framed = QTest::qWaitForWindowExposed(box) && QTest::qWaitFor([&] {
                          const QRect now = DeviceFrame(*box);
                          const bool settled =
                              now.isValid() && now == frame && Property(*box, "WM_STATE").contains("Normal");
                          frame = now;
                          return settled;
                      });
        seen.Type = Property(*box, "_NET_WM_WINDOW_TYPE");
        seen.TransientFor = Property(*box, "WM_TRANSIENT_FOR").section('#', 1).trimmed();
        seen.Actions = Property(*box, "_NET_WM_ALLOWED_ACTIONS");
        seen.Extents = Property(*box, "_NET_FRAME_EXTENTS").section('=', 1).split(',', Qt::SkipEmptyParts);
        // The title bar in the screen's own pixels, once drawn: read until two readings agree.
        const QRect bar(frame.topLeft(), QSize(frame.width(), seen.Extents.value(2).toInt()));
        QImage shown;
        seen.Framed = seen.Framed && QTest::qWaitFor([&] {
                          const QImage now = box->screen()->grabWindow(0).toImage().copy(bar).convertToFormat(
                              QImage::Format_RGB32);
                          const bool same = now == shown;
                          shown = now;
                          return same;
                      });
        seen.WhiteInTitleBar = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                seen.WhiteInTitleBar += shown.pixel(x, y) == qRgb(255, 255, 255);
        QTest::keyClick(box, Qt::Key_Return);
        answered = true;
    });
    timer.start();
    if (error)
        windows.ShowError(text.toStdString());
    else
        windows.ShowMessage(text.toStdString());
    [[maybe_unused]] const bool done = QTest::qWaitFor([&] { return answered; }, 60000);
    return seen;
}

bool Near(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowsAtTheirPlaces_data();
    void windowsAtTheirPlaces();
    void congratulationHasABlankTitle();
    void minimisedWindowHasATaskBarButton();
    void maximiseAndRestoreKeepTheSize();
    void keyboardHighlightsTheMenuItem();
    void boxShowsItsWholeTitle_data();
    void boxShowsItsWholeTitle();

private:
    std::unique_ptr<TTrainerApplication> windows;
};

void TestX11::init() {
    windows = std::make_unique<TTrainerApplication>("trainer");
    windows->Start();
    QVERIFY(QTest::qWaitForWindowExposed(windows->Form1()));
    QVERIFY(Framed(*windows->Form1()));
}

void TestX11::cleanup() {
    windows.reset();
}

void TestX11::windowsAtTheirPlaces_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("Form1") << "Form1" << QRect(203, 176, 1004, 365);
    QTest::newRow("Form2") << "Form2" << QRect(253, 216, 564, 299);
    QTest::newRow("Form3") << "Form3" << QRect(287, 214, 477, 264);
    QTest::newRow("Form4") << "Form4" << QRect(292, 215, 478, 280);
    QTest::newRow("Form5") << "Form5" << QRect(299, 234, 473, 244);
    QTest::newRow("Form6") << "Form6" << QRect(277, 222, 557, 271);
}

// Where the design fits the screen's available area, exactly there; elsewhere moved the least onto it,
// and no larger than it.
void TestX11::windowsAtTheirPlaces() {
    QFETCH(QString, window);
    QFETCH(QRect, designed);
    QWidget* shown = windows->Form1();
    for (Design::TSecondary which : Design::SecondaryWindows)
        if (window == WindowName(which)) {
            windows->ShowSecondary(which);
            shown = windows->Secondary(which);
        }
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(Framed(*shown));
    const QRect available = shown->screen()->availableGeometry();
    const QRect expected = Look::FittedFrame(designed, available);
    QTRY_VERIFY2(Near(shown->frameGeometry(), expected),
                 qPrintable(QDebug::toString(shown->frameGeometry()) + " on " + QDebug::toString(available)));
    if (available.contains(designed) && !Scaled())
        QCOMPARE(shown->frameGeometry(), designed);

    // In the screen's own pixels the frame lies wholly on the work area, its far edges near where the
    // fit puts them: at most a pixel short, or a pixel beyond where that is still on the area.
    const qreal ratio = shown->devicePixelRatio();
    const QRect fitted = Look::FittedFrame(designed, Look::AvailableArea(*shown->screen()));
    const QRect work = DeviceWorkArea();
    QTRY_VERIFY(DeviceFrame(*shown).isValid());
    const QRect frame = DeviceFrame(*shown);
    const QString where = QDebug::toString(frame) + " on " + QDebug::toString(work);
    QVERIFY2(work.contains(frame), qPrintable(where));
    const auto nearEnd = [ratio](int deviceEnd, int logicalEnd) {
        const int fitEnd = int(std::lround(logicalEnd * ratio));
        return fitEnd - deviceEnd <= 1;
    };
    QVERIFY2(nearEnd(frame.left() + frame.width(), fitted.left() + fitted.width()), qPrintable(where));
    QVERIFY2(nearEnd(frame.top() + frame.height(), fitted.top() + fitted.height()), qPrintable(where));
}

void TestX11::congratulationHasABlankTitle() {
    windows->ShowSecondary(Design::TSecondary::Form4);
    QWidget& form4 = *windows->Form4();
    QVERIFY(QTest::qWaitForWindowExposed(&form4));
    QTRY_COMPARE(Property(form4, "_NET_WM_NAME"), "_NET_WM_NAME(UTF8_STRING) = \" \"");
    QTRY_COMPARE(Property(form4, "WM_NAME"), "WM_NAME(STRING) = \" \"");
    // Its neighbours keep their captions.
    windows->ShowSecondary(Design::TSecondary::Form5);
    QTRY_COMPARE(Property(*windows->Secondary(Design::TSecondary::Form5), "_NET_WM_NAME"),
                 "_NET_WM_NAME(UTF8_STRING) = \"Автор\"");
}

// A secondary window stays off the task bar, but a minimised one needs its button to come back.
void TestX11::minimisedWindowHasATaskBarButton() {
    TSecondaryWindow& help = *windows->Secondary(Design::TSecondary::Form2);
    windows->ShowSecondary(Design::TSecondary::Form2);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTRY_VERIFY(!OnTaskBar(help));
    help.showMinimized();
    QTRY_VERIFY(OnTaskBar(help));
    windows->ShowSecondary(Design::TSecondary::Form2);
    QTRY_VERIFY(!help.isMinimized());
    QTRY_VERIFY(!OnTaskBar(help));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&help));
    QVERIFY(OnTaskBar(*windows->Form1()));
}

void TestX11::maximiseAndRestoreKeepTheSize() {
    QWidget& form1 = *windows->Form1();
    const QRect before = form1.geometry();
    Wmctrl(form1, "add,maximized_vert,maximized_horz");
    QTRY_VERIFY(form1.isMaximized());
    Wmctrl(form1, "remove,maximized_vert,maximized_horz");
    QTRY_VERIFY(!form1.isMaximized());
    QTRY_VERIFY2(Scaled() ? Near(form1.geometry(), before) : form1.geometry() == before,
                 qPrintable(QDebug::toString(form1.geometry()) + " was " + QDebug::toString(before)));
    // A move by the pupil stays too, also when the window is shown again.
    const QPoint designed = form1.frameGeometry().topLeft();
    QProcess::execute("wmctrl", {"-i", "-r", QString::number(form1.winId()), "-e",
                                 QString("0,%1,%2,-1,-1").arg(designed.x() - 10).arg(designed.y() - 10)});
    QTRY_VERIFY(form1.frameGeometry().topLeft() != designed);
    QTest::qWait(200);
    const QPoint moved = form1.frameGeometry().topLeft();
    form1.hide();
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QTest::qWait(200);
    QCOMPARE(form1.frameGeometry().topLeft(), moved);
}

// The menu bar's item the keyboard is on is drawn as the one under the pressed mouse button: Alt puts
// the keyboard on the first item, Right on the next; the item it left is drawn plain again.
void TestX11::keyboardHighlightsTheMenuItem() {
    TForm1& form1 = *windows->Form1();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&form1));
    QMenuBar& bar = *form1.menuBar();
    const QList<QAction*> items = bar.actions();
    QCOMPARE(items.size(), 3);
    const auto shown = [&](int item) {
        return Shown(form1, QRect(bar.mapTo(&form1, bar.actionGeometry(items[item]).topLeft()),
                                  bar.actionGeometry(items[item]).size()));
    };
    QTRY_VERIFY(!shown(0).isNull());
    const QImage plain[] = {shown(0), shown(1)};

    // The mouse's highlight: a button pressed on "Про програму" and drawn along to "Автор", let go off
    // the bar, which chooses nothing.
    const auto centre = [&](int item) { return bar.actionGeometry(items[item]).center(); };
    Xdotool(PointerTo(bar, centre(0)) << "mousedown"
                                      << "1");
    QTRY_VERIFY(shown(0) != plain[0]);
    const QImage pressed0 = shown(0);
    Xdotool(PointerTo(bar, centre(1)));
    QTRY_VERIFY(shown(1) != plain[1] && shown(0) == plain[0]);
    const QImage pressed1 = shown(1);
    Xdotool(PointerTo(bar, QPoint(centre(1).x(), bar.height() + 100)) << "mouseup"
                                                                      << "1");
    QTRY_VERIFY(shown(1) == plain[1]);

    Xdotool({"key", "Alt_L"});
    QTRY_VERIFY2(shown(0) == pressed0, "Alt: \"Про програму\" is not highlighted");
    QVERIFY(shown(1) == plain[1]);
    Xdotool({"key", "Right"});
    QTRY_VERIFY2(shown(1) == pressed1, "Alt, Right: \"Автор\" is not highlighted");
    QVERIFY(shown(0) == plain[0]);
    QCOMPARE(items[1]->text(), "Автор");
    Xdotool({"key", "Escape"});
    QTRY_VERIFY(shown(1) == plain[1]);
    QVERIFY(windows->Secondary(Design::TSecondary::Form5)->isHidden());
}

void TestX11::boxShowsItsWholeTitle_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("the missing-entry message") << false << "Не всі дані введені";
    QTest::newRow("an error") << true << "Division by zero.";
}

// A box has a dialog's frame, kept on the trainer window, with the whole application's title in its
// title bar: as many of the title's white letters as a box wide enough by its text shows. Openbox
// draws a cut title with "…" in place of the letters between.
void TestX11::boxShowsItsWholeTitle() {
    QFETCH(bool, error);
    QFETCH(QString, text);
    const TBoxSeen wide = SeeBox(*windows, text + " " + QString(80, 'x'), error);
    const TBoxSeen seen = SeeBox(*windows, text, error);
    QVERIFY(wide.Framed && seen.Framed);
    QVERIFY2(seen.Type.contains("= _NET_WM_WINDOW_TYPE_DIALOG"), qPrintable(seen.Type));
    QCOMPARE(seen.TransientFor.toULongLong(nullptr, 16), windows->Form1()->winId());
    QVERIFY2(!seen.Actions.contains("MAXIMIZE") && !seen.Actions.contains("RESIZE"),
             qPrintable(seen.Actions));
    QCOMPARE(seen.Extents.size(), 4);
    QVERIFY2(seen.Extents[2].toInt() > seen.Extents[3].toInt(), "no title bar");
    QVERIFY(wide.WhiteInTitleBar > 0);
    QVERIFY2(seen.WhiteInTitleBar >= wide.WhiteInTitleBar * 0.97,
             qPrintable(QString("%1 white pixels in the title bar, %2 in a wide box's")
                            .arg(seen.WhiteInTitleBar)
                            .arg(wide.WhiteInTitleBar)));
}

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
