#include "PageApplication.h"

#include "Failure.h"
#include "Title.h"
#include "Utf8.h"

using Page::val;

std::string PageTitle(const val& location) {
    const TLowerCase lowerCase = [](std::string_view utf8) {
        return Page::String(Page::Text(utf8).call<val>("toLowerCase"));
    };
    return ApplicationTitle(FileNameOfPath(Page::String(location["pathname"])), lowerCase);
}

TPageApplication::TPageApplication() = default;

// Each step is short enough for a task of its own on a slow phone. Together they are the longest
// part of the start, and on a first start most of it is the browser's: it compiles each function of
// the WebAssembly, and of emscripten's script, when it is first called.
bool TPageApplication::StartStep() {
    switch (startSteps++) {
    case 0: {
        const std::string title = PageTitle(val::global("location"));
        Page::Document().set("title", Page::Text(title));
        boxes = std::make_unique<TPageBoxes>(title);
        return true;
    }
    case 1:
        form1 = std::make_unique<TPageForm1>();
        presenter = std::make_unique<TTrainerPresenter>(*form1, *this);
        form1->Attach(*presenter);
        return true;
    case 2: {
        std::vector<TDeskWindow*> windows{form1.get()};
        for (Design::TSecondary which : Design::SecondaryWindows)
            windows.push_back(secondary.emplace_back(std::make_unique<TPageSecondary>(which)).get());
        desk = std::make_unique<TPageDesk>(std::move(windows));
        return true;
    }
    case 3:
        desk->FitToViewport();
        form1->Window().Show();
        return true;
    default:
        presenter->Present();
        Page::Document()["body"]["dataset"].set("started", val(""));
        return false;
    }
}

void TPageApplication::ShowMessage(const std::string& text) {
    boxes->ShowMessage(text);
}

void TPageApplication::ShowError(const std::string& text) {
    boxes->ShowError(text);
}

// Visible, in front, in view and active; a window already shown is only brought to the front and into
// view, and activated.
void TPageApplication::ShowSecondary(Design::TSecondary which) {
    desk->Show(Secondary(which));
    Secondary(which).FocusHome();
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

void TPageApplication::HandleEvent(const val& event) {
    if (ended)
        return;
    const std::string type = Page::String(event["type"]);
    try {
        if (type == "mousedown")
            desk->MouseDown(event);
        else if (type == "pointerdown")
            desk->PointerDown(event);
        else if (type == "pointermove")
            desk->PointerMove(event);
        else if (type == "pointerup" || type == "pointercancel")
            desk->PointerUp();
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
            presenter->BoxDismissed();
        else if (type == "resize")
            Resized();
    } catch (const std::exception& failure) {
        boxes->ShowError(ErrorBoxText(failure.what()));
    }
}

void TPageApplication::Click(const val& event) {
    const val target = event["target"];
    if (form1->Click(target) || boxes->Click(target))
        return;
    TDeskWindow* window = desk->WindowOf(target);
    if (!window)
        return;
    if (!Page::Closest(target, ".close").isNull())
        CloseBoxClick(*window);
    else if (window == &Secondary(Design::TSecondary::Form4))
        Form4Click(Secondary(Design::TSecondary::Form4).ButtonOf(target));
}

void TPageApplication::Form4Click(std::string_view button) {
    if (button == "Button1")
        presenter->YesClick();
    else if (button == "Button2")
        presenter->NoClick();
}

// The trainer window's close box ends the program; another window's only hides it.
void TPageApplication::CloseBoxClick(TDeskWindow& window) {
    if (&window == form1.get()) {
        Close();
        return;
    }
    window.Window().Hide();
    if (form1->Window().IsVisible())
        desk->Activate(*form1);
}

// The keys of the page's window manager come first: Tab among the active window's controls;
// Escape, which closes the secondary window that holds the focus as its close box does, since the
// browser keeps a desktop's Alt+F4 to itself; and F6, which goes on to the next open window. A box
// open above the windows keeps the browser's own Escape, which dismisses it, and its F6.
void TPageApplication::KeyDown(const val& event) {
    const std::string key = Page::String(event["key"]);
    altAlone = key == "Alt";
    const bool plain =
        !event["ctrlKey"].as<bool>() && !event["altKey"].as<bool>() && !event["metaKey"].as<bool>();
    if (key == "Tab" && plain) {
        if (boxes->IsOpen())
            event.call<void>("preventDefault"); // the box's one button keeps the focus
        else
            desk->Tab(event);
        return;
    }
    if (plain && !boxes->IsOpen()) {
        if (key == "Escape") {
            TDeskWindow* window = desk->WindowOf(event["target"]);
            if (window && window != form1.get()) {
                event.call<void>("preventDefault");
                CloseBoxClick(*window);
                return;
            }
        } else if (key == "F6") {
            if (desk->NextWindow(event["shiftKey"].as<bool>()))
                event.call<void>("preventDefault");
            return;
        }
    }
    if (!form1->MenuKey(event))
        form1->KeyDown(event);
}

// Alt pressed and let go alone opens the trainer window's menu bar from the keyboard, and leaves it
// again, as on the desktop.
void TPageApplication::KeyUp(const val& event) {
    if (altAlone && Page::String(event["key"]) == "Alt") {
        if (form1->IsMenuOpen())
            presenter->MenuLeft();
        else if (form1->Window().Contains(Page::Document()["activeElement"]))
            form1->OpenMenu();
    }
    altAlone = false;
}

void TPageApplication::FocusIn(const val& event) {
    const val target = event["target"];
    form1->NoteFocus(target);
    // Form4 active holds its focus on "Так".
    TPageSecondary& form4 = Secondary(Design::TSecondary::Form4);
    if (target.strictlyEquals(form4.Window().Root()))
        form4.FocusHome();
}

// The viewport changed, or the part of it not covered by a phone's on-screen keyboard: the focused
// box stays where the pupil sees it, above the keyboard.
void TPageApplication::Resized() {
    desk->FitToViewport();
    const val focused = Page::Document()["activeElement"];
    if (!Page::Closest(focused, ".entry").isNull()) {
        val options = val::object();
        options.set("block", "nearest");
        options.set("inline", "nearest");
        focused.call<void>("scrollIntoView", options);
    }
}
