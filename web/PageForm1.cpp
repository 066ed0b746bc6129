#include "PageForm1.h"

#include "Failure.h"

using Page::val;

namespace {

bool IsLabel(TElementKind kind) {
    return kind == TElementKind::NumberLabel || kind == TElementKind::SignLabel ||
           kind == TElementKind::PromptLabel;
}

bool IsTabStop(TElementKind kind) {
    return kind == TElementKind::EntryBox || kind == TElementKind::StepButton;
}

std::string_view Tag(TElementKind kind) {
    switch (kind) {
    case TElementKind::EntryBox: return "input";
    case TElementKind::StepButton: return "button";
    case TElementKind::Picture: return "div";
    default: return "span";
    }
}

std::string_view CssClass(TElementKind kind) {
    switch (kind) {
    case TElementKind::EntryBox: return "entry";
    case TElementKind::StepButton: return "step";
    case TElementKind::Picture: return "picture";
    default: return "label";
    }
}

// The text a key types, as the desktop's keyboard gives it: one character, a letter with Ctrl (or a
// Mac's Command) as its control character, so that a typed Ctrl+V is refused as code 22. Keys that
// type nothing, and those that edit or move (Delete, Tab, the arrows), have no text and pass.
std::u32string KeyText(val event) {
    const std::string key = Page::String(event["key"]);
    if (key == "Backspace")
        return U"\b";
    if (key == "Enter")
        return U"\r";
    if (key == "Escape")
        return U"\x1b";
    val codePoints = val::global("Array").call<val>("from", event["key"]);
    if (codePoints["length"].as<int>() != 1)
        return {};
    auto character = static_cast<char32_t>(event["key"].call<int>("codePointAt", 0));
    const bool control = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
    const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    if (control && !event["altKey"].as<bool>() && letter)
        character &= 0x1f;
    return std::u32string(1, character);
}

bool AllAccepted(const std::u32string& text) {
    for (char32_t character : text)
        if (!AcceptKey(character))
            return false;
    return true;
}

// A page string's characters, whole code points.
std::u32string CodePoints(val text) {
    std::u32string result;
    val characters = val::global("Array").call<val>("from", text);
    const int count = characters["length"].as<int>();
    for (int i = 0; i < count; ++i)
        result.push_back(static_cast<char32_t>(characters[i].call<int>("codePointAt", 0)));
    return result;
}

} // namespace

TPageForm1::TPageForm1(val desk, TPageHost& host, std::string_view iconUrl, std::string_view boyUrl)
    : host(host), window(desk, "Form1", Design::Form1Caption, Design::Form1Frame, iconUrl) {
    CreateMenu();
    // The page keeps the order of its elements as the tab order; the layout lists the boxes and
    // buttons in it.
    for (const Design::TControlPlace& place : Design::Form1Layout())
        CreateControl(place, boyUrl);
    Present();
}

void TPageForm1::CreateMenu() {
    val menu = window.AddMenuBar();
    for (const Design::TMenuItem& item : Design::Form1Menu()) {
        val entry = Page::Make("button", menu, item.Name, "menuitem");
        Page::Attribute(entry, "role", "menuitem");
        entry.set("tabIndex", -1);
        entry.set("textContent", Page::Text(item.Text));
    }
}

void TPageForm1::CreateControl(const Design::TControlPlace& place, std::string_view boyUrl) {
    const TElementInfo& info = Info(place.Element);
    val control = Page::Make(Tag(info.Kind), window.Client(), info.Name, CssClass(info.Kind));
    Page::Place(control, place.Position);
    const Design::TControlStyle& style = *place.Style;
    Page::Font(control, style.PixelSize, style.Bold);
    Page::Colours(control, style.Colour, style.Background);
    if (!style.Size.IsEmpty()) {
        Page::Style(control, "width", Page::Px(style.Size.Width));
        Page::Style(control, "height", Page::Px(style.Size.Height));
    }
    if (info.Kind == TElementKind::EntryBox) {
        control.set("type", val("text"));
        Page::Attribute(control, "inputmode", "numeric"); // a phone brings up its digit keyboard
        Page::Attribute(control, "autocomplete", "off");
        control.set("spellcheck", false);
    } else if (info.Kind == TElementKind::Picture) {
        val boy = Page::Make("img", control);
        boy.set("src", Page::Text(boyUrl));
        boy.set("alt", val(""));
        Page::Style(boy, "width", Page::Px(Design::BoySize.Width));
        Page::Style(boy, "height", Page::Px(Design::BoySize.Height));
    }
    if (!place.Accessible.empty()) {
        if (IsLabel(info.Kind)) {
            const std::string id = std::string(info.Name) + "-role";
            val description = Page::Make("span", window.Client(), id);
            description.set("hidden", true);
            description.set("textContent", Page::Text(place.Accessible));
            Page::Attribute(control, "aria-describedby", id);
        } else {
            Page::Attribute(control, "aria-label", place.Accessible);
        }
    }
    controls[static_cast<std::size_t>(place.Element)] = control;
}

