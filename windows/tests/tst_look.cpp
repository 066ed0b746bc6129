/*
 * Checks the frame Look::FittedFrame returns for one designed frame in different available areas.
 * The expected frames shrink only where the area is smaller, and move only as far as they must to
 * lie inside it.
 */
#include "Look.h"

#include <QTest>

// Where a window's designed outer frame ends up on screens of many sizes.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void fittedFrame_data();
    void fittedFrame();
};

void TestLook::fittedFrame_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    // The trainer window: 1004 x 365 at 203, 176.
    QTest::newRow("1920 x 1080 keeps the design") << QRect(0, 0, 1920, 1080) << QRect(203, 176, 1004, 365);
    // 203 + 1004 = 1207 and 176 + 365 = 541: the frame just touches the right and bottom edges.
    QTest::newRow("exactly wide enough") << QRect(0, 0, 1207, 541) << QRect(203, 176, 1004, 365);
    QTest::newRow("1024 x 768: moved left") << QRect(0, 0, 1024, 768) << QRect(20, 176, 1004, 365);
    // 1366 / 1.25 is about 1093, and 1093 - 1004 leaves 89 for the left edge.
    QTest::newRow("1366 x 768 at 125 %, a panel below")
        << QRect(0, 0, 1093, 590) << QRect(89, 176, 1004, 365);
    QTest::newRow("1600 x 900 at 150 %") << QRect(0, 0, 1067, 600) << QRect(63, 176, 1004, 365);
    QTest::newRow("a panel on the left and at the top")
        << QRect(250, 200, 1000, 500) << QRect(250, 200, 1000, 365);
    QTest::newRow("800 x 600: as wide as the area") << QRect(0, 0, 800, 600) << QRect(0, 176, 800, 365);
    QTest::newRow("too small both ways") << QRect(0, 0, 640, 300) << QRect(0, 0, 640, 300);
    // 203 lies left of this area, so the frame starts at 1920, not 1920 + 203.
    QTest::newRow("a second screen on the right")
        << QRect(1920, 0, 1280, 1024) << QRect(1920, 176, 1004, 365);
}

void TestLook::fittedFrame() {
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(Look::FittedFrame(QRect(203, 176, 1004, 365), available), fitted);
}

QTEST_APPLESS_MAIN(TestLook)
#include "tst_look.moc"
