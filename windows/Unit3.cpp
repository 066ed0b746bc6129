#include "Unit3.h"

#include <QPainter>

namespace {

const QSize PictureSize{333, 212};

} // namespace

const QString& TLcmPicture::Explanation() {
    static const QString text = QStringLiteral(
        "Щоб знайти найменше спільне кратне двох чисел, можна розкласти кожне з них на прості множники, "
        "а потім розклад одного з чисел домножити на ті множники з розкладу другого, яких у ньому немає.");
    return text;
}

const QStringList& TLcmPicture::Example() {
    static const QStringList lines = {QStringLiteral("90 = 2·3·3·5"), QStringLiteral("210 = 2·3·5·7"),
                                      QStringLiteral("НСК(90; 210) = 2·3·3·5·7 = 630")};
    return lines;
}

void TLcmPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect picture({0, 0}, PictureSize);
    painter.fillRect(picture, Qt::white);
    // A 2-pixel frame, two pixels in from the picture's edges.
    painter.setPen(QPen(Look::Green, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(picture).adjusted(3, 3, -3, -3));

    painter.setFont(Look::Font(13, true));
    const QRect text = picture.adjusted(12, 10, -12, -10);
    QRect used;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Explanation(), &used);
    QRect example = text.adjusted(0, used.height() + 8, 0, 0);
    for (const QString& line : Example()) {
        painter.drawText(example, Qt::AlignHCenter | Qt::AlignTop, line, &used);
        example.setTop(example.top() + used.height() + 2);
    }
}

TForm3::TForm3(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, "Form3", QStringLiteral("Знаходження найменшого спільного кратного чисел"),
                       {287, 214, 477, 264}) {
    auto* picture = new TLcmPicture(this);
    picture->setObjectName("Image1");
    picture->setGeometry(64, 8, 337, 225);
}
