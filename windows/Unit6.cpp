#include "Unit6.h"

TForm6::TForm6(QWidget* mainWindow) : TSecondaryWindow(mainWindow, TSecondary::Form6) {}
