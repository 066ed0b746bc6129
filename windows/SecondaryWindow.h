#pragma once

#include "Host.h"
#include "Look.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <span>

// A label of a secondary window: its name, place, text and look, one row of that window's table.
struct TLabelRow {
    const char* Name;
    QPoint Position;
    const char* Text; // UTF-8
    int PixelSize;
    bool Bold;
    QColor Colour;
    QColor Background = {}; // invalid for the window's colour
};

// The shared behaviour of the five windows besides the main one: an ordinary top-level window at its
// designed place and outer size, shown and hidden, never created again and never modal. Closing one
// by its close box only hides it, with its contents kept.
class TSecondaryWindow : public QWidget {
    Q_OBJECT
public:
    TSecondaryWindow(QWidget* mainWindow, TSecondary which, const QString& caption,
                     Look::TOuterGeometry geometry);

    // Makes the window visible if it is not, brings it to the front and activates it.
    void ShowAndActivate();

protected:
    void AddLabels(std::span<const TLabelRow> rows);
    bool event(QEvent* event) override;

    // Runs once, before the window is first shown: what only a shown window needs, such as
    // decoded pictures, waits until then, so that the program starts sooner.
    virtual void PrepareFirstShow();

private:
    Look::TOuterGeometry outerGeometry;
    bool askForTaskBarState = false; // and for a blank title, where the caption is empty
    bool prepared = false;
};
