#pragma once

#include "SecondaryWindow.h"

// Help on the least common multiple: how to find it by prime factors, and the example of 90 and 210.
class TForm3 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* mainWindow);
};
