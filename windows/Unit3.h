#pragma once

#include "SecondaryWindow.h"

// Help on the least common multiple: how to find it by prime factors, and the example of 90 and 210.
class TForm3 : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* mainWindow);
};

// The explanation as the window shows it, drawn as green bold text on white in a green frame.
class TLcmPicture : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    static const QString& Explanation();
    static const QStringList& Example();

protected:
    void paintEvent(QPaintEvent* event) override;
};
