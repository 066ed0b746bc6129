#pragma once

#include "Host.h"
#include "TrainerScreen.h"
#include "Unit1.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

#include <vector>

// What the main window asked of its host, in order, with the control that held the focus then.
class TRecordingHost : public TForm1Host {
public:
    struct TCall {
        QString What; // "message", "error" or the window's name
        QString Text;
        QString Focused;
    };
    std::vector<TCall> Calls;

    void ShowMessage(const QString& text) override { Record("message", text); }
    void ShowError(const QString& failureText) override { Record("error", failureText); }
    void ShowSecondary(TSecondary window) override {
        static const char* const names[] = {"Form2", "Form3", "Form4", "Form5", "Form6"};
        Record(names[static_cast<int>(window)], {});
    }

private:
    void Record(const QString& what, const QString& text) {
        const QWidget* focused = QApplication::focusWidget();
        Calls.push_back({what, text, focused ? focused->objectName() : QString()});
    }
};

inline const TExercise FractionalSum{2, 1, 3, 1, 1, 4}; // 2 1/3 + 1 1/4 = 3 7/12

// Names of the controls the window shows, in the order of the elements.
inline QStringList VisibleControls(const TForm1& form) {
    QStringList names;
    for (const TElementInfo& info : Elements())
        if (form.Control(info.Element)->isVisible())
            names << form.Control(info.Element)->objectName();
    return names;
}

inline QStringList VisibleElements(const TTrainerScreen& screen) {
    QStringList names;
    for (const TElementInfo& info : Elements())
        if (screen.IsVisible(info.Element))
            names << QString::fromLatin1(info.Name.data(), qsizetype(info.Name.size()));
    return names;
}

inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// Types the text key by key, with the texts a keyboard sends; QTest's own typing knows only ASCII.
inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar character : text) {
        if (character.unicode() < 128) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
}
