#include "Unit5.h"

#include "Pictures.h"

#include <QLabel>
#include <QPixmap>

TForm5::TForm5(QWidget* mainWindow) : TSecondaryWindow(mainWindow, Design::TSecondary::Form5) {
    // The portrait is drawn at natural size from the control's corner and cut at its edges.
    portrait = new QLabel(this);
    portrait->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlacePicture(*portrait);
}

void TForm5::PrepareFirstShow() {
    TSecondaryWindow::PrepareFirstShow();
    portrait->setPixmap(Picture(":/pictures/author.png"));
}
