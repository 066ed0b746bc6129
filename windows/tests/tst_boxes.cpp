#include "Boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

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

// The box is answered from a timer, as a pupil would, while its modal loop runs.
void TestBoxes::messageBox() {
    QFETCH(bool, error);
    QFETCH(int, key);
    QWidget owner;
    owner.setGeometry(10, 10, 200, 100);
    owner.show();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool buttonHasIcon = true;
    QPoint centre;
    QTimer::singleShot(0, &owner, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            buttonHasIcon = !button->icon().isNull();
        }
        centre = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key(key));
    });
    if (error)
        ShowErrorBox(&owner, "trainer", "Division by zero.");
    else
        ShowMessageBox(&owner, "trainer", "Не всі дані введені");

    QCOMPARE(title, "trainer");
    QCOMPARE(text, error ? "Division by zero." : "Не всі дані введені");
    QCOMPARE(icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(buttons, QStringList{"OK"});
    QVERIFY(!buttonHasIcon);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2((centre - screenCentre).manhattanLength() <= 2, qPrintable(QDebug::toString(centre)));
}

void TestBoxes::cleanup() {
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
