#pragma once

#include "Design.h"

#include <string>

// What the presenter asks of the program around the trainer window: the boxes, the other windows,
// the end. Each call returns at once; what the pupil does then comes back as an event.
class TTrainerShell {
public:
    virtual ~TTrainerShell() = default;

    // A modal box with the text and one "OK" button. Once the pupil has dismissed it, after this call
    // has returned, the front end tells the presenter (BoxDismissed).
    virtual void ShowMessage(const std::string& text) = 0;
    // The same with the error icon; the text is the error box's, its full stop added.
    virtual void ShowError(const std::string& text) = 0;
    // Visible, in front and active; a window already shown is only raised and activated.
    virtual void ShowSecondary(Design::TSecondary window) = 0;
    virtual void HideSecondary(Design::TSecondary window) = 0;
    // The trainer window visible, in front and active.
    virtual void ShowMainWindow() = 0;
    // Closes the trainer window, which ends the program.
    virtual void Close() = 0;
};
