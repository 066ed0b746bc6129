#pragma once

#include <QObject>

// Lets only the characters that the core's AcceptKey allows be typed into a line edit. Keys that type
// no character (arrows, Home, End, Delete) keep editing and moving as usual, and Tab still moves the
// focus. Pasted text is not filtered: a validator would block it, and the checks report it instead.
class TDigitFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
