#include "Boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    void messageBox_data();
    void messageBox();
    void cleanup();
};

void TestBoxes::messageBox_data() {
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("key");
    QTest::newRow("message, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("message, Esc") << false << int(Qt::Key_Escape);
    QTest::newRow("error, Enter") << true << int(Qt::Key_Return);
    QTest::newRow("error, Esc") << true << int(Qt::Key_Escape);
}

// The box is shown before the call returns, and answered by a key, as a pupil would.
void TestBoxes::messageBox() {
    QFETCH(bool, error);
    QFETCH(int, key);
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();

    int dismissed = 0;
    if (error)
        OpenErrorBox(&owner, "trainer", "Division by zero.", [&] { ++dismissed; });
    else
        OpenMessageBox(&owner, "trainer", "Не всі дані введені", [&] { ++dismissed; });
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(dismissed, 0);
    QCOMPARE(box->windowTitle(), "trainer");
    QCOMPARE(box->text(), error ? "Division by zero." : "Не всі дані введені");
    QCOMPARE(box->icon(), error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) {
        buttons << button->text();
        QVERIFY(button->icon().isNull());
    }
    QCOMPARE(buttons, QStringList{"OK"});
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint centre = box->frameGeometry().center();
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2, qPrintable(QDebug::toString(centre)));

    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(dismissed, 1);
    QVERIFY(!box->isVisible());
}

void TestBoxes::cleanup() {
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
