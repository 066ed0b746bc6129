#include "Unit3.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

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
    static const QString text = Look::Text(Design::LcmExplanation);
    return text;
}

const QStringList& TLcmPicture::Example() {
    static const QStringList lines = [] {
        QStringList example;
        for (std::string_view line : Design::LcmExample)
            example << Look::Text(line);
        return example;
    }();
    return lines;
}

void TLcmPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect picture(0, 0, Design::LcmPictureSize.Width, Design::LcmPictureSize.Height);
    painter.fillRect(picture, Qt::white);
    // A 2-pixel frame, two pixels in from the picture's edges.
    painter.setPen(QPen(Look::ToQColor(Design::Green), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(picture).adjusted(3, 3, -3, -3));

    // The explanation, a gap, then the example lines centred, the whole block centred in the frame.
    painter.setFont(Look::Font(Design::LcmFontSize, true));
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

TForm3::TForm3(QWidget* mainWindow) : TSecondaryWindow(mainWindow, Design::TSecondary::Form3) {
    PlacePicture(*new TLcmPicture(this));
}
