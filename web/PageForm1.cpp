#include "PageForm1.h"

#include "KeyFilter.h"
#include "Utf8.h"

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

// What a number stands for, read just before it: a reading cursor speaks no description, and Orca,
// which does, would say it twice if it were one. It stands beside the label, whose whole text the
// presenter replaces.
void WriteRoleText(TMarkup& markup, const TElementInfo& info, std::string_view role) {
    const std::string id = std::string(info.Name) + "-role";
    markup.Element("span", {{"id", id}, {"class", "assistive"}, {info.VisibleAtStart ? "" : "hidden", ""}},
                   role);
}

// A control with its place given as `css`.
void WriteControl(TMarkup& markup, const Design::TControlPlace& place, TStyle css,
                  std::string_view boyAddress) {
    const TElementInfo& info = Info(place.Element);
    const Design::TControlStyle& style = *place.Style;
    css.Font(style.PixelSize, style.Bold).Colours(style.Colour, style.Background);
    if (!style.Size.IsEmpty())
        css.Size(style.Size);
    const bool label = IsLabel(info.Kind);
    const std::string_view name = label || place.Accessible.empty() ? std::string_view() : "aria-label";
    const std::string_view hidden = info.VisibleAtStart ? std::string_view() : "hidden";
    const bool box = info.Kind == TElementKind::EntryBox;
    if (label && !place.Accessible.empty())
        WriteRoleText(markup, info, place.Accessible);
    markup.Open(Tag(info.Kind), {{"id", info.Name},
                                 {"class", CssClass(info.Kind)},
                                 {"style", css.Css()},
                                 {hidden, ""},
                                 {name, place.Accessible},
                                 // A phone brings up its digit keyboard.
                                 {box ? "type" : "", "text"},
                                 {box ? "inputmode" : "", "numeric"},
                                 {box ? "autocomplete" : "", "off"},
                                 {box ? "spellcheck" : "", "false"}});
    if (info.Kind == TElementKind::Picture)
        markup.Element("span", {{"style", TStyle().Size(Design::BoySize).Drawing(boyAddress).Css()}});
    if (!box)
        markup.Text(info.StartText).Close(Tag(info.Kind));
}

const Design::TControlPlace& PlaceOf(TElement element) {
    const auto layout = Design::Form1Layout();
    return *std::find_if(layout.begin(), layout.end(),
                         [&](const Design::TControlPlace& place) { return place.Element == element; });
}

// A column holding no visible control takes no room where the chain goes on in rows.
template <class TVisible> bool IsColumnShown(std::size_t column, TVisible isVisible) {
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (Design::ColumnOf(place) == column && isVisible(place.Element))
            return true;
    return false;
}

bool IsVisibleAtStart(TElement element) {
    return Info(element).VisibleAtStart;
}

// A column of the chain: its prompts above, one a line, and the rest below, each at its designed
// place relative to the column's corner. The columns stand on the chain's bottom line, and the
// prompts' lines at their designed places too, but in the page's flow: a text that needs more room
// than designed, as with a pupil's own letter and line spacing, wraps within its column and takes the
// room above it, or makes the window taller, instead of running into another.
void WriteColumn(TMarkup& markup, std::size_t index, std::string_view boyAddress) {
    const Design::TChainColumn& column = Design::Form1Columns()[index];
    std::vector<const Design::TControlPlace*> prompts, below;
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (Design::ColumnOf(place) == index)
            (Info(place.Element).Kind == TElementKind::PromptLabel ? prompts : below).push_back(&place);
    int belowTop = column.Top;
    if (!prompts.empty())
        for (const Design::TControlPlace* place : below)
            belowTop = std::min(belowTop == column.Top ? place->Position.Y : belowTop, place->Position.Y);

    // The columns stand side by side, each at its designed left edge; they may overlap a little.
    const auto columns = Design::Form1Columns();
    const int previousRight = index == 0 ? 0 : columns[index - 1].Left + columns[index - 1].Width;
    markup.Open("div", {{"class", "column"},
                        {"style", TStyle().Width(column.Width).MarginLeft(column.Left - previousRight).Css()},
                        {IsColumnShown(index, IsVisibleAtStart) ? "" : "data-empty", ""}});
    if (!prompts.empty()) {
        const int firstLine = prompts.front()->Position.Y;
        // A prompt wraps before the next column's, even where a box of this column reaches into it.
        const int room = index + 1 < columns.size()
                             ? std::min(column.Width, columns[index + 1].Left - column.Left)
                             : column.Width;
        markup.Open(
            "div",
            {{"class", "prompts"},
             {"style", TStyle().PaddingTop(firstLine - column.Top).MinHeight(belowTop - column.Top).Css()}});
        // The prompts come in the layout by their lines, top first; each line's pitch is the design's.
        for (std::size_t i = 0; i < prompts.size(); ++i) {
            const Design::TControlPlace& place = *prompts[i];
            const int indent = place.Position.X - column.Left;
            TStyle line;
            line.MarginLeft(indent).MaxWidth(room - indent);
            const auto next =
                std::find_if(prompts.begin() + std::ptrdiff_t(i) + 1, prompts.end(),
                             [&](const auto* later) { return later->Position.Y > place.Position.Y; });
            if (next != prompts.end())
                line.MinHeight((*next)->Position.Y - place.Position.Y);
            WriteControl(markup, place, line, boyAddress);
        }
        markup.Close("div");
    }
    markup.Open("div",
                {{"class", "below"}, {"style", TStyle().Height(Design::ChainBottom - belowTop).Css()}});
    for (const Design::TControlPlace* place : below)
        WriteControl(markup, *place,
                     TStyle().At({place->Position.X - column.Left, place->Position.Y - belowTop}),
                     boyAddress);
    markup.Close("div").Close("div");
}

} // namespace

