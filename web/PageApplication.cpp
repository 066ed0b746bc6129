#include "PageApplication.h"

#include "Failure.h"
#include "Utf8.h"

#include <algorithm>

using Page::val;

namespace {

// The desk that holds the windows stands this far from the viewport's edges.
constexpr int DeskMargin = 8;

// The controls that take the focus when clicked; menu items and close boxes leave it where it is.
bool IsFocusable(const val& node) {
    return !Page::Closest(node, "input, .step, .button, .ok").isNull();
}

} // namespace

std::string PageTitle(const val& location) {
    const std::string file = FileNameOfPath(Page::String(location["pathname"]));
    const std::u32string name = DecodeUtf8(file.substr(0, file.find('.')));
    if (name.empty())
        return "trainer";
    const val rest = Page::FromCodePoints(std::u32string_view(name).substr(1));
    return EncodeUtf8(name.substr(0, 1)) + Page::String(rest.call<val>("toLowerCase"));
}

TPageApplication::TPageApplication() {
    val document = Page::Document();
    const std::string title = PageTitle(val::global("location"));
    document.set("title", Page::Text(title));
    desk = Page::ById("desk");
    boxes = std::make_unique<TPageBoxes>(title);
    form1 = std::make_unique<TPageForm1>(*this);
    for (Design::TSecondary which : Design::SecondaryWindows)
        secondary.push_back(std::make_unique<TPageSecondary>(which));
    FitToViewport();
    form1->Window().Show();
    form1->Presenter().Present();
    document["body"]["dataset"].set("started", val(""));
}

void TPageApplication::ShowMessage(const std::string& text) {
    boxes->ShowMessage(text);
}

void TPageApplication::ShowError(const std::string& text) {
    boxes->ShowError(text);
}

// Visible, in front and active; a window already shown is only brought to the front and activated.
void TPageApplication::ShowSecondary(Design::TSecondary which) {
    Secondary(which).Window().Show();
    Secondary(which).Activate();
}

void TPageApplication::HideSecondary(Design::TSecondary which) {
    Secondary(which).Window().Hide();
}

void TPageApplication::ShowMainWindow() {
    form1->Window().Show();
}

// The trainer ends: no window of it stays on the page. Reloading the page starts it again.
void TPageApplication::Close() {
    ended = true;
    boxes->CloseAll();
    form1->Window().Hide();
    for (const auto& window : secondary)
        window->Window().Hide();
}

TPageWindow* TPageApplication::WindowOf(const val& node) {
    if (form1->Window().Contains(node))
        return &form1->Window();
    for (const auto& window : secondary)
        if (window->Window().Contains(node))
            return &window->Window();
    return nullptr;
}

TPageWindow* TPageApplication::FrontWindow() {
    TPageWindow* front = nullptr;
    int level = -1;
    const auto consider = [&](TPageWindow& window) {
        if (window.IsVisible() && window.StackLevel() > level) {
            level = window.StackLevel();
            front = &window;
        }
    };
    consider(form1->Window());
    for (const auto& window : secondary)
        consider(window->Window());
    return front;
}

// The focus a window takes when it becomes active: the trainer window's box that the model says
// has it, or the window's own.
void TPageApplication::FocusHome(TPageWindow& window) {
    if (&window == &form1->Window()) {
        form1->Presenter().RestoreFocus();
        return;
    }
    for (const auto& other : secondary)
        if (&other->Window() == &window)
            other->Activate();
}

void TPageApplication::Activate(TPageWindow& window) {
    window.Raise();
    if (!window.Contains(Page::Document()["activeElement"]))
        FocusHome(window);
}

void TPageApplication::HandleEvent(const val& event) {
    if (ended)
        return;
    const std::string type = Page::String(event["type"]);
    try {
        if (type == "mousedown")
            MouseDown(event);
        else if (type == "pointerdown")
            PointerDown(event);
        else if (type == "pointermove" && dragged)
            dragged->Drag(event, scale);
        else if (type == "pointerup" || type == "pointercancel")
            dragged = nullptr;
        else if (type == "click")
            Click(event);
        else if (type == "keydown")
            KeyDown(event);
        else if (type == "keyup")
            KeyUp(event);
        else if (type == "beforeinput")
            form1->BeforeInput(event);
        else if (type == "input")
            form1->Input(event["target"]);
        else if (type == "compositionstart")
            form1->CompositionStart(event);
        else if (type == "compositionend")
            form1->CompositionEnd(event);
        else if (type == "focusin")
            FocusIn(event);
        else if (type == "close" && !boxes->IsOpen())
            form1->Presenter().BoxDismissed();
        else if (type == "resize")
            FitToViewport();
    } catch (const std::exception& failure) {
        boxes->ShowError(ErrorBoxText(failure.what()));
    }
}

// A click on a window that holds no control keeps the focus where it is, as on the desktop, and
// activates the window.
void TPageApplication::MouseDown(const val& event) {
    TPageWindow* window = WindowOf(event["target"]);
    if (!window || IsFocusable(event["target"]))
        return;
    event.call<void>("preventDefault");
    Activate(*window);
}

