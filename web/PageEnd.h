#pragma once

#include "Markup.h"

// What the desk shows once the trainer has ended: that it is closed, that the results are saved
// where the teacher's LMS took them, and a button that starts it again (the script reloads the
// page). A region the screen reader announces, in the markup from the start and hidden.
namespace PageEnd {

void WriteMarkup(TMarkup& markup);
// The end shown, the focus on its button.
void Show(bool saved);

} // namespace PageEnd
