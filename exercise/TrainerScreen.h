#pragma once

#include "Exercise.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every element of the trainer window, named by its control name.
enum class TElement : std::uint8_t {
    // clang-format off
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
    Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20,
    Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29,
    Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11,
    Edit12, Edit13, Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22,
    Button1, Button2, Button3, Button4, Button5, Button6, Button8,
    Image1,
    // clang-format on
};

inline constexpr std::size_t ElementCount = static_cast<std::size_t>(TElement::Image1) + 1;

enum class TElementKind : std::uint8_t { NumberLabel, SignLabel, PromptLabel, EntryBox, StepButton, Picture };

// Number, sign and prompt labels: they show a text and take no input.
constexpr bool IsLabel(TElementKind kind) {
    return kind == TElementKind::NumberLabel || kind == TElementKind::SignLabel ||
           kind == TElementKind::PromptLabel;
}

struct TElementInfo {
    TElement Element;
    std::string_view Name;
    TElementKind Kind;
    std::string_view StartText; // UTF-8
    bool VisibleAtStart;
};

// The one table of elements with their start states, in the order of TElement.
std::span<const TElementInfo, ElementCount> Elements();
const TElementInfo& Info(TElement element);
// The element with the given control name ("Edit12"), or none.
std::optional<TElement> ElementNamed(std::string_view name);

// The state of the trainer window without a window system: every element's text and visibility,
// and the entry box that holds the keyboard focus.
class TTrainerScreen {
public:
    TTrainerScreen(); // the start state of the table; Edit1 holds the focus

    const std::string& Text(TElement element) const;
    void SetText(TElement element, std::string text);
    bool IsVisible(TElement element) const;
    void Show(TElement element);
    void Hide(TElement element); // a hidden box loses the focus

    // Entry boxes only.
    void Clear(TElement box);
    bool IsEmpty(TElement box) const;
    std::int32_t EntryValue(TElement box) const;
    // Throws TFailure HiddenFocusText for a hidden box, changing nothing.
    void Focus(TElement box);

    std::optional<TElement> Focused() const { return focused; }
    // No box holds the focus any more: it went to a button or to the window itself.
    void LoseFocus() { focused.reset(); }

    void ShowExercise(const TExercise& exercise);
    void ResetScreen();

    friend bool operator==(const TTrainerScreen&, const TTrainerScreen&) = default;

private:
    struct TState {
        std::string Text;
        bool Visible = false;
        friend bool operator==(const TState&, const TState&) = default;
    };
    TState& State(TElement element) { return states[static_cast<std::size_t>(element)]; }
    const TState& State(TElement element) const { return states[static_cast<std::size_t>(element)]; }

    std::array<TState, ElementCount> states;
    std::optional<TElement> focused;
};
