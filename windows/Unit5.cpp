#include "Unit5.h"

#include "Pictures.h"

#include <QLabel>
#include <QPixmap>

TForm5::TForm5(QWidget* mainWindow) : TSecondaryWindow(mainWindow, TSecondary::Form5) {
    // The portrait is drawn at natural size from the control's corner and cut at its edges.
    const Design::TBlock& place = *design.Picture;
    portrait = new QLabel(this);
    portrait->setObjectName(Look::Text(place.Name));
    portrait->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    portrait->setGeometry(place.Place.Left, place.Place.Top, place.Place.Width, place.Place.Height);
}

void TForm5::PrepareFirstShow() {
    TSecondaryWindow::PrepareFirstShow();
    portrait->setPixmap(Picture(":/pictures/author.png"));
}
