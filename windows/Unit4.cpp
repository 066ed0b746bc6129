#include "Unit4.h"

#include <QEvent>
#include <QPushButton>

namespace {

QPushButton* NewButton(QWidget* window, const Design::TButtonRow& row) {
    auto* button = new QPushButton(Look::Text(row.Text), window);
    button->setObjectName(Look::Text(row.Name));
    button->setGeometry(row.Position.X, row.Position.Y, row.Size.Width, row.Size.Height);
    // Not a default button: Enter presses whichever of the two holds the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TForm4::TForm4(QWidget* mainWindow) : TSecondaryWindow(mainWindow, Design::TSecondary::Form4) {
    yes = NewButton(this, design.Buttons[0]);
    no = NewButton(this, design.Buttons[1]);
    connect(yes, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(no, &QPushButton::clicked, this, &TForm4::Button2Click);
}

bool TForm4::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        yes->setFocus(Qt::ActiveWindowFocusReason);
    return TSecondaryWindow::event(event);
}
