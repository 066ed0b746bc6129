#include "Unit1.h"

#include "DigitFilter.h"
#include "Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionMenuItem>

#include <limits>

namespace {

QFont FontOf(const Design::TControlStyle& style) {
    return Look::Font(style.PixelSize, style.Bold);
}

// Colours and size; the font comes with the first show (see Present).
void StyleControl(QWidget& control, const Design::TControlStyle& style) {
    Look::Colour(control, Look::ToQColor(style.Colour), Look::ToQColor(style.Background));
    if (!style.Size.IsEmpty())
        control.setFixedSize(style.Size.Width, style.Size.Height);
}

QWidget* NewControl(TElementKind kind, QWidget& canvas) {
    switch (kind) {
    case TElementKind::NumberLabel:
    case TElementKind::SignLabel:
    case TElementKind::PromptLabel: {
        auto* label = new QLabel(&canvas);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case TElementKind::EntryBox: {
        auto* box = new QLineEdit(&canvas);
        box->setMaxLength(std::numeric_limits<int>::max()); // Qt cuts at 32767 characters otherwise
        box->setFrame(true);
        return box;
    }
    case TElementKind::StepButton: {
        auto* button = new QPushButton(&canvas);
        button->setAutoDefault(true); // Enter presses a focused "Далі", as Space does
        return button;
    }
    case TElementKind::Picture: {
        // The boy is drawn at natural size from the control's corner and cut at its edges.
        auto* picture = new QLabel(&canvas);
        picture->setPixmap(RawPicture(":/pictures/boy", {Design::BoySize.Width, Design::BoySize.Height}));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return nullptr;
}

// The main menu's item that the keyboard is on (after Alt, or an arrow along the bar) is drawn as the
// item under a pressed mouse button is. Qt's Fusion style highlights a selected item only while it is
// pressed or its menu is open, and these items open no menu: the keyboard's item would look like the
// others, and Enter would open a window nobody saw chosen. The bar has the focus only while the
// keyboard is on it.
class TMainMenu : public QMenuBar {
public:
    using QMenuBar::QMenuBar;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenuBar::initStyleOption(option, action);
        if (hasFocus() && option->state.testFlag(QStyle::State_Selected))
            option->state |= QStyle::State_Sunken;
    }
};

} // namespace

TForm1::TForm1() {
    setObjectName("Form1");
    setWindowTitle(Look::Text(Design::Form1Caption));
    setWindowIcon(Form1Icon());
    Look::StyleWindow(*this);
    CreateMenu();

    auto* scroll = new QScrollArea(this);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false); // beyond the canvas the window shows
    // The canvas joins the window before its controls are made, so that they are made with the
    // window's font and palette rather than laid out anew when it joins.
    canvas = new QWidget;
    canvas->setFont(FontOf(Design::Form1CanvasStyle()));
    scroll->setWidget(canvas);
    setCentralWidget(scroll);
    CreateControls(*canvas);
    outerGeometry.Apply(*this);
}

// The controls give up the focus while QWidget's destructor runs, when this is no longer a TForm1.
TForm1::~TForm1() {
    disconnect(focusTracking);
}

void TForm1::Attach(TTrainerPresenter& presenter) {
    for (QAction* item : menuBar()->actions()) {
        const std::string name = item->objectName().toStdString();
        connect(item, &QAction::triggered, this, [&presenter, name] { presenter.MenuClick(name); });
    }
    for (const TElementInfo& info : Elements()) {
        const TElement element = info.Element;
        if (auto* box = qobject_cast<QLineEdit*>(Control(element)))
            connect(box, &QLineEdit::textChanged, this, [&presenter, element](const QString& text) {
                presenter.BoxEdited(element, text.toStdString());
            });
        else if (auto* button = qobject_cast<QPushButton*>(Control(element)))
            connect(button, &QPushButton::clicked, this,
                    [&presenter, element] { presenter.StepClick(element); });
    }
    // The menu bar, opened from the keyboard, borrows the focus and gives it back.
    focusTracking =
        connect(qApp, &QApplication::focusChanged, this, [this, &presenter](QWidget*, QWidget* now) {
            if (now && now->window() == this && !qobject_cast<QMenuBar*>(now))
                presenter.NoteFocus(ElementOf(now));
        });
}

void TForm1::CreateMenu() {
    auto* menu = new TMainMenu(this);
    setMenuBar(menu);
    menu->setObjectName("MainMenu1");
    // A desktop's global menu shows only submenus: three plain items would be shown nowhere.
    menu->setNativeMenuBar(false);
    for (const Design::TMenuItem& design : Design::Form1Menu()) {
        QAction* item = menu->addAction(Look::Text(design.Text));
        item->setObjectName(Look::Text(design.Name));
    }
}

// Qt's focus chain follows creation order, so the controls are created in the layout's order,
// which lists the boxes and buttons in the tab order. Each starts as the element table has it, as
// the presenter expects.
void TForm1::CreateControls(QWidget& canvas) {
    auto* filter = new TDigitFilter(this);
    for (const Design::TControlPlace& place : Design::Form1Layout()) {
        const TElementInfo& info = Info(place.Element);
        QWidget* control = NewControl(info.Kind, canvas);
        control->setObjectName(Look::Text(info.Name));
        StyleControl(*control, *place.Style);
        // A control whose font is its canvas's inherits it: setting it anew would lay out its text again.
        if (const QFont font = FontOf(*place.Style); font != canvas.font())
            pendingFont[static_cast<std::size_t>(place.Element)] = font;
        control->move(place.Position.X, place.Position.Y);
        controls[static_cast<std::size_t>(place.Element)] = control;
        if (!place.Accessible.empty()) {
            const QString text = Look::Text(place.Accessible);
            if (IsLabel(info.Kind))
                control->setAccessibleDescription(text);
            else
                control->setAccessibleName(text);
        }
        SetVisible(place.Element, info.VisibleAtStart);
        SetText(place.Element, std::string(info.StartText));

        if (info.Kind == TElementKind::EntryBox)
            control->installEventFilter(filter);
        else if (info.Kind != TElementKind::StepButton)
            control->setFocusPolicy(Qt::NoFocus);
    }
}

void TForm1::SetText(TElement element, const std::string& text) {
    QWidget* control = Control(element);
    const QString shown = QString::fromStdString(text);
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (box->text() != shown) // the same text set again would move the cursor and drop the selection
            box->setText(shown);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(shown);
    } else if (IsLabel(Info(element).Kind)) {
        static_cast<QLabel*>(control)->setText(shown);
        labelUnsized[static_cast<std::size_t>(element)] = true;
        if (!control->isHidden())
            SizeLabel(element);
    }
}

