// The pictures and icons kept as raw pixels: each holds the pixels of the size the program reads it
// at, and is stored as resources.qrc asks, those of an unscaled screen deflated by zlib, the larger
// ones by zstd. rcc skips an attribute it does not know without a word, and the start would then
// page in zstd's decoder for the small ones too.

#include "Design.h"
#include "Pictures.h"

#include <QResource>
#include <QTest>

namespace {

constexpr qsizetype IconSide = 128; // the icons' logical width and height, as the program reads them

qsizetype Bytes(qsizetype width, qsizetype height, qsizetype depth, qsizetype scale) {
    return width * scale * height * scale * depth;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rawPixels_data();
    void rawPixels();
};

// Reading the main window's picture registers the program's resources.
void TestPictures::initTestCase() {
    const QPixmap boy = RawPicture(":/pictures/boy", {Design::BoySize.Width, Design::BoySize.Height});
    QCOMPARE(boy.size(), QSize(Design::BoySize.Width, Design::BoySize.Height));
}

void TestPictures::rawPixels_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<QResource::Compression>("compression");
    const qsizetype boyWidth = Design::BoySize.Width;
    const qsizetype boyHeight = Design::BoySize.Height;
    const QResource::Compression small = QResource::ZlibCompression;
    const QResource::Compression large = QResource::ZstdCompression;
    QTest::newRow("boy") << ":/pictures/boy.rgb" << Bytes(boyWidth, boyHeight, 3, 1) << small;
    QTest::newRow("boy, scaled screens")
        << ":/pictures/boy@2x.rgb" << Bytes(boyWidth, boyHeight, 3, 2) << large;
    QTest::newRow("main window's icon") << ":/icons/form1.rgba" << Bytes(IconSide, IconSide, 4, 1) << small;
    QTest::newRow("main window's icon, scaled screens")
        << ":/icons/form1@2x.rgba" << Bytes(IconSide, IconSide, 4, 2) << large;
    QTest::newRow("application's icon")
        << ":/icons/fraction.rgba" << Bytes(IconSide, IconSide, 4, 1) << small;
    QTest::newRow("application's icon, scaled screens")
        << ":/icons/fraction@2x.rgba" << Bytes(IconSide, IconSide, 4, 2) << large;
}

void TestPictures::rawPixels() {
    QFETCH(QString, file);
    QFETCH(qsizetype, bytes);
    QFETCH(QResource::Compression, compression);
    const QResource resource(file);
    QVERIFY2(resource.isValid(), qPrintable(file));
    QCOMPARE(resource.compressionAlgorithm(), compression);
    QCOMPARE(resource.uncompressedData().size(), bytes);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
