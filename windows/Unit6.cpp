#include "Unit6.h"

TForm6::TForm6(QWidget* mainWindow) : TSecondaryWindow(mainWindow, Design::TSecondary::Form6) {}
