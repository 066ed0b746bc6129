#pragma once

// What the window tests share: the trainer window with its presenter and a shell that records what
// the presenter asks of it, the typing of a pupil, the menu items by name, and the lists of what the
// window and its model show.

#include "Application.h"
#include "SecondaryWindow.h"
#include "TrainerPresenter.h"
#include "TrainerScreen.h"
#include "Unit1.h"
#include "WorkedExamples.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

// The trainer window and its presenter, put together as the application puts them, with a shell
// that shows no box and no other window: it records what it is asked, in order, with the control
// that held the focus then. A box stays open until the test dismisses it.
class TTrainerWindow : public TTrainerShell {
public:
    struct TCall {
        QString What; // "message", "error", the window's name, "hide " and its name
        QString Text;
        QString Focused;
    };

    explicit TTrainerWindow(TTrainer::TDraw draw) : Presenter(Form, *this, std::move(draw)) {
        Form.Attach(Presenter);
        Presenter.Present();
    }

    // The pupil dismisses the open box.
    void DismissBox() {
        QVERIFY(boxOpen);
        boxOpen = false;
        Presenter.BoxDismissed();
    }

    void ShowMessage(const std::string& text) override { OpenBox("message", text); }
    void ShowError(const std::string& text) override { OpenBox("error", text); }
    void ShowSecondary(Design::TSecondary window) override { Record(WindowName(window), {}); }
    void HideSecondary(Design::TSecondary window) override { Record("hide " + WindowName(window), {}); }
    void ShowMainWindow() override { Form.show(); }
    void Close() override { Form.close(); }

    std::vector<TCall> Calls;
    TForm1 Form;
    TTrainerPresenter Presenter;

private:
    void OpenBox(const QString& what, const std::string& text) {
        QVERIFY2(!boxOpen, "a box shown over an open box");
        boxOpen = true;
        Record(what, QString::fromStdString(text));
    }

    void Record(const QString& what, const QString& text) {
        const QWidget* focused = QApplication::focusWidget();
        Calls.push_back({what, text, focused ? focused->objectName() : QString()});
    }

    bool boxOpen = false;
};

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

// As a pupil fills a box: a click into it, its text selected, and the new text typed over it.
inline void TypeInto(QWidget* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    static_cast<QLineEdit*>(box)->selectAll();
    TypeText(box, text);
}

inline void TypeInto(const TForm1& form, TElement box, const QString& text) {
    TypeInto(form.Control(box), text);
}

// Types a step's entries into their boxes and clicks its "Далі".
inline void PassStep(const TForm1& form, const TSolutionStep& step) {
    for (const auto& [box, text] : step.Entries)
        TypeInto(form, box, QString::fromStdString(text));
    QTest::mouseClick(form.Control(step.Button), Qt::LeftButton);
}

// The menu item with the object name ("N1" to "N3"), triggered as a click on it would; false when
// the menu has no such item or it is disabled.
[[nodiscard]] inline bool TriggerMenuItem(const TForm1& form, const QString& name) {
    for (QAction* item : form.menuBar()->actions()) {
        if (item->objectName() == name) {
            if (!item->isEnabled())
                return false;
            item->trigger();
            return true;
        }
    }
    return false;
}

// Every colour role a control of the program draws with, for every control of every window.
inline QStringList DrawnColours() {
    QStringList colours;
    const QPalette::ColorRole roles[] = {
        QPalette::Window, QPalette::WindowText, QPalette::Base,      QPalette::Text,
        QPalette::Button, QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText,
        QPalette::Light,  QPalette::Mid,        QPalette::Dark,      QPalette::Shadow};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(window))
            continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (const QWidget* widget : std::as_const(widgets)) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
                continue;
            for (QPalette::ColorRole role : roles)
                colours << QString("%1/%2 %3 %4")
                               .arg(window->objectName(), widget->objectName())
                               .arg(int(role))
                               .arg(widget->palette().color(QPalette::Active, role).name());
        }
    }
    colours.sort();
    return colours;
}

// The same for the six windows made afresh under the application palette given, as a desktop's
// theme hands it to the program; the palette before is put back.
inline QStringList DrawnColoursUnder(const QPalette& palette) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    auto windows = std::make_unique<TTrainerApplication>("trainer");
    windows->Start();
    QStringList colours = DrawnColours();
    windows.reset();
    QApplication::setPalette(before);
    return colours;
}
