#include "Unit1.h"

#include "DigitFilter.h"
#include "Failure.h"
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

#include <limits>

namespace {

QString TextOf(TElement element, const TTrainerScreen& screen) {
    return QString::fromStdString(screen.Text(element));
}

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

} // namespace

TForm1::TForm1(TForm1Host& host) : TForm1(host, [] { return DrawExercise(); }) {}

TForm1::TForm1(TForm1Host& host, TTrainer::TDraw draw) : host(host), trainer(std::move(draw)) {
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

    focusTracking =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { NoteFocus(now); });
    outerGeometry.Apply(*this);
    Present();
}

// The controls give up the focus while QWidget's destructor runs, when this is no longer a TForm1.
TForm1::~TForm1() {
    disconnect(focusTracking);
}

void TForm1::CreateMenu() {
    QMenuBar* menu = menuBar();
    menu->setObjectName("MainMenu1");
    // A desktop's global menu shows only submenus: three plain items would be shown nowhere.
    menu->setNativeMenuBar(false);
    for (const Design::TMenuItem& design : Design::Form1Menu()) {
        QAction* item = menu->addAction(Look::Text(design.Text));
        item->setObjectName(Look::Text(design.Name));
        connect(item, &QAction::triggered, this, [this, opens = design.Opens] { MenuClick(opens); });
    }
}

// Qt's focus chain follows creation order, so the controls are created in the layout's order,
// which lists the boxes and buttons in the tab order.
void TForm1::CreateControls(QWidget& canvas) {
    auto* filter = new TDigitFilter(this);
    for (const Design::TControlPlace& place : Design::Form1Layout()) {
        const TElementKind kind = Info(place.Element).Kind;
        QWidget* control = NewControl(kind, canvas);
        control->setObjectName(Look::Text(Info(place.Element).Name));
        StyleControl(*control, *place.Style);
        // A control whose font is its canvas's inherits it: setting it anew would lay out its text again.
        if (const QFont font = FontOf(*place.Style); font != canvas.font())
            pendingFont[static_cast<std::size_t>(place.Element)] = font;
        control->move(place.Position.X, place.Position.Y);
        controls[static_cast<std::size_t>(place.Element)] = control;
        if (!place.Accessible.empty()) {
            const QString text = Look::Text(place.Accessible);
            if (IsLabel(kind))
                control->setAccessibleDescription(text);
            else
                control->setAccessibleName(text);
        }

        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->installEventFilter(filter);
            connect(box, &QLineEdit::textChanged, this, [this, element = place.Element](const QString& text) {
                trainer.Screen().SetText(element, text.toStdString());
            });
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            connect(button, &QPushButton::clicked, this,
                    [this, element = place.Element] { RunCheck(element); });
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void TForm1::Present() {
    const TTrainerScreen& screen = trainer.Screen();
    const std::optional<TElement> wanted = screen.Focused(); // parking the focus below tells the model
    ParkFocusOfHiddenControl();
    for (const TElementInfo& info : Elements()) {
        if (screen.IsVisible(info.Element))
            GivePendingFont(info.Element);
        PresentText(info);
        Control(info.Element)->setVisible(screen.IsVisible(info.Element));
    }
    FitScrollRange();
    // A box focused by a check, or at the start, gets the focus with its whole text selected.
    if (wanted && focusWidget() != Control(*wanted))
        Control(*wanted)->setFocus(Qt::TabFocusReason);
}

// The scroll range reaches to the right and bottom edges of the controls shown, with no margin of
// its own, as the design's automatic scrolling did: scroll bars appear only where a control would
// be cut off.
void TForm1::FitScrollRange() {
    QSize extent(0, 0);
    for (const TElementInfo& info : Elements()) {
        if (trainer.Screen().IsVisible(info.Element)) {
            const QRect place = Control(info.Element)->geometry();
            extent = extent.expandedTo({place.right() + 1, place.bottom() + 1});
        }
    }
    if (canvas->size() != extent)
        canvas->setFixedSize(extent);
}

// A focused control that is about to be hidden hands the focus to the window itself: Qt would
// otherwise pass it on to the next control, and no control is to hold it.
void TForm1::ParkFocusOfHiddenControl() {
    const std::optional<TElement> focused = ElementOf(focusWidget());
    if (focused && !trainer.Screen().IsVisible(*focused))
        setFocus(Qt::OtherFocusReason);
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

void TForm1::PresentText(const TElementInfo& info) {
    const TTrainerScreen& screen = trainer.Screen();
    QWidget* control = Control(info.Element);
    const QString text = TextOf(info.Element, screen);
    if (info.Kind == TElementKind::EntryBox) {
        auto* box = static_cast<QLineEdit*>(control);
        if (box->text() != text) // the same text set again would move the cursor and drop the selection
            box->setText(text);
    } else if (info.Kind == TElementKind::StepButton) {
        static_cast<QPushButton*>(control)->setText(text);
    } else if (IsLabel(info.Kind)) {
        // Likewise a label sizes itself to its text once it is to be seen.
        auto* label = static_cast<QLabel*>(control);
        bool& unsized = labelUnsized[static_cast<std::size_t>(info.Element)];
        if (label->text() != text) {
            label->setText(text);
            unsized = true;
        }
        if (unsized && screen.IsVisible(info.Element)) {
            label->adjustSize();
            unsized = false;
        }
    }
}

std::optional<TElement> TForm1::ElementOf(const QWidget* control) const {
    for (const TElementInfo& info : Elements())
        if (control && Control(info.Element) == control)
            return info.Element;
    return std::nullopt;
}

// The model follows the focus the pupil moves by clicking or by Tab. Only a box the model shows can
// hold its focus, and nothing thrown may cross Qt's signal.
void TForm1::NoteFocus(QWidget* now) {
    if (!now || now->window() != this)
        return;
    TTrainerScreen& screen = trainer.Screen();
    const std::optional<TElement> box = ElementOf(now);
    if (!box || Info(*box).Kind != TElementKind::EntryBox || !now->isVisible() || !screen.IsVisible(*box)) {
        screen.LoseFocus();
        return;
    }
    try {
        screen.Focus(*box);
    } catch (const TFailure&) {
        screen.LoseFocus();
    }
}

// Every exception stops here: none may unwind through Qt's event loop.
void TForm1::RunCheck(TElement button) {
    const TCheckOutcome outcome = trainer.CheckCaught(button);
    if (outcome.Failure) {
        host.ShowError(QString::fromStdString(*outcome.Failure));
        return;
    }
    Present();
    if (outcome.Request == TWindowRequest::MissingEntryMessage)
        host.ShowMessage(Look::Text(MissingEntryText));
    else if (const auto window = Design::WindowToShow(outcome.Request))
        host.ShowSecondary(*window);
}

void TForm1::NewExercise() {
    trainer.NewExercise();
    Present();
}

// "Про програму" and "Автор" open their windows; "Вихід" closes the main window, ending the program.
void TForm1::MenuClick(std::optional<TSecondary> opens) {
    if (opens)
        host.ShowSecondary(*opens);
    else
        close();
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
