#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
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

// The designed outer frame of a window moved the least that brings it wholly into the available
// area, and cut to that area's size where it is larger. A frame that fits stays exactly as designed.
QRect FittedFrame(const QRect& designed, const QRect& available);

// Places a top-level window by its outer frame and gives it its outer size, title bar and borders
// included, fitted to the screen's available area. The window manager tells the frame's size only
// once it has framed the shown window; the designed geometry is applied then, once. What the pupil
// does with the window afterwards, moving, maximising, restoring it, is the pupil's.
class TOuterGeometry {
public:
    TOuterGeometry(int left, int top, int width, int height) : designed(left, top, width, height) {}
    // Call before the first show, and at every show and move until the frame is known.
    void Apply(QWidget& window);

private:
    QRect designed;
    QMargins applied{-1, -1, -1, -1};
    bool settled = false;
};

} // namespace Look
