#include "Look.h"

#include <QMargins>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace Look {

QFont Font(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial", "MS Sans Serif"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void StyleWindow(QWidget& window) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, BtnFace);
    palette.setColor(QPalette::Button, BtnFace);
    palette.setColor(QPalette::WindowText, WindowText);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFont(Font(11));
}

void TOuterGeometry::Apply(QWidget& window) {
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    if (frameWidth == appliedFrameWidth && frameHeight == appliedFrameHeight)
        return;
    appliedFrameWidth = frameWidth;
    appliedFrameHeight = frameHeight;
    // move() places the frame; resize() sets the client area inside it.
    window.move(left, top);
    window.resize(width - frameWidth, height - frameHeight);
}

} // namespace Look
