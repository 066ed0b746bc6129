/*
 * Builds pixmaps and icons from the resources linked into the program. RawPicture and RawIcon
 * settle the file name, pixel size and scale and pass them to Read, which wraps the bytes as an
 * image, while Picture leaves the decoding to Qt. Both routes register the resources first. The
 * raw route asks qGuiApp for the pixel ratio, so the application object must exist before it is
 * used.
 */
#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QResource>

// The pictures are compiled into a static library, whose initialiser the linker would drop unless
// something refers to it.
static void LoadPictures() {
    static const bool loaded = [] {
        // The macro declares a function of the global namespace, so it cannot be used inside the
        // unnamed namespace below.
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

namespace {

QPixmap Read(const QString& file, QSize pixels, TPixels kind, int scale) {
    LoadPictures();
    const QByteArray data = QResource(file).uncompressedData();
    const int depth = kind == TPixels::Rgb ? 3 : 4;
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * depth;
    // A missing resource yields no bytes and so also ends in a null pixmap. A 128 by 128 RGBA
    // picture must have 128 * 4 * 128 = 65536 bytes.
    if (data.size() != bytesPerLine * pixels.height())
        return {};
    // The rows are packed, whereas QImage by default expects them aligned to 4 bytes. The image
    // only borrows the buffer, so data must outlive it.
    const QImage image(reinterpret_cast<const uchar*>(data.constData()), pixels.width(), pixels.height(),
                       bytesPerLine, kind == TPixels::Rgb ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    QPixmap picture = QPixmap::fromImage(image); // copies the pixels
    picture.setDevicePixelRatio(scale);
    return picture;
}

QString Extension(TPixels kind) {
    return kind == TPixels::Rgb ? ".rgb" : ".rgba";
}

} // namespace

QPixmap RawPicture(const QString& resource, QSize size, TPixels pixels) {
    // A fractional ratio such as 1.25 takes the large copy too.
    const int scale = qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    return Read(resource + (scale == 2 ? "@2x" : "") + Extension(pixels), size * scale, pixels, scale);
}

QIcon RawIcon(const QString& resource, QSize size) {
    QIcon icon;
    icon.addPixmap(Read(resource + ".rgba", size, TPixels::Rgba, 1));
    if (qGuiApp->devicePixelRatio() > 1.0) // only a scaled screen needs the large one
        icon.addPixmap(Read(resource + "@2x.rgba", size * 2, TPixels::Rgba, 2));
    return icon;
}

const QIcon& Form1Icon() {
    static const QIcon icon = RawIcon(":/icons/form1", {128, 128});
    return icon;
}

const QIcon& ApplicationIcon() {
    static const QIcon icon = RawIcon(":/icons/fraction", {128, 128});
    return icon;
}

QPixmap Picture(const QString& resource) {
    LoadPictures();
    return QPixmap(resource);
}
