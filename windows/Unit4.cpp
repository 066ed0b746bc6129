#include "Unit4.h"

#include <QEvent>
#include <QPushButton>

namespace {

// The first line's runs of spaces are the design's own, kept on purpose.
const TLabelRow Labels[] = {
    {"Label1", {32, 24}, "Вітаю!   Ви успішно справились  з завданням.", 19, false, Look::Green},
    {"Label2", {80, 72}, "Бажаєте спробувати ще раз?", 19, false, Look::Green},
};

QPushButton* NewButton(QWidget* window, const char* name, const QString& text, QPoint position) {
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setGeometry({position, QSize(57, 25)});
    // Not a default button: Enter presses whichever of the two holds the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TForm4::TForm4(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, TSecondary::Form4, QString(), {292, 215, 478, 280}) {
    AddLabels(Labels);
    yes = NewButton(this, "Button1", QStringLiteral("Так"), {88, 144});
    no = NewButton(this, "Button2", QStringLiteral("Ні"), {280, 144});
    connect(yes, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(no, &QPushButton::clicked, this, &TForm4::Button2Click);
}

bool TForm4::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        yes->setFocus(Qt::ActiveWindowFocusReason);
    return TSecondaryWindow::event(event);
}
