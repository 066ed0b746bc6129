#include "Look.h"

#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QWidget>
#include <QWindow>

namespace Look {

QFont Font(int pixelSize, bool bold) {
    // One font object a size and weight: copies share it, and the font database is asked once.
    static QHash<std::pair<int, bool>, QFont> fonts;
    const auto key = std::pair(pixelSize, bold);
    if (const auto found = fonts.constFind(key); found != fonts.constEnd())
        return *found;
    QFont font;
    font.setFamily("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    fonts.insert(key, font);
    return font;
}

void Colour(QWidget& control, const QColor& text, const QColor& ground) {
    QPalette palette = control.palette();
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    if (ground.isValid()) {
        palette.setColor(QPalette::Window, ground);
        control.setAutoFillBackground(true);
    }
    control.setPalette(palette);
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
