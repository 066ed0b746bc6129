#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers every message box as soon as its modal loop runs, as a pupil would, and keeps its text.
class TBoxAnswerer : public QObject {
public:
    TBoxAnswerer() {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this] { Answer(); });
        timer.start();
    }
    QStringList Messages; // texts of the boxes without an icon
    QStringList Errors;   // texts of the error boxes

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        (box->icon() == QMessageBox::Critical ? Errors : Messages) << box->text();
        QTest::keyClick(box, (Messages.size() + Errors.size()) % 2 ? Qt::Key_Return : Qt::Key_Escape);
    }
    QTimer timer;
};
