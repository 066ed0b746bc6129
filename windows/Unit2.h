#pragma once

#include "SecondaryWindow.h"

// Help on turning a mixed number into an improper fraction, with the worked example 5 3/7 = 38/7.
class TForm2 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);
};
