#pragma once

#include <QString>

class QWidget;

// The failure's text as the error box shows it: a full stop is added when the last character sorts
// after ".", so after any letter or digit.
QString ErrorBoxText(const QString& failureText);

// A modal box with the text and one "OK" button, no icon, titled with the application's title and
// centred on the screen; Enter and Esc dismiss it. Returns when it is dismissed.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& text);

// The same with the error icon, for a failure that ended a handler.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& failureText);
