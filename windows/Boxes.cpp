#include "Boxes.h"

#include "Look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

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

// The width a window manager's title bar needs to show the whole title: the title in the desktop's
// title font, bold as window managers draw it, and room for the window's icon and three buttons
// (minimise, maximise, close: a window manager may draw all three) with its margins. Qt's message box
// allows only 50 px beside the title, and openbox cut the application's title to "tr… r".
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 6;
    return metrics.horizontalAdvance(title) + 4 * button + 16;
}

// The box blocks every window of the program while it is open, as a modal loop would, without one:
// the program goes on in its own event loop, and hears of the dismissal from there.
void OpenBox(QWidget* owner, const QString& title, const QString& text, QMessageBox::Icon icon,
             std::function<void()> dismissed) {
    auto* box = new TCentredBox(icon, title, text, QMessageBox::NoButton, owner);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setIcon(QIcon()); // the style would give it a check mark
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    // The box sizes itself to its layout's least width when it is shown; an empty row across it, inside
    // the layout's margins, makes that the title's.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = TitleBarWidth(title) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    QObject::connect(box, &QDialog::finished, box, [box, dismissed = std::move(dismissed)] {
        box->deleteLater();
        dismissed();
    });
    box->show();
}

} // namespace

void OpenMessageBox(QWidget* owner, const QString& title, const QString& text,
                    std::function<void()> dismissed) {
    OpenBox(owner, title, text, QMessageBox::NoIcon, std::move(dismissed));
}

void OpenErrorBox(QWidget* owner, const QString& title, const QString& text,
                  std::function<void()> dismissed) {
    OpenBox(owner, title, text, QMessageBox::Critical, std::move(dismissed));
}
