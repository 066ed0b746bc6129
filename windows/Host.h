#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The windows besides the main one, all created at start and only shown and hidden afterwards.
enum class TSecondary : std::uint8_t {
    Form2, // help on turning a mixed number into an improper fraction
    Form3, // help on the least common multiple
    Form4, // the congratulation dialog
    Form5, // the author
    Form6, // about the program
};

// All five, in the order the program creates them.
inline constexpr std::array SecondaryWindows = {TSecondary::Form2, TSecondary::Form3, TSecondary::Form4,
                                                TSecondary::Form5, TSecondary::Form6};

// The window's object name, "Form2" to "Form6".
inline const char* WindowName(TSecondary window) {
    static constexpr std::array<const char*, SecondaryWindows.size()> names = {"Form2", "Form3", "Form4",
                                                                               "Form5", "Form6"};
    return names[static_cast<std::size_t>(window)];
}

// What the main window needs from the rest of the program. The application gives the real boxes
// and windows; tests give a recorder, so that no modal loop ever runs in them.
class TForm1Host {
public:
    virtual ~TForm1Host() = default;
    // A modal box with the text and one "OK" button; returns when the pupil dismisses it.
    virtual void ShowMessage(const QString& text) = 0;
    // The modal error box for a failure that ended a handler.
    virtual void ShowError(const QString& failureText) = 0;
    // Makes the window visible, brings it to the front and activates it; does not wait.
    virtual void ShowSecondary(TSecondary window) = 0;
};
