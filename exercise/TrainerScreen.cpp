#include "TrainerScreen.h"

#include "EntryValue.h"
#include "Failure.h"

#include <cassert>
#include <utility>

namespace {

// The design's texts stand exactly as the program has always shown them, their odd spaces and
// spellings included: pupils and teachers know them so.
// clang-format off
constexpr std::array<TElementInfo, ElementCount> ElementTable = {{
    {TElement::Label1, "Label1", TElementKind::NumberLabel, "", true},
    {TElement::Label2, "Label2", TElementKind::NumberLabel, "", true},
    {TElement::Label3, "Label3", TElementKind::NumberLabel, "", true},
    {TElement::Label4, "Label4", TElementKind::SignLabel, "+", true},
    {TElement::Label5, "Label5", TElementKind::NumberLabel, "", true},
    {TElement::Label6, "Label6", TElementKind::NumberLabel, "", true},
    {TElement::Label7, "Label7", TElementKind::NumberLabel, "", true},
    {TElement::Label8, "Label8", TElementKind::SignLabel, "=", true},
    {TElement::Label9, "Label9", TElementKind::PromptLabel, "Перетворіть кожен з дробів ", true},
    {TElement::Label10, "Label10", TElementKind::PromptLabel, "у  неправильний дріб", true}, // two spaces, as designed
    {TElement::Label11, "Label11", TElementKind::SignLabel, "+", true},
    {TElement::Label12, "Label12", TElementKind::PromptLabel, "Знайдіть cпільний знаменник ", false}, // a Latin "c", as designed
    {TElement::Label13, "Label13", TElementKind::SignLabel, "+", false},
    {TElement::Label14, "Label14", TElementKind::SignLabel, "=", true},
    {TElement::Label15, "Label15", TElementKind::PromptLabel, "та додаткові множники", false},
    {TElement::Label16, "Label16", TElementKind::SignLabel, "=", false},
    {TElement::Label17, "Label17", TElementKind::PromptLabel, "Знайдіть  нові  ", false}, // double spaces, as designed
    {TElement::Label18, "Label18", TElementKind::PromptLabel, "чисельники", false},
    {TElement::Label19, "Label19", TElementKind::SignLabel, "+", false},
    {TElement::Label20, "Label20", TElementKind::SignLabel, "=", false},
    {TElement::Label21, "Label21", TElementKind::PromptLabel, "Знайдіть новий", false},
    {TElement::Label22, "Label22", TElementKind::PromptLabel, "чисельник", false},
    {TElement::Label23, "Label23", TElementKind::SignLabel, "=", false},
    {TElement::Label24, "Label24", TElementKind::SignLabel, "=", false},
    {TElement::Label25, "Label25", TElementKind::PromptLabel, "дробову частину", false},
    {TElement::Label26, "Label26", TElementKind::PromptLabel, "Виділіть цілу та ", false},
    {TElement::Label27, "Label27", TElementKind::PromptLabel, "Скоротіь дріб", false}, // "Скоротіь", as designed
    {TElement::Label28, "Label28", TElementKind::PromptLabel, "(найменше спільне кратне)", false},
    {TElement::Label29, "Label29", TElementKind::PromptLabel, "Виділіть цілу  частину", false}, // two spaces, as designed
    {TElement::Edit1, "Edit1", TElementKind::EntryBox, "", true},
    {TElement::Edit2, "Edit2", TElementKind::EntryBox, "", true},
    {TElement::Edit3, "Edit3", TElementKind::EntryBox, "", true},
    {TElement::Edit4, "Edit4", TElementKind::EntryBox, "", true},
    {TElement::Edit5, "Edit5", TElementKind::EntryBox, "", false},
    {TElement::Edit6, "Edit6", TElementKind::EntryBox, "", false},
    {TElement::Edit7, "Edit7", TElementKind::EntryBox, "", false},
    {TElement::Edit8, "Edit8", TElementKind::EntryBox, "", false},
    {TElement::Edit9, "Edit9", TElementKind::EntryBox, "", false},
    {TElement::Edit10, "Edit10", TElementKind::EntryBox, "", false},
    {TElement::Edit11, "Edit11", TElementKind::EntryBox, "", false},
    {TElement::Edit12, "Edit12", TElementKind::EntryBox, "", false},
    {TElement::Edit13, "Edit13", TElementKind::EntryBox, "", false},
    {TElement::Edit14, "Edit14", TElementKind::EntryBox, "", false},
    {TElement::Edit15, "Edit15", TElementKind::EntryBox, "", false},
    {TElement::Edit16, "Edit16", TElementKind::EntryBox, "", false},
    {TElement::Edit17, "Edit17", TElementKind::EntryBox, "", false},
    {TElement::Edit18, "Edit18", TElementKind::EntryBox, "", false},
    {TElement::Edit19, "Edit19", TElementKind::EntryBox, "", false},
    {TElement::Edit20, "Edit20", TElementKind::EntryBox, "", false},
    {TElement::Edit21, "Edit21", TElementKind::EntryBox, "", false},
    {TElement::Edit22, "Edit22", TElementKind::EntryBox, "", false},
    {TElement::Button1, "Button1", TElementKind::StepButton, "Далі", true},
    {TElement::Button2, "Button2", TElementKind::StepButton, "Далі", false},
    {TElement::Button3, "Button3", TElementKind::StepButton, "Далі", false},
    {TElement::Button4, "Button4", TElementKind::StepButton, "Далі", false},
    {TElement::Button5, "Button5", TElementKind::StepButton, "Далі", false},
    {TElement::Button6, "Button6", TElementKind::StepButton, "Далі", false},
    {TElement::Button8, "Button8", TElementKind::StepButton, "Далі", false},
    {TElement::Image1, "Image1", TElementKind::Picture, "", true},
}};
// clang-format on

constexpr bool TableFollowsEnumOrder() {
    for (std::size_t i = 0; i < ElementCount; ++i)
        if (static_cast<std::size_t>(ElementTable[i].Element) != i)
            return false;
    return true;
}
static_assert(TableFollowsEnumOrder());

[[maybe_unused]] bool IsEntryBox(TElement element) {
    return Info(element).Kind == TElementKind::EntryBox;
}

} // namespace

