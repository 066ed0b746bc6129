/*
 * Declares a secondary window whose own code is one constructor.
 */
#pragma once

#include "SecondaryWindow.h"

// About the program.
class TForm6 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* mainWindow);
};
