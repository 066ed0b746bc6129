#include "PageForm1.h"

#include "Failure.h"

#include <algorithm>

using Page::val;

namespace {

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

std::string DescriptionId(const TElementInfo& info) {
    return std::string(info.Name) + "-role";
}

void WriteControl(TMarkup& markup, const Design::TControlPlace& place, std::string_view boyAddress) {
    const TElementInfo& info = Info(place.Element);
    const Design::TControlStyle& style = *place.Style;
    TStyle css;
    css.At(place.Position).Font(style.PixelSize, style.Bold).Colours(style.Colour, style.Background);
    if (!style.Size.IsEmpty())
        css.Size(style.Size);
    const bool label = IsLabel(info.Kind);
    const std::string description = label && !place.Accessible.empty() ? DescriptionId(info) : std::string();
    const std::string_view name = label || place.Accessible.empty() ? std::string_view() : "aria-label";
    const std::string_view hidden = info.VisibleAtStart ? std::string_view() : "hidden";
    const bool box = info.Kind == TElementKind::EntryBox;
    markup.Open(Tag(info.Kind), {{"id", info.Name},
                                 {"class", CssClass(info.Kind)},
                                 {"style", css.Css()},
                                 {hidden, ""},
                                 {name, place.Accessible},
                                 {description.empty() ? "" : "aria-describedby", description},
                                 // A phone brings up its digit keyboard.
                                 {box ? "type" : "", "text"},
                                 {box ? "inputmode" : "", "numeric"},
                                 {box ? "autocomplete" : "", "off"},
                                 {box ? "spellcheck" : "", "false"}});
    if (info.Kind == TElementKind::Picture)
        markup.Open("img",
                    {{"alt", ""}, {"src", boyAddress}, {"style", TStyle().Size(Design::BoySize).Css()}});
    if (!box)
        markup.Text(info.StartText).Close(Tag(info.Kind));
    if (!description.empty())
        markup.Element("span", {{"id", description}, {"hidden", ""}}, place.Accessible);
}

} // namespace

void TPageForm1::WriteMarkup(TMarkup& markup, std::string_view iconAddress, std::string_view boyAddress) {
    TPageWindow::OpenMarkup(markup, "Form1", Design::Form1Caption, Design::Form1Frame, iconAddress, true);
    markup.Open("div", {{"class", "menubar"}, {"role", "menubar"}});
    for (const Design::TMenuItem& item : Design::Form1Menu())
        markup.Element("button",
                       {{"id", item.Name}, {"class", "menuitem"}, {"role", "menuitem"}, {"tabindex", "-1"}},
                       item.Text);
    markup.Close("div");
    TPageWindow::OpenClient(markup);
    // The page keeps the order of its elements as the tab order; the layout lists the boxes and
    // buttons in it.
    for (const Design::TControlPlace& place : Design::Form1Layout())
        WriteControl(markup, place, boyAddress);
    TPageWindow::CloseMarkup(markup);
}

