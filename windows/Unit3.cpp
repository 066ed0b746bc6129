#include "Unit3.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QSize PictureSize{333, 212};

// The explanation as the window shows it, drawn as green bold text on white in a green frame.
class TLcmPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static const QString& Explanation();
    static const QStringList& Example();
};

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

    // The explanation, a gap, then the example lines centred, the whole block centred in the frame.
    painter.setFont(Look::Font(14, true));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect inside = picture.adjusted(14, 12, -14, -12);
    const QRect explanation = metrics.boundingRect(inside, Qt::TextWordWrap, Explanation());
    constexpr int gap = 10;
    const int lineHeight = metrics.height() + 2;
    const int blockHeight = explanation.height() + gap + int(Example().size()) * lineHeight;
    QRect line = inside.adjusted(0, (inside.height() - blockHeight) / 2, 0, 0);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Explanation());
    line.setTop(line.top() + explanation.height() + gap);
    for (const QString& example : Example()) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, example);
        line.setTop(line.top() + lineHeight);
    }
}

} // namespace

TForm3::TForm3(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, TSecondary::Form3,
                       QStringLiteral("Знаходження найменшого спільного кратного чисел"),
                       {287, 214, 477, 264}) {
    auto* picture = new TLcmPicture(this);
    picture->setObjectName("Image1");
    picture->setGeometry(64, 8, 337, 225);
}