void TPageForm1::WriteMarkup(TMarkup& markup, std::string_view iconAddress, std::string_view boyAddress) {
    TPageWindow::OpenMarkup(markup, "Form1", Design::Form1Caption, Design::Form1Frame, iconAddress, true,
                            {.HeadingLevel = 1});
    markup.Open("div", {{"class", "menubar"}, {"role", "menubar"}});
    for (const Design::TMenuItem& item : Design::Form1Menu())
        markup.Element("button",
                       {{"id", item.Name}, {"class", "menuitem"}, {"role", "menuitem"}, {"tabindex", "-1"}},
                       item.Text);
    markup.Close("div");
    TPageWindow::OpenClient(markup, Design::Form1Frame, true);
    // Each column of the chain holds its controls in the layout's order: labels under the boxes, and
    // a sign's ground over a two-digit number of the column before. Tab keeps the layout's order.
    for (std::size_t i = 0; i < Design::Form1Columns().size(); ++i)
        WriteColumn(markup, i, boyAddress);
    TPageWindow::CloseMarkup(markup);
}

namespace {

// The text a key types, as the desktop's keyboard gives it: one character, a letter with Ctrl (or a
// Mac's Command) as its control character, so that a typed Ctrl+V is refused as code 22. Keys that
// type nothing, and those that edit or move (Delete, Tab, the arrows), have no text and pass; so
// does an event that names no key at all, as some browsers send for an autofill. The browser's own
// commands (Ctrl++, Ctrl+F...) never come here: the routing leaves them to the browser.
std::u32string KeyText(const TKeyPress& key) {
    if (key.Key == "Backspace")
        return U"\b";
    if (key.Key == "Enter")
        return U"\r";
    if (key.Key == "Escape")
        return U"\x1b";
    std::u32string text = DecodeUtf8(key.Key);
    if (text.size() != 1)
        return {};
    const char32_t character = text.front();
    const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    if ((key.Ctrl || key.Meta) && !key.Alt && letter)
        text.front() = character & 0x1f;
    return text;
}

} // namespace

TPageForm1::TPageForm1()
    : window("Form1", Design::Form1Frame, TPageWindow::TNarrowDesk::Reflows),
      controls(ElementCount, val::undefined()) {}

// Looked up as first needed: the start writes only the exercise's numbers and focuses one box.
val TPageForm1::Control(TElement element) const {
    val& control = controls[static_cast<std::size_t>(element)];
    if (control.isUndefined())
        control = Page::ById(Info(element).Name);
    return control;
}

val TPageForm1::Column(std::size_t index) const {
    if (columns.empty()) {
        const val found = window.Root().call<val>("querySelectorAll", val(".column"));
        for (int i = 0; i < found["length"].as<int>(); ++i)
            columns.push_back(found[i]);
    }
    return columns[index];
}

void TPageForm1::SetText(TElement element, const std::string& text) {
    Control(element).set(Info(element).Kind == TElementKind::EntryBox ? "value" : "textContent",
                         Page::Text(text));
}

void TPageForm1::SetVisible(TElement element, bool visible) {
    Page::SetHidden(Control(element), !visible);
    const std::size_t column = Design::ColumnOf(PlaceOf(element));
    const bool shown = IsColumnShown(column, [&](TElement e) { return !Control(e)["hidden"].as<bool>(); });
    Page::SetFlag(Column(column), "data-empty", !shown);
}

std::optional<TElement> TPageForm1::FocusedControl() const {
    return ElementNamed(Page::IdOf(Page::Document()["activeElement"]));
}

void TPageForm1::FocusControl(TElement element, bool selectText) {
    Control(element).call<void>("focus");
    if (selectText && Info(element).Kind == TElementKind::EntryBox)
        Control(element).call<void>("select");
}

// The window itself: the page would otherwise drop the focus to its body, outside every window.
void TPageForm1::FocusWindow() {
    window.Root().call<void>("focus");
}