std::span<const TElementInfo, ElementCount> Elements() {
    return ElementTable;
}

const TElementInfo& Info(TElement element) {
    return ElementTable[static_cast<std::size_t>(element)];
}

std::optional<TElement> ElementNamed(std::string_view name) {
    for (const TElementInfo& info : ElementTable)
        if (info.Name == name)
            return info.Element;
    return std::nullopt;
}

TTrainerScreen::TTrainerScreen() : focused(TElement::Edit1) {
    for (const TElementInfo& info : ElementTable)
        State(info.Element) = {std::string(info.StartText), info.VisibleAtStart};
}

const std::string& TTrainerScreen::Text(TElement element) const {
    return State(element).Text;
}

void TTrainerScreen::SetText(TElement element, std::string text) {
    State(element).Text = std::move(text);
}

bool TTrainerScreen::IsVisible(TElement element) const {
    return State(element).Visible;
}

void TTrainerScreen::Show(TElement element) {
    State(element).Visible = true;
}

void TTrainerScreen::Hide(TElement element) {
    State(element).Visible = false;
    // Only a visible box holds the focus: a new exercise hides the box the pupil was working in.
    if (focused == element)
        focused.reset();
}

void TTrainerScreen::Clear(TElement box) {
    assert(IsEntryBox(box));
    State(box).Text.clear();
}

bool TTrainerScreen::IsEmpty(TElement box) const {
    assert(IsEntryBox(box));
    return State(box).Text.empty();
}

std::int32_t TTrainerScreen::EntryValue(TElement box) const {
    assert(IsEntryBox(box));
    return ::EntryValue(State(box).Text);
}

void TTrainerScreen::Focus(TElement box) {
    assert(IsEntryBox(box));
    if (!IsVisible(box))
        throw TFailure(std::string(HiddenFocusText));
    focused = box;
}

void TTrainerScreen::ShowExercise(const TExercise& exercise) {
    SetText(TElement::Label1, std::to_string(exercise.Whole1));
    SetText(TElement::Label2, std::to_string(exercise.Num1));
    SetText(TElement::Label3, std::to_string(exercise.Den1));
    SetText(TElement::Label7, std::to_string(exercise.Whole2));
    SetText(TElement::Label6, std::to_string(exercise.Num2));
    SetText(TElement::Label5, std::to_string(exercise.Den2));
}

// Back to the start for a new exercise: Button1 shown, the later steps' prompts, signs and boxes
// hidden, every box cleared. The later step buttons stay as they are, and no focus moves.
void TTrainerScreen::ResetScreen() {
    for (const TElementInfo& info : ElementTable) {
        if (info.Kind == TElementKind::StepButton) {
            if (info.VisibleAtStart)
                Show(info.Element);
            continue;
        }
        if (info.Kind == TElementKind::EntryBox)
            Clear(info.Element);
        if (!info.VisibleAtStart)
            Hide(info.Element);
    }
}
