#pragma once

#include "TrainerScreen.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <span>

// How each element of the trainer screen looks and where it stands in the main window.

// What kind of control presents an element is the element's own kind, from the core's table.
struct TControlStyle {
    int PixelSize; // font character height
    bool Bold;
    QColor Colour;     // text colour; invalid for the window's own
    QColor Background; // invalid for the window's colour
    QSize Size;        // fixed size; empty for labels, which size themselves to their text
};

struct TControlPlace {
    TElement Element;
    QPoint Position; // left, top in the client area
    const TControlStyle* Style;
    // For assistive technology only, UTF-8: what an entry box holds or a step button checks (its
    // accessible name), or what a number label stands for (its accessible description).
    const char* Accessible = nullptr;
};

// Every element once, in the order the controls are created: the labels and the picture first,
// then the entry boxes and step buttons in the tab order.
std::span<const TControlPlace> Form1Layout();

// The style of the large entry boxes, most of the controls: the canvas carries its font for them.
const TControlStyle& Form1CanvasStyle();
