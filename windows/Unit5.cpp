#include "Unit5.h"

#include "Pictures.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The school and the name are a neutral credit: the program names no person.
const TLabelRow Labels[] = {
    {"Label1", {232, 16}, "Вчитель математики", 16, true, Look::Green},
    {"Label2", {256, 48}, "та інформатики", 16, true, Look::Green},
    {"Label3", {224, 80}, "загальноосвітньої школи", 16, true, Look::Green},
    {"Label4", {247, 112}, "автор", 19, true, Look::Red, Look::ActiveCaption},
    {"Label5", {271, 152}, "тренажера", 19, true, Look::Red, Look::ActiveCaption},
};

} // namespace

TForm5::TForm5(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, TSecondary::Form5, QStringLiteral("Автор"), {299, 234, 473, 244}) {
    // The portrait is drawn at natural size from the control's corner and cut at its edges.
    portrait = new QLabel(this);
    portrait->setObjectName("Image1");
    portrait->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    portrait->setGeometry(40, 16, 153, 169);
    AddLabels(Labels);
}

void TForm5::PrepareFirstShow() {
    TSecondaryWindow::PrepareFirstShow();
    portrait->setPixmap(Picture(":/pictures/author.png"));
}
