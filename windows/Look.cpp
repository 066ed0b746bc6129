#include "Look.h"

#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace Look {

QFont Font(int pixelSize, bool bold) {
    // One font object a size and weight: copies share it, and the font database is asked once.
    static QHash<std::pair<int, bool>, QFont> fonts;
    const auto key = std::pair(pixelSize, bold);
    if (const auto found = fonts.constFind(key); found != fonts.constEnd())
        return *found;
    QFont font;
    font.setFamily(Text(Design::FontFamily));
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

const QPalette& DesignPalette() {
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette design = fusion ? fusion->standardPalette() : QPalette(ToQColor(Design::BtnFace));
        design.setColor(QPalette::Window, ToQColor(Design::BtnFace));
        design.setColor(QPalette::Button, ToQColor(Design::BtnFace));
        design.setColor(QPalette::Base, ToQColor(Design::Window));
        // A disabled control keeps the style's grey text; none of the program's is ever disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                design.setColor(group, role, ToQColor(Design::WindowText));
        return design;
    }();
    return palette;
}

void StyleWindow(QWidget& window) {
    window.setPalette(DesignPalette());
    window.setAutoFillBackground(true);
    window.setFont(Font(Design::WindowFontSize));
}

QRect FittedFrame(const QRect& designed, const QRect& available) {
    QRect frame = designed;
    frame.setWidth(std::min(frame.width(), available.width()));
    frame.setHeight(std::min(frame.height(), available.height()));
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top())
        frame.moveTop(available.top());
    return frame;
}

void TOuterGeometry::Apply(QWidget& window) {
    if (settled)
        return;
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    // Without a window manager the frame stays empty, and what was applied before the show holds.
    settled = window.isVisible() && !frame.isNull();
    if (frame == applied)
        return;
    applied = frame;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect outer = screen ? FittedFrame(designed, screen->availableGeometry()) : designed;
    // move() places the frame; resize() sets the client area inside it.
    window.move(outer.topLeft());
    window.resize(outer.width() - frame.left() - frame.right(),
                  outer.height() - frame.top() - frame.bottom());
}

} // namespace Look