void TForm1::SetVisible(TElement element, bool visible) {
    if (visible) {
        GivePendingFont(element);
        SizeLabel(element);
    }
    Control(element)->setVisible(visible);
}

// A control gets its own font once it is to be seen: a line edit lays out its text with it at once,
// and a font the start does not show need not be loaded at the start.
void TForm1::GivePendingFont(TElement element) {
    std::optional<QFont>& font = pendingFont[static_cast<std::size_t>(element)];
    if (font) {
        Control(element)->setFont(*font);
        font.reset();
    }
}

// Likewise a label sizes itself to its text once it is to be seen.
void TForm1::SizeLabel(TElement element) {
    bool& unsized = labelUnsized[static_cast<std::size_t>(element)];
    if (unsized) {
        Control(element)->adjustSize();
        unsized = false;
    }
}

// A box focused by a check gets the focus with its whole text selected; one the focus returns to
// keeps its cursor and selection.
void TForm1::FocusControl(TElement element, bool selectText) {
    Control(element)->setFocus(selectText ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void TForm1::FocusWindow() {
    setFocus(Qt::OtherFocusReason);
}

// The scroll range reaches to the right and bottom edges of the controls shown, with no margin of
// its own, as the design's automatic scrolling did: scroll bars appear only where a control would
// be cut off.
void TForm1::Presented() {
    QSize extent(0, 0);
    for (const TElementInfo& info : Elements()) {
        if (!Control(info.Element)->isHidden()) {
            const QRect place = Control(info.Element)->geometry();
            extent = extent.expandedTo({place.right() + 1, place.bottom() + 1});
        }
    }
    if (canvas->size() != extent)
        canvas->setFixedSize(extent);
}

std::optional<TElement> TForm1::ElementOf(const QWidget* control) const {
    if (!control)
        return std::nullopt;
    const std::optional<TElement> element = ElementNamed(control->objectName().toStdString());
    return element && Control(*element) == control ? element : std::nullopt;
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Show)
        outerGeometry.Apply(*this);
    return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        if (was != is)
            emit MinimisedChanged(is);
    }
    QMainWindow::changeEvent(event);
}
