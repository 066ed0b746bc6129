#include "Unit6.h"

namespace {

// Both lines as the program has always shown them, their double spaces and spelling included.
// clang-format off
const TLabelRow Labels[] = {
    {"Label1", {48, 56}, "Програма створена для вироблення умінь та навичок", 13, true, Look::Green},
    {"Label2", {24, 104}, "учнів 6 класу додавати та віднімати дроби  з різними знаммениками", 13, true, Look::Green},
};
// clang-format on

} // namespace

TForm6::TForm6(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, TSecondary::Form6, QStringLiteral("Про програму"), {277, 222, 557, 271}) {
    AddLabels(Labels);
}