std::optional<TElement> TPageForm1::BoxOf(std::string_view name) {
    const std::optional<TElement> element = ElementNamed(name);
    return element && Info(*element).Kind == TElementKind::EntryBox ? element : std::nullopt;
}

// A click lands on the button itself: its text is no element of its own.
bool TPageForm1::Click(const TPageTarget& target) {
    if (target.Window != window.Name())
        return false;
    for (const Design::TMenuItem& item : Design::Form1Menu()) {
        if (item.Name == target.Name) {
            presenter->MenuClick(target.Name);
            return true;
        }
    }
    const auto element = ElementNamed(target.Name);
    if (!element || Info(*element).Kind != TElementKind::StepButton)
        return false;
    presenter->StepClick(*element);
    return true;
}

void TPageForm1::OpenMenu() {
    presenter->MenuOpened();
    Page::ById(Design::Form1Menu().front().Name).call<void>("focus");
}

bool TPageForm1::IsMenuOpen() const {
    return !Page::Closest(Page::Document()["activeElement"], ".menuitem").isNull();
}

std::optional<TEventAnswer> TPageForm1::MenuKey(const TKeyPress& key) {
    const auto menu = Design::Form1Menu();
    const auto item = std::find_if(menu.begin(), menu.end(),
                                   [&](const Design::TMenuItem& i) { return i.Name == key.Target.Name; });
    if (key.Target.Window != window.Name() || item == menu.end())
        return std::nullopt;
    const auto index = std::size_t(item - menu.begin());
    if (key.Key == "ArrowRight" || key.Key == "ArrowLeft") {
        const std::size_t next = (index + (key.Key == "ArrowRight" ? 1 : menu.size() - 1)) % menu.size();
        Page::ById(menu[next].Name).call<void>("focus");
        return TEventAnswer{.Prevent = true};
    }
    if (key.Key == "Escape")
        presenter->MenuLeft();
    return TEventAnswer{};
}

// The digit filter acts on the key, never on the box's text, so that a paste stays unfiltered.
TEventAnswer TPageForm1::KeyDown(const TKeyPress& key) {
    const bool box = key.Target.Window == window.Name() && BoxOf(key.Target.Name);
    return {.Prevent = box && !AcceptText(KeyText(key))};
}

// A phone's keyboard types without telling which key it was; what it types is filtered as it comes,
// as an input method's text is on the desktop. The script sends no text here that a key accepted
// at its keydown has typed already, and no paste or drop: those are other kinds of input.
TEventAnswer TPageForm1::BeforeInput(const TBoxText& typed) {
    return {.Prevent = BoxOf(typed.Box) && !AcceptText(DecodeUtf8(typed.Text))};
}

// What an input method composes cannot be refused while it is composed; once the composition ends,
// the box holds what it held before with only the accepted characters of the composed text in place
// of the selection, as if they had been typed.
void TPageForm1::CompositionStart(const TBoxSelection& selection) {
    if (const auto box = BoxOf(selection.Box))
        composing = TComposing{*box, selection.Before, selection.After};
}

void TPageForm1::CompositionEnd(const TBoxText& composed) {
    const auto box = BoxOf(composed.Box);
    if (!box || !composing || composing->Box != *box) {
        composing.reset();
        return;
    }
    std::u32string typed = DecodeUtf8(composing->Before);
    for (char32_t character : DecodeUtf8(composed.Text))
        if (AcceptKey(character) && character != U'\b')
            typed.push_back(character);
    const int caret = Page::Length(typed);
    std::string text = EncodeUtf8(typed) + composing->After;
    composing.reset();
    val control = Control(*box);
    control.set("value", Page::Text(text));
    control.call<void>("setSelectionRange", caret, caret);
    presenter->BoxEdited(*box, std::move(text));
}

// A pasted half of a surrogate pair has no UTF-8 form: the box then shows what the model holds.
TBoxAnswer TPageForm1::Input(const TBoxText& edited) {
    if (const auto box = BoxOf(edited.Box))
        presenter->BoxEdited(*box, edited.Text);
    return {edited.Text};
}

// The model follows the focus the pupil moves inside the trainer window. The menu bar, opened from
// the keyboard, borrows the focus and gives it back.
void TPageForm1::NoteFocus(const TPageTarget& target) {
    if (target.Window == window.Name() && target.Part != "menuitem")
        presenter->NoteFocus(ElementNamed(target.Name));
}

std::vector<val> TPageForm1::TabStops() const {
    std::vector<val> stops;
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (IsTabStop(Info(place.Element).Kind) && presenter->Trainer().Screen().IsVisible(place.Element))
            stops.push_back(Control(place.Element));
    return stops;
}

// Made as a test asks for it, as trainer-module.d.ts declares it: a type registered with embind
// would be registered, field by field, at every start.
val TPageForm1::Model() const {
    const TTrainerScreen& screen = presenter->Trainer().Screen();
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
