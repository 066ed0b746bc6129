#pragma once

#include "Design.h"

#include <QString>

// The windows besides the main one, all created at start and only shown and hidden afterwards.
using Design::SecondaryWindows;
using Design::TSecondary;

// The window's object name, "Form2" to "Form6".
inline QString WindowName(TSecondary window) {
    const std::string_view name = Design::WindowDesign(window).Name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// What the main window needs from the rest of the program. The application gives the real boxes
// and windows; tests give a recorder, so that no modal loop ever runs in them.
class TForm1Host {
public:
    virtual ~TForm1Host() = default;
    // A modal box with the text and one "OK" button; returns when the pupil dismisses it.
    virtual void ShowMessage(const QString& text) = 0;
    // The modal error box for a failure that ended a handler, with the text as it is to be shown.
    virtual void ShowError(const QString& text) = 0;
    // Makes the window visible, brings it to the front and activates it; does not wait.
    virtual void ShowSecondary(TSecondary window) = 0;
    virtual void HideSecondary(TSecondary window) = 0;
};
