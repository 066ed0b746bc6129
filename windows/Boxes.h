#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box with the text and one "OK" button, no icon, titled with the application's title and
// centred on the screen, a dialog kept on its owner and wide enough for the whole title in a window
// manager's title bar; Enter and Esc dismiss it. It is shown before the call returns, and `dismissed`
// is called from the event loop once the pupil has dismissed it.
void OpenMessageBox(QWidget* owner, const QString& title, const QString& text,
                    std::function<void()> dismissed);

// The same with the error icon, for a failure that ended a handler.
void OpenErrorBox(QWidget* owner, const QString& title, const QString& text, std::function<void()> dismissed);
