#pragma once

// Where the keyboard's focus is after each kind of thing a pupil does in the trainer window: one
// table that the presenter's own test and every front end's tests run, each with its own pupil.

#include "WorkedExamples.h"

#include <optional>
#include <string_view>
#include <vector>

// One thing the pupil does, after the example's first steps have been typed and pressed.
struct TPupilMove {
    enum class TKind : std::uint8_t {
        Type,       // clicks into the box and types the text over what it holds
        Paste,      // puts the text into the box as a paste does, past the key filter
        Press,      // presses the button
        DismissBox, // dismisses the open message or error box with Enter
        Yes,        // presses the congratulation's "Так"
        AltTwice,   // opens the menu bar with Alt and leaves it with Alt again
    };
    TKind Kind;
    TElement Element = TElement::Edit1;
    std::string_view Text = {};
};

struct TFocusCase {
    std::string_view Name;
    const TWorkedExample* Example;
    std::size_t StepsPassed;
    std::vector<TPupilMove> Moves;
    // The control that holds the trainer window's focus at the end; none: the window itself. The
    // model then has it too when it is an entry box, and no box otherwise.
    std::optional<TElement> Focused;
};

const std::vector<TFocusCase>& FocusCases();
