#include "Unit2.h"

TForm2::TForm2(QWidget* mainWindow) : TSecondaryWindow(mainWindow, Design::TSecondary::Form2) {
    for (const Design::TBlock& bar : design.Bars) {
        auto* filled = new QWidget(this);
        filled->setObjectName(Look::Text(bar.Name));
        filled->setGeometry(bar.Place.Left, bar.Place.Top, bar.Place.Width, bar.Place.Height);
        Look::Colour(*filled, {}, Look::ToQColor(Design::Green));
    }
}
