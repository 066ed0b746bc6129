#pragma once

#include "SecondaryWindow.h"

// The author of the program: a drawn portrait and a credit.
class TForm5 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* mainWindow);

protected:
    void PrepareFirstShow() override;

private:
    class QLabel* portrait;
};
