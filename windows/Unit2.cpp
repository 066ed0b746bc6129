#include "Unit2.h"

#include <QRect>

namespace {

// The heading's double spaces are the design's own, kept on purpose.
// clang-format off
const TLabelRow Labels[] = {
    {"Label1", {16, 24}, "Перетворення  мішаного  числа у неправильний дріб", 19, true, Look::Green},
    {"Label2", {112, 104}, "5", 33, true, Look::Green},      // whole part
    {"Label4", {144, 80}, "3", 33, true, Look::Green},       // numerator
    {"Label3", {144, 136}, "7", 33, true, Look::Green},      // denominator
    {"Label5", {232, 80}, "7*5+3", 33, true, Look::Green},   // the improper numerator as a formula
    {"Label6", {264, 136}, "7", 33, true, Look::Green},
    {"Label7", {384, 80}, "38", 33, true, Look::Green},
    {"Label8", {392, 136}, "7", 33, true, Look::Green},
};
// clang-format on

struct TBar {
    const char* Name;
    QRect Place;
};

// Three fraction bars and two equals signs of two bars each, filled in the design's green.
const TBar Bars[] = {
    {"Image1", {136, 120, 33, 9}}, {"Image2", {224, 120, 105, 9}}, {"Image3", {384, 120, 33, 9}},
    {"Image4", {184, 112, 33, 9}}, {"Image5", {184, 128, 33, 9}},  {"Image7", {344, 112, 33, 9}},
    {"Image6", {344, 128, 33, 9}},
};

} // namespace

TForm2::TForm2(QWidget* mainWindow)
    : TSecondaryWindow(mainWindow, TSecondary::Form2,
                       QStringLiteral("Перетворення мішаного числа у неправильний дріб"),
                       {253, 216, 564, 299}) {
    AddLabels(Labels);
    for (const TBar& bar : Bars) {
        auto* filled = new QWidget(this);
        filled->setObjectName(bar.Name);
        filled->setGeometry(bar.Place);
        Look::Colour(*filled, {}, Look::Green);
    }
}
