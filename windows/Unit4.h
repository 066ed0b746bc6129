#pragma once

#include "SecondaryWindow.h"

class QPushButton;

// The congratulation dialog at the end of an exercise: "Так" for another, "Ні" to end the program.
class TForm4 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget* mainWindow);
    QPushButton* YesButton() const { return yes; }
    QPushButton* NoButton() const { return no; }

signals:
    void Button1Click(); // "Так"
    void Button2Click(); // "Ні"

protected:
    bool event(QEvent* event) override;

private:
    QPushButton* yes;
    QPushButton* no;
};
