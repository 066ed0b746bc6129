#pragma once

#include "Design.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QString>

#include <string_view>

class QScreen;
class QWidget;

// The colours and fonts every window of the program shares.
namespace Look {

// A colour of the design; no colour is an invalid one, which keeps what a control inherits.
inline QColor ToQColor(const Design::TRgb& rgb) {
    return {rgb.Red, rgb.Green, rgb.Blue};
}
inline QColor ToQColor(const Design::TColour& colour) {
    return colour ? ToQColor(*colour) : QColor();
}

// A text of the design.
inline QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The design's font at a character height in pixels.
QFont Font(int pixelSize, bool bold = false);

// Gives a control its text colour and, when valid, a ground of its own; an invalid colour keeps
// what the control inherits.
void Colour(QWidget& control, const QColor& text, const QColor& ground = {});

// The design's colours for every role a window and its controls draw with: the light look of Qt's
// Fusion style with the design's window, button, box and text colours, whatever palette the desktop
// hands the program. A dark theme's box ground or button text would otherwise show through.
const QPalette& DesignPalette();

// Background, default font and colours of a window of the program.
void StyleWindow(QWidget& window);

// The designed outer frame of a window moved the least that brings it wholly into the available
// area, and cut to that area's size where it is larger. A frame that fits stays exactly as designed.
QRect FittedFrame(const QRect& designed, const QRect& available);

// The screen's available area in whole logical pixels that lie on the screen's own: at a fractional
// scale Qt rounds the area to the nearest logical pixel, and a frame fitted to an area rounded up
// would end a pixel past the screen's edge.
QRect AvailableArea(const QScreen& screen);

// Places a top-level window by its outer frame and gives it its outer size, title bar and borders
// included, fitted to the screen's available area. The window manager tells the frame's size only
// once it has framed the shown window; the designed geometry is applied then, once. What the pupil
// does with the window afterwards, moving, maximising, restoring it, is the pupil's.
class TOuterGeometry {
public:
    explicit TOuterGeometry(const Design::TRect& frame)
        : designed(frame.Left, frame.Top, frame.Width, frame.Height) {}
    // Call before the first show, and at every show and move until the frame is known.
    void Apply(QWidget& window);

private:
    static QSize ClientSize(const QWidget& window, const QRect& outer, const QMargins& frame);

    QRect designed;
    QMargins applied{-1, -1, -1, -1};
    bool settled = false;
};

} // namespace Look
