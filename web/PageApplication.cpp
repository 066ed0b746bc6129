#include "PageApplication.h"

#include "Failure.h"
#include "PageEnd.h"
#include "Title.h"
#include "Utf8.h"

using Page::val;

std::string PageTitle(const val& location) {
    const TLowerCase lowerCase = [](std::string_view utf8) {
        return Page::String(Page::Text(utf8).call<val>("toLowerCase"));
    };
    return ApplicationTitle(FileNameOfPath(Page::String(location["pathname"])), lowerCase);
}

TPageApplication::TPageApplication(val lmsApi) {
    if (!lmsApi.isNull()) {
        lms = std::make_unique<TPageLms>(std::move(lmsApi));
        session = std::make_unique<TScormSession>(*lms, clock);
    }
}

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
        presenter = std::make_unique<TTrainerPresenter>(*form1, *this, session ? *session : NoReport());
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
    default: presenter->Present(); return false;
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

// The trainer ends: no window of it stays on the page, the desk says so, and its button, or
// reloading the page, starts it again.
void TPageApplication::Close() {
    ended = true;
    boxes->CloseAll();
    form1->Window().Hide();
    for (const auto& window : secondary)
        window->Window().Hide();
    PageEnd::Show(session && session->Saved());
}

void TPageApplication::PageHidden() {
    if (session)
        session->ProgramEnded();
}

template <class TWork> auto TPageApplication::Caught(TWork work) -> decltype(work()) {
    using TAnswer = decltype(work());
    if (!ended) {
        try {
            return work();
        } catch (const std::exception& failure) {
            boxes->ShowError(ErrorBoxText(failure.what()));
        }
    }
    return TAnswer();
}

TEventAnswer TPageApplication::KeyDown(const TKeyPress& key) {
    return Caught([&] { return RouteKey(key); });
}

TEventAnswer TPageApplication::BeforeInput(const TBoxText& typed) {
    return Caught([&] { return form1->BeforeInput(typed); });
}

// The box keeps its text unless the trainer window says otherwise.
TBoxAnswer TPageApplication::Input(const TBoxText& edited) {
    TBoxAnswer answer{edited.Text};
    Caught([&] { answer = form1->Input(edited); });
    return answer;
}

void TPageApplication::CompositionStart(const TBoxSelection& selection) {
    Caught([&] { form1->CompositionStart(selection); });
}

void TPageApplication::CompositionEnd(const TBoxText& composed) {
    Caught([&] { form1->CompositionEnd(composed); });
}

TEventAnswer TPageApplication::MouseDown(const TPageTarget& target) {
    return Caught([&] { return desk->MouseDown(target); });
}

TPointerAnswer TPageApplication::PointerDown(const TPointerPress& press) {
    return Caught([&] { return desk->PointerDown(press); });
}

void TPageApplication::PointerMove(const TPointerAt& at) {
    Caught([&] { desk->PointerMove(at); });
}

void TPageApplication::PointerUp() {
    Caught([&] { desk->PointerUp(); });
}

void TPageApplication::FocusLost() {
    Caught([&] { boxes->FocusLost(); });
}

void TPageApplication::BoxClosed() {
    Caught([&] {
        if (!boxes->IsOpen())
            presenter->BoxDismissed();
    });
}

void TPageApplication::Click(const TPageTarget& target) {
    Caught([&] {
        if (form1->Click(target) || boxes->Click(target))
            return;
        TDeskWindow* window = desk->WindowNamed(target.Window);
        if (!window)
            return;
        if (target.Part == "close")
            CloseBoxClick(*window);
        else if (window == &Secondary(Design::TSecondary::Form4) && target.Part == "button")
            Form4Click(target.Name);
    });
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
        presenter->CloseClick();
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
TEventAnswer TPageApplication::RouteKey(const TKeyPress& key) {
    const bool plain = !key.Ctrl && !key.Alt && !key.Meta;
    if (key.Key == "Tab" && plain) {
        // In a box the box's one button keeps the focus.
        if (!boxes->IsOpen())
            desk->Tab(key.Shift);
        return {.Prevent = true};
    }
    if (plain && (key.Key == "Escape" || key.Key == "F6") && !boxes->IsOpen()) {
        if (key.Key == "F6")
            return {.Prevent = desk->NextWindow(key.Shift)};
        TDeskWindow* window = desk->WindowNamed(key.Target.Window);
        if (window && window != form1.get()) {
            CloseBoxClick(*window);
            return {.Prevent = true};
        }
    }
    if (const std::optional<TEventAnswer> menu = form1->MenuKey(key))
        return *menu;
    return form1->KeyDown(key);
}

// Alt pressed and let go alone opens the trainer window's menu bar from the keyboard, and leaves it
// again, as on the desktop.
void TPageApplication::AltUp() {
    Caught([&] {
        if (form1->IsMenuOpen())
            presenter->MenuLeft();
        else if (form1->Window().Contains(Page::Document()["activeElement"]))
            form1->OpenMenu();
    });
}

void TPageApplication::FocusIn(const TPageTarget& target) {
    Caught([&] {
        form1->NoteFocus(target);
        // Form4 active holds its focus on "Так".
        TPageSecondary& form4 = Secondary(Design::TSecondary::Form4);
        if (target.Window == form4.Window().Name() && target.Part == "window")
            form4.FocusHome();
    });
}

// The viewport changed, or the part of it not covered by a phone's on-screen keyboard: the focused
// box stays where the pupil sees it, above the keyboard.
void TPageApplication::Resized() {
    Caught([&] {
        desk->FitToViewport();
        const val focused = Page::Document()["activeElement"];
        if (!Page::Closest(focused, ".entry").isNull()) {
            val options = val::object();
            options.set("block", "nearest");
            options.set("inline", "nearest");
            focused.call<void>("scrollIntoView", options);
        }
    });
}
