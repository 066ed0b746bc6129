#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The colours and fonts every window of the program shares.
namespace Look {

inline const QColor Teal{0, 128, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Silver{192, 192, 192};
// System colours of the classic desktop scheme the program was designed on; Qt has no palette
// roles for the scroll-bar and title-bar colours, so all four are fixed here.
inline const QColor BtnFace{240, 240, 240};
inline const QColor ScrollBar{200, 200, 200};
inline const QColor ActiveCaption{153, 180, 209};
inline const QColor WindowText{0, 0, 0};

// The design's "MS Sans Serif" at a character height in pixels. That font is not on Linux, and
// fontconfig's silent fallback (DejaVu Sans) is too wide for the design; Liberation Sans fits.
QFont Font(int pixelSize, bool bold = false);

// Gives a control its text colour and, when valid, a ground of its own; an invalid colour keeps
// what the control inherits.
void Colour(QWidget& control, const QColor& text, const QColor& ground = {});

// Background, default font and text colour of a window of the program.
void StyleWindow(QWidget& window);

// Places a top-level window by its outer frame and gives it its outer size, title bar and borders
// included, once the window manager has told the frame's size; without a window manager there is none.
class TOuterGeometry {
public:
    TOuterGeometry(int left, int top, int width, int height)
        : left(left), top(top), width(width), height(height) {}
    // Call before the first show and whenever the window moves: it acts only when the frame changed.
    void Apply(QWidget& window);

private:
    int left, top, width, height;
    int appliedFrameWidth = -1;
    int appliedFrameHeight = -1;
};

} // namespace Look
