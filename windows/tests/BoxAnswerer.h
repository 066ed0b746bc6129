#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Answers the modal message and error boxes from the event loop, as soon as each one is shown, by a
// key, as a pupil would, and keeps their texts.
class TBoxAnswerer : public QObject {
public:
    // Expects one box for each key, in order, and answers each with its key. A box beyond them is
    // answered with Escape and makes Done() false.
    explicit TBoxAnswerer(QList<Qt::Key> keys) : keys(std::move(keys)) { Start(); }

    // Answers every box, however many come, with the keys in turn.
    struct TEveryBox {
        QList<Qt::Key> Keys;
    };
    explicit TBoxAnswerer(TEveryBox every) : keys(std::move(every.Keys)), everyBox(true) { Start(); }

    // Every expected box came and was answered, and no other.
    bool Done() const { return everyBox || (answered == keys.size() && !unexpected); }

    QStringList Messages; // texts of the boxes without an icon
    QStringList Errors;   // texts of the error boxes

private:
    void Start() {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this] { Answer(); });
        timer.start();
    }

    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        (box->icon() == QMessageBox::Critical ? Errors : Messages) << box->text();
        QTest::keyClick(box, NextKey());
    }

    Qt::Key NextKey() {
        if (everyBox)
            return keys[answered++ % keys.size()];
        if (answered < keys.size())
            return keys[answered++];
        unexpected = true;
        return Qt::Key_Escape;
    }

    QList<Qt::Key> keys;
    bool everyBox = false;
    qsizetype answered = 0;
    bool unexpected = false;
    QTimer timer;
};
