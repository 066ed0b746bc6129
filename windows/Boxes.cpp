#include "Boxes.h"

#include "Look.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A box kept on its owner, so that it never falls behind the main window, but centred on the
// screen's available area rather than over the owner, and moved onto it where it is larger (a long
// pasted text). Its size is final only once it is shown.
class TCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect available = Look::AvailableArea(*screen);
            QRect frame = frameGeometry();
            frame.moveCenter(available.center());
            move(Look::FittedFrame(frame, available).topLeft());
        }
    }
};

void ShowBox(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon) {
    TCentredBox box(icon, title, text, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setIcon(QIcon()); // the style would give it a check mark
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void ShowMessageBox(QWidget* owner, const QString& title, const QString& text) {
    ShowBox(owner, title, text, QMessageBox::NoIcon);
}

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    ShowBox(owner, title, text, QMessageBox::Critical);
}