void TPageApplication::PointerDown(const val& event) {
    val target = event["target"];
    TPageWindow* window = WindowOf(target);
    if (!window)
        return;
    window->Raise();
    if (!Page::Closest(target, ".titlebar").isNull() && Page::Closest(target, ".close").isNull()) {
        dragged = window;
        window->StartDrag(event);
    }
}

void TPageApplication::Click(const val& event) {
    val target = event["target"];
    if (form1->Click(target))
        return;
    if (boxes->Click(target))
        return;
    TPageWindow* window = WindowOf(target);
    if (!window)
        return;
    if (!Page::Closest(target, ".close").isNull()) {
        if (window == &form1->Window()) {
            Close();
        } else {
            window->Hide();
            if (form1->Window().IsVisible())
                Activate(form1->Window());
        }
        return;
    }
    if (window == &Secondary(Design::TSecondary::Form4).Window()) {
        val button = Page::Closest(target, "button");
        const std::string name = button.isNull()
                                     ? std::string()
                                     : Page::String(button.call<val>("getAttribute", val("data-name")));
        if (name == "Button1")
            form1->Presenter().YesClick();
        else if (name == "Button2")
            form1->Presenter().NoClick();
    }
}

void TPageApplication::KeyDown(const val& event) {
    const std::string key = Page::String(event["key"]);
    altAlone = key == "Alt";
    if (key == "Tab" && !event["ctrlKey"].as<bool>() && !event["altKey"].as<bool>() &&
        !event["metaKey"].as<bool>()) {
        Tab(event);
        return;
    }
    if (!form1->MenuKey(event))
        form1->KeyDown(event);
}

// Alt pressed and let go alone opens the trainer window's menu bar from the keyboard, and leaves it
// again, as on the desktop.
void TPageApplication::KeyUp(const val& event) {
    if (altAlone && Page::String(event["key"]) == "Alt") {
        if (form1->IsMenuOpen())
            form1->Presenter().MenuLeft();
        else if (form1->Window().Contains(Page::Document()["activeElement"]))
            form1->OpenMenu();
    }
    altAlone = false;
}

// Tab and Shift+Tab go round the active window's visible boxes and buttons in the tab order; a
// window without any keeps the focus. The page's own order would go on from where a hidden button
// stood, or leave the window.
void TPageApplication::Tab(const val& event) {
    event.call<void>("preventDefault");
    if (boxes->IsOpen())
        return; // the box's one button keeps the focus
    val active = Page::Document()["activeElement"];
    TPageWindow* window = WindowOf(active);
    if (!window)
        window = FrontWindow();
    if (!window)
        return;
    std::vector<val> stops;
    if (window == &form1->Window())
        stops = form1->TabStops();
    for (const auto& other : secondary)
        if (&other->Window() == window)
            stops = other->TabStops();
    if (stops.empty())
        return;
    const bool backwards = event["shiftKey"].as<bool>();
    const auto current = std::find_if(stops.begin(), stops.end(),
                                      [&](const val& stop) { return stop.strictlyEquals(active); });
    std::size_t next = 0;
    if (current == stops.end())
        next = backwards ? stops.size() - 1 : 0;
    else if (backwards)
        next = (std::size_t(current - stops.begin()) + stops.size() - 1) % stops.size();
    else
        next = (std::size_t(current - stops.begin()) + 1) % stops.size();
    stops[next].call<void>("focus");
    if (Page::String(stops[next]["tagName"]) == "INPUT")
        stops[next].call<void>("select"); // a box reached by Tab has its whole text selected
}

void TPageApplication::FocusIn(const val& event) {
    val target = event["target"];
    form1->NoteFocus(target);
    // Form4 active holds its focus on "Так".
    TPageSecondary& form4 = Secondary(Design::TSecondary::Form4);
    if (target.strictlyEquals(form4.Window().Root()))
        form4.Activate();
}

// A viewport narrower than the trainer window, a phone's or a tablet's, shows the windows scaled to
// its width; any other shows them at their design size.
void TPageApplication::FitToViewport() {
    // The layout viewport's width: a phone's browser would otherwise report the wider one it zooms
    // out to for a page wider than the phone.
    const int width = Page::Document()["documentElement"]["clientWidth"].as<int>();
    const int room = width - 2 * DeskMargin;
    scale = std::clamp(double(room) / Design::Form1Frame.Width, 0.1, 1.0);
    // Zoom, unlike a transform, also scales the room the desk takes, so that nothing sticks out.
    Page::Style(desk, "zoom", std::to_string(scale));
    const double left = std::max<double>(DeskMargin, (width - Design::Form1Frame.Width * scale) / 2);
    Page::Style(desk, "left", std::to_string(left / scale) + "px");
    Page::Style(desk, "top", std::to_string(DeskMargin / scale) + "px");
}