namespace {

// The text a key types, as the desktop's keyboard gives it: one character, a letter with Ctrl (or a
// Mac's Command) as its control character, so that a typed Ctrl+V is refused as code 22. Keys that
// type nothing, and those that edit or move (Delete, Tab, the arrows), have no text and pass.
std::u32string KeyText(const val& event) {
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
std::u32string CodePoints(const val& text) {
    std::u32string result;
    val characters = val::global("Array").call<val>("from", text);
    const int count = characters["length"].as<int>();
    for (int i = 0; i < count; ++i)
        result.push_back(static_cast<char32_t>(characters[i].call<int>("codePointAt", 0)));
    return result;
}

} // namespace

TPageForm1::TPageForm1(TPageHost& host) : host(host), window("Form1", Design::Form1Frame) {
    for (const TElementInfo& info : Elements()) {
        controls.push_back(Page::ById(info.Name));
        shownText.emplace_back(info.StartText);
        shownVisible.push_back(info.VisibleAtStart);
    }
    Present();
}

void TPageForm1::Present() {
    const TTrainerScreen& screen = trainer.Screen();
    const std::optional<TElement> wanted = screen.Focused();
    // A focused control about to be hidden hands the focus to the window, as on the desktop: the
    // page would otherwise drop it to its body, outside every window.
    std::optional<TElement> focused = ElementOf(Page::Document()["activeElement"]);
    if (focused && !screen.IsVisible(*focused)) {
        window.Root().call<void>("focus");
        focused.reset();
    }
    for (const TElementInfo& info : Elements()) {
        const auto index = static_cast<std::size_t>(info.Element);
        if (const std::string& text = screen.Text(info.Element); text != shownText[index]) {
            Control(info.Element)
                .set(info.Kind == TElementKind::EntryBox ? "value" : "textContent", Page::Text(text));
            shownText[index] = text;
        }
        if (const bool visible = screen.IsVisible(info.Element); visible != shownVisible[index]) {
            Page::SetHidden(Control(info.Element), !visible);
            shownVisible[index] = visible;
        }
    }
    // A box focused by a check, or at the start, gets the focus with its whole text selected.
    if (wanted && wanted != focused) {
        Control(*wanted).call<void>("focus");
        Control(*wanted).call<void>("select");
    }
}

void TPageForm1::NewExercise() {
    trainer.NewExercise();
    Present();
}

std::optional<TElement> TPageForm1::ElementOf(const val& node) const {
    return ElementOf(Page::IdOf(node));
}

std::optional<TElement> TPageForm1::ElementOf(std::string_view id) {
    for (const TElementInfo& info : Elements())
        if (info.Name == id)
            return info.Element;
    return std::nullopt;
}

// A click lands on the button itself: its text is no element of its own.
bool TPageForm1::Click(const val& target) {
    const std::string id = Page::IdOf(target);
    for (const Design::TMenuItem& item : Design::Form1Menu()) {
        if (item.Name != id)
            continue;
        // "Про програму" and "Автор" open their windows; "Вихід" ends the program.
        if (item.Opens)
            host.ShowSecondary(*item.Opens);
        else
            host.Close();
        return true;
    }
    const auto element = ElementOf(id);
    if (!element || Info(*element).Kind != TElementKind::StepButton)
        return false;
    RunCheck(*element);
    return true;
}

// Every failure stops here: nothing thrown reaches the page's own error handling.
void TPageForm1::RunCheck(TElement button) {
    const TCheckOutcome outcome = trainer.CheckCaught(button);
    if (outcome.Failure) {
        host.ShowError(*outcome.Failure);
        return;
    }
    Present();
    if (outcome.Request == TWindowRequest::MissingEntryMessage)
        host.ShowMessage(std::string(MissingEntryText));
    else if (const auto window = Design::WindowToShow(outcome.Request))
        host.ShowSecondary(*window);
}

void TPageForm1::OpenMenu() {
    Page::ById(Design::Form1Menu().front().Name).call<void>("focus");
}

bool TPageForm1::MenuKey(const val& event) {
    const std::string id = Page::IdOf(event["target"]);
    const auto menu = Design::Form1Menu();
    const auto item =
        std::find_if(menu.begin(), menu.end(), [&](const Design::TMenuItem& i) { return i.Name == id; });
    if (item == menu.end())
        return false;
    const std::string key = Page::String(event["key"]);
    const auto index = std::size_t(item - menu.begin());
    if (key == "ArrowRight" || key == "ArrowLeft") {
        const std::size_t next = (index + (key == "ArrowRight" ? 1 : menu.size() - 1)) % menu.size();
        Page::ById(menu[next].Name).call<void>("focus");
        event.call<void>("preventDefault");
    } else if (key == "Escape") {
        RestoreFocus();
    }
    return true;
}

// The digit filter acts on the key, never on the box's text, so that a paste stays unfiltered.
bool TPageForm1::KeyDown(const val& event) {
    const auto box = ElementOf(event["target"]);
    if (!box || Info(*box).Kind != TElementKind::EntryBox)
        return false;
    if (!AllAccepted(KeyText(event)))
        event.call<void>("preventDefault");
    return true;
}

// A phone's keyboard types without telling which key it was; what it types is filtered as it comes,
// as an input method's text is on the desktop. Pastes and drops are other kinds of input.
bool TPageForm1::BeforeInput(const val& event) {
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
    const val value = target["value"];
    std::string text = Page::String(value);
    // A pasted half of a surrogate pair has no UTF-8 form: the box then shows what the model holds.
    if (const val held = Page::Text(text); !held.strictlyEquals(value))
        target.set("value", held);
    shownText[static_cast<std::size_t>(*box)] = text;
    trainer.Screen().SetText(*box, std::move(text));
    return true;
}

// The model follows the focus the pupil moves inside the trainer window. Only a box the model shows
// can hold its focus. The menu bar, opened from the keyboard, borrows the focus and gives it back.
void TPageForm1::NoteFocus(const val& target) {
    if (!window.Contains(target) || !Page::Closest(target, ".menuitem").isNull())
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
    const std::optional<TElement> focused = screen.Focused();
    model.set("focused", focused ? Page::Text(Info(*focused).Name) : val::null());
    return model;
}
