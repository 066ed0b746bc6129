/*
 * Lists focus expectations as data, so that tests with different pupils can replay the same moves.
 * A row names a worked example, the number of its steps to pass first, the further moves and the
 * control that must hold the focus at the end. In the row for a missing entry, for instance, Edit1
 * gets 7 and Edit3 gets 5, so Edit2 is the first empty box and must have the focus once the
 * message is dismissed.
 */
#include "FocusCases.h"

using enum TElement;
using TKind = TPupilMove::TKind;

// The table is built on the first call and lives until the program ends. AddFocusCaseRows keeps
// pointers to its rows, so it must stay a static that nobody copies or changes.
const std::vector<TFocusCase>& FocusCases() {
    // clang-format off
    static const std::vector<TFocusCase> cases = {
        {"at the start", &FractionalSum, 0, {}, Edit1},
        {"step 1 passed: the common denominator's box", &FractionalSum, 1, {}, Edit5},
        {"step 2 passed: the first new numerator", &FractionalSum, 2, {}, Edit12},
        {"step 3 passed: the numerator of the sum", &FractionalSum, 3, {}, Edit15},
        {"step 4 passed: its button hidden, the window itself", &FractionalSum, 4, {}, std::nullopt},
        {"step 4 passed to a whole number: the window itself", &WholeSum, 4, {}, std::nullopt},
        {"step 5 passed to the reduction: its whole part", &ReducibleSum, 5, {}, Edit20},
        {"a wrong step 3 changes nothing: its button keeps it", &FractionalSum, 2,
         {{TKind::Type, Edit12, "1"}, {TKind::Type, Edit13, "1"}, {TKind::Press, Button3}}, Button3},
        {"a missing entry: the empty box, after the message too", &FractionalSum, 0,
         {{TKind::Type, Edit1, "7"}, {TKind::Type, Edit3, "5"}, {TKind::Press, Button1},
          {TKind::DismissBox}}, Edit2},
        {"a missing entry with the focus elsewhere: the first empty box", &FractionalSum, 1,
         {{TKind::Type, Edit9, "4"}, {TKind::Press, Button2}, {TKind::DismissBox}}, Edit5},
        {"an error box dismissed: the pressed button again", &FractionalSum, 0,
         {{TKind::Type, Edit1, "7"}, {TKind::Type, Edit2, "3"}, {TKind::Paste, Edit3, "п'ять"},
          {TKind::Type, Edit4, "4"}, {TKind::Press, Button1}, {TKind::DismissBox}}, Button1},
        {"\"Так\" after the finish: the window itself, as the model has it", &FractionalSum, 5,
         {{TKind::Yes}}, std::nullopt},
        {"\"Так\", then the first box typed into", &FractionalSum, 5,
         {{TKind::Yes}, {TKind::Type, Edit1, "7"}}, Edit1},
        {"Alt twice: back to the box", &FractionalSum, 0, {{TKind::Type, Edit3, "5"}, {TKind::AltTwice}}, Edit3},
        {"Alt twice after step 1: back to the box the check focused", &FractionalSum, 1, {{TKind::AltTwice}}, Edit5},
        {"Alt twice on a button: back to the button", &FractionalSum, 2,
         {{TKind::Type, Edit12, "1"}, {TKind::Type, Edit13, "1"}, {TKind::Press, Button3}, {TKind::AltTwice}}, Button3},
    };
    // clang-format on
    return cases;
}
