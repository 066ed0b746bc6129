#include "SecondaryWindow.h"

#include "Pictures.h"
#include "WindowManager.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>

TSecondaryWindow::TSecondaryWindow(QWidget* mainWindow, TSecondary which, const QString& caption,
                                   Look::TOuterGeometry geometry)
    // A window parented this way gets no transient-for hint: it may stand behind the main window
    // and it does not keep the program alive when the main window closes.
    : QWidget(mainWindow, Qt::Window), outerGeometry(geometry) {
    setObjectName(WindowName(which));
    setWindowTitle(caption);
    // A child window would take the main window's own icon; these carry the application's.
    setWindowIcon(ApplicationIcon());
    Look::StyleWindow(*this);
    outerGeometry.Apply(*this);
}

void TSecondaryWindow::ShowAndActivate() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TSecondaryWindow::AddLabels(std::span<const TLabelRow> rows) {
    for (const TLabelRow& row : rows) {
        auto* label = new QLabel(QString::fromUtf8(row.Text), this);
        label->setObjectName(row.Name);
        label->setTextFormat(Qt::PlainText);
        label->setFont(Look::Font(row.PixelSize, row.Bold));
        Look::Colour(*label, row.Colour, row.Background);
        label->move(row.Position);
    }
}

// Labels size themselves to their text; measuring it loads the font, which can wait for the show.
void TSecondaryWindow::PrepareFirstShow() {
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty())
            label->adjustSize();
}

bool TSecondaryWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (!prepared) {
            prepared = true;
            PrepareFirstShow();
        }
        outerGeometry.Apply(*this);
        askForTaskBarState = true;
        break;
    case QEvent::Move: outerGeometry.Apply(*this); break;
    case QEvent::Paint:
        // The first paint after a show comes once the window manager has mapped the window.
        if (askForTaskBarState) {
            askForTaskBarState = false;
            SetSkipTaskBar(*this, !isMinimized());
            if (windowTitle().isEmpty())
                BlankTitle(*this);
        }
        break;
    case QEvent::WindowStateChange:
        // Minimised, the window needs its task-bar button: nothing else on the screen brings it back.
        SetSkipTaskBar(*this, !isMinimized());
        break;
    default: break;
    }
    return QWidget::event(event);
}
