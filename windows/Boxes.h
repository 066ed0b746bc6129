#pragma once

#include <QString>

class QWidget;

// A modal box with the text and one "OK" button, no icon, titled with the application's title and
// centred on the screen, a dialog kept on its owner and wide enough for the whole title in a window
// manager's title bar; Enter and Esc dismiss it. Returns when it is dismissed.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& text);

// The same with the error icon, for a failure that ended a handler.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text);
