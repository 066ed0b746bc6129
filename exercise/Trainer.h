#pragma once

#include "Exercise.h"
#include "TrainerScreen.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What a step check asks of the window layer once it has changed the screen model.
enum class TWindowRequest : std::uint8_t {
    Nothing,
    MissingEntryMessage, // a modal message box with MissingEntryText
    ShowForm2,           // help on turning a mixed number into an improper fraction
    ShowForm3,           // help on the least common multiple
    ShowForm4,           // the congratulation dialog
};

inline constexpr std::string_view MissingEntryText = "Не всі дані введені";

// A step check with its failure caught: what the window must do next, or the text of the failure
// that ended the check, the screen then as it was before the click.
struct TCheckOutcome {
    TWindowRequest Request = TWindowRequest::Nothing;
    std::optional<std::string> Failure;
};

// A step of the exercise as a record of the session names it: its number (1 to 6; the two ways the
// fifth step can end share one), its "Далі" and the entry boxes it checks, in the order the pupil
// reads them along the chain.
struct TStepInfo {
    TElement Button;
    int Number;
    std::span<const TElement> Boxes;
};

// The one table of steps, a row for each step button.
std::span<const TStepInfo> Steps();
// The step of a step button, or none for another element.
const TStepInfo* StepOf(TElement button);

// The trainer's state, the current exercise and the screen model, and the step checks on them.
// A check either returns what the window must do next, or throws TFailure; one that throws or asks
// for the missing-entry message has left the model as it found it, apart from the focus it asked for.
class TTrainer {
public:
    using TDraw = std::function<TExercise()>;

    // Draws the first exercise and writes it onto the screen.
    explicit TTrainer(TDraw draw = [] { return DrawExercise(); });

    const TExercise& Exercise() const { return exercise; }
    // Replaces the current exercise and writes it onto the screen, as a draw does.
    void SetExercise(const TExercise& newExercise);

    TTrainerScreen& Screen() { return screen; }
    const TTrainerScreen& Screen() const { return screen; }

    TWindowRequest Button1Click(); // improper fractions
    TWindowRequest Button2Click(); // common denominator and additional factors
    TWindowRequest Button3Click(); // new numerators
    TWindowRequest Button4Click(); // numerator of the sum
    TWindowRequest Button5Click(); // whole and fractional part
    TWindowRequest Button8Click(); // whole part of a whole-number sum
    TWindowRequest Button6Click(); // reduced fraction

    // The check of a step button, by its element.
    TWindowRequest Click(TElement button);
    // The same, with nothing thrown out of it: a window's handler calls this.
    TCheckOutcome CheckCaught(TElement button);

    void NewExercise();

private:
    // Focuses the first empty box; false when none is empty.
    bool FocusFirstEmpty(std::initializer_list<TElement> boxes);
    std::int32_t Value(TElement box) const { return screen.EntryValue(box); }

    TDraw draw;
    TExercise exercise;
    TTrainerScreen screen;
};