void TPageForm1::Present() {
    const TTrainerScreen& screen = trainer.Screen();
    const std::optional<TElement> wanted = screen.Focused();
    // A focused control about to be hidden hands the focus to the window, as on the desktop: the
    // page would otherwise drop it to its body, outside every window.
    if (const auto focused = ElementOf(Page::Document()["activeElement"]); focused && !screen.IsVisible(*focused))
        window.Root().call<void>("focus");
    for (const TElementInfo& info : Elements()) {
        val control = Control(info.Element);
        if (info.Kind == TElementKind::EntryBox) {
            val text = Page::Text(screen.Text(info.Element));
            if (!control["value"].strictlyEquals(text)) // the same text set again would move the cursor
                control.set("value", text);
        } else if (info.Kind != TElementKind::Picture) {
            val text = Page::Text(screen.Text(info.Element));
            if (!control["textContent"].strictlyEquals(text))
                control.set("textContent", text);
        }
        Page::SetVisible(control, screen.IsVisible(info.Element));
    }
    // A box focused by a check, or at the start, gets the focus with its whole text selected.
    if (wanted && !Page::Document()["activeElement"].strictlyEquals(Control(*wanted))) {
        Control(*wanted).call<void>("focus");
        Control(*wanted).call<void>("select");
    }
}

void TPageForm1::NewExercise() {
    trainer.NewExercise();
    Present();
}

std::optional<TElement> TPageForm1::ElementOf(val node) const {
    if (node.isNull() || node.isUndefined())
        return std::nullopt;
    for (const TElementInfo& info : Elements())
        if (Control(info.Element).strictlyEquals(node))
            return info.Element;
    return std::nullopt;
}

bool TPageForm1::Click(val target) {
    if (val item = Page::Closest(target, ".menuitem"); !item.isNull() && window.Contains(item)) {
        const std::string name = Page::String(item["id"]);
        for (const Design::TMenuItem& design : Design::Form1Menu()) {
            if (design.Name != name)
                continue;
            // "Про програму" and "Автор" open their windows; "Вихід" ends the program.
            if (design.Opens)
                host.ShowSecondary(*design.Opens);
            else
                host.Close();
        }
        return true;
    }
    const auto element = ElementOf(Page::Closest(target, ".step"));
    if (!element)
        return false;
    RunCheck(*element);
    return true;
}

// Every failure stops here: nothing thrown reaches the page's own error handling.
void TPageForm1::RunCheck(TElement button) {
    TWindowRequest request = TWindowRequest::Nothing;
    try {
        request = trainer.Click(button);
    } catch (const TFailure& failure) {
        host.ShowError(failure.Text());
        return;
    } catch (const std::exception& failure) {
        host.ShowError(failure.what());
        return;
    }
    Present();
    Act(request);
}

void TPageForm1::Act(TWindowRequest request) {
    switch (request) {
    case TWindowRequest::Nothing: break;
    case TWindowRequest::MissingEntryMessage: host.ShowMessage(std::string(MissingEntryText)); break;
    case TWindowRequest::ShowForm2: host.ShowSecondary(Design::TSecondary::Form2); break;
    case TWindowRequest::ShowForm3: host.ShowSecondary(Design::TSecondary::Form3); break;
    case TWindowRequest::ShowForm4: host.ShowSecondary(Design::TSecondary::Form4); break;
    }
}

// The digit filter acts on the key, never on the box's text, so that a paste stays unfiltered.
bool TPageForm1::KeyDown(val event) {
    const auto box = ElementOf(event["target"]);
    if (!box || Info(*box).Kind != TElementKind::EntryBox)
        return false;
    if (!AllAccepted(KeyText(event)))
        event.call<void>("preventDefault");
    return true;
}

// A phone's keyboard types without telling which key it was; what it types is filtered as it comes,
// as an input method's text is on the desktop. Pastes and drops are other kinds of input.
bool TPageForm1::BeforeInput(val event) {
    const auto box = ElementOf(event["target"]);
    if (!box || Info(*box).Kind != TElementKind::EntryBox)
        return false;
    if (Page::String(event["inputType"]) == "insertText" && event["data"].isString() &&
        !AllAccepted(CodePoints(event["data"])))
        event.call<void>("preventDefault");
    return true;
}

bool TPageForm1::Input(val target) {
    const auto box = ElementOf(target);
    if (!box || Info(*box).Kind != TElementKind::EntryBox)
        return false;
    trainer.Screen().SetText(*box, Page::String(target["value"]));
    return true;
}

// The model follows the focus the pupil moves inside the trainer window. Only a box the model shows
// can hold its focus.
void TPageForm1::NoteFocus(val target) {
    if (!window.Contains(target))
        return;
    TTrainerScreen& screen = trainer.Screen();
    const auto box = ElementOf(target);
    if (!box || Info(*box).Kind != TElementKind::EntryBox || !screen.IsVisible(*box)) {
        screen.LoseFocus();
        return;
    }
    try {
        screen.Focus(*box);
    } catch (const TFailure&) {
        screen.LoseFocus();
    }
}

std::vector<val> TPageForm1::TabStops() const {
    std::vector<val> stops;
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (IsTabStop(Info(place.Element).Kind) && trainer.Screen().IsVisible(place.Element))
            stops.push_back(Control(place.Element));
    return stops;
}

void TPageForm1::RestoreFocus() {
    if (const auto box = trainer.Screen().Focused())
        Control(*box).call<void>("focus");
    else
        window.Root().call<void>("focus");
}

val TPageForm1::Model() const {
    const TTrainerScreen& screen = trainer.Screen();
    val elements = val::object();
    for (const TElementInfo& info : Elements()) {
        val element = val::object();
        element.set("text", Page::Text(screen.Text(info.Element)));
        element.set("visible", screen.IsVisible(info.Element));
        elements.set(std::string(info.Name), element);
    }
    val model = val::object();
    model.set("elements", elements);
    model.set("focused", screen.Focused() ? Page::Text(Info(*screen.Focused()).Name) : val::null());
    return model;
}
