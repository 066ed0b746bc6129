#include "Look.h"

#include "WindowManager.h"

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
#include <cmath>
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

QRect AvailableArea(const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    // The last whole logical pixel before a far edge that lies on the screen's own pixels.
    const auto inside = [ratio](int logicalEnd) {
        const qreal deviceEnd = std::floor(logicalEnd * ratio + 1e-6);
        return int(std::floor(deviceEnd / ratio + 1e-6));
    };
    return QRect(QPoint(area.left(), area.top()),
                 QPoint(inside(area.left() + area.width()) - 1, inside(area.top() + area.height()) - 1));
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
    const QRect outer = screen ? FittedFrame(designed, AvailableArea(*screen)) : designed;
    // move() places the frame; resize() sets the client area inside it.
    window.move(outer.topLeft());
    window.resize(ClientSize(window, outer, frame));
}

// The client size that gives the outer frame its size. At a fractional scale the window manager's
// borders, known in the screen's own pixels, and the steps it sizes the client area by make the
// frame's far edges come nearest to the fit's while they stay on the screen's available area.
QSize TOuterGeometry::ClientSize(const QWidget& window, const QRect& outer, const QMargins& frame) {
    const QSize logical(outer.width() - frame.left() - frame.right(),
                        outer.height() - frame.top() - frame.bottom());
    const qreal ratio = window.devicePixelRatio();
    const std::optional<QMargins> extents = FrameExtents(window);
    if (ratio == 1.0 || !extents)
        return logical;
    const TSizeSteps steps = SizeSteps(window).value_or(TSizeSteps{});
    // The client stands where Qt asks for it, its logical place times the scale, and the window
    // manager's borders round it in device pixels.
    const auto nearest = [ratio](int clientStart, int end, int farBorder, int logicalSize, int base,
                                 int step) {
        // The frame's far edge in device pixels for a client size, as Qt asks for it and the window
        // manager gives it; the fit's own.
        const int deviceStart = int(std::lround(clientStart * ratio));
        const int fitEnd = int(std::lround(end * ratio));
        const auto endOf = [&](int size) {
            return deviceStart + Snapped(int(std::lround(size * ratio)), base, step) + farBorder;
        };
        int best = logicalSize;
        for (int size = logicalSize - 2; size <= logicalSize + 2; ++size)
            if (endOf(size) <= fitEnd && std::abs(endOf(size) - fitEnd) < std::abs(endOf(best) - fitEnd))
                best = size;
        return best;
    };
    return {nearest(outer.left() + frame.left(), outer.left() + outer.width(), extents->right(),
                    logical.width(), steps.Base.width(), steps.Step.width()),
            nearest(outer.top() + frame.top(), outer.top() + outer.height(), extents->bottom(),
                    logical.height(), steps.Base.height(), steps.Step.height())};
}

} // namespace Look
