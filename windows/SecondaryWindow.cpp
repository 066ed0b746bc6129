#include "SecondaryWindow.h"

#include "Pictures.h"
#include "WindowManager.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QIcon>
#include <QLabel>

namespace {

// What a screen reader takes the windows for: Form4 a dialog, announced with its description, the
// congratulation, when it appears; the others windows. Qt would make each a nameless filler, and of
// Form4 only "Так" would be heard.
QAccessibleInterface* AccessibleWindow(const QString& className, QObject* object) {
    if (className != QLatin1String(TSecondaryWindow::staticMetaObject.className()))
        return nullptr;
    auto* window = static_cast<TSecondaryWindow*>(object);
    return new QAccessibleWidget(window, window->IsDialog() ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

TSecondaryWindow::TSecondaryWindow(QWidget* mainWindow, Design::TSecondary which)
    // A window parented this way gets no transient-for hint: it may stand behind the main window
    // and it does not keep the program alive when the main window closes.
    : QWidget(mainWindow, Qt::Window), design(Design::WindowDesign(which)), outerGeometry(design.Frame) {
    setObjectName(WindowName(which));
    setWindowTitle(Look::Text(design.Caption));
    // A child window would take the main window's own icon; these carry the application's.
    setWindowIcon(ApplicationIcon());
    static const bool accessible = [] {
        QAccessible::installFactory(AccessibleWindow);
        return true;
    }();
    Q_UNUSED(accessible);
    Look::StyleWindow(*this);
    setAccessibleDescription(Look::Text(Design::WindowDescription(design)));
    for (const Design::TLabelRow& row : design.Labels) {
        auto* label = new QLabel(Look::Text(row.Text), this);
        label->setObjectName(Look::Text(row.Name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(Look::Font(row.PixelSize, row.Bold));
        Look::Colour(*label, Look::ToQColor(row.Colour), Look::ToQColor(row.Background));
        label->move(row.Position.X, row.Position.Y);
    }
    outerGeometry.Apply(*this);
}

void TSecondaryWindow::ShowAndActivate() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TSecondaryWindow::PlacePicture(QWidget& picture) const {
    if (const std::optional<Design::TBlock>& place = design.Picture) {
        picture.setObjectName(Look::Text(place->Name));
        picture.setGeometry(place->Place.Left, place->Place.Top, place->Place.Width, place->Place.Height);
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
