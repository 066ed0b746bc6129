/*
 * Holds the main window's layout as one constant table, giving each element a position, a shared
 * style and, where it has one, an accessible text. TForm1::CreateControls walks the table from top
 * to bottom, so the order of the rows sets the order of creation and with it the focus chain. Rows
 * point to the style constants instead of copying them, so a change to one style reaches every
 * control that uses it.
 */
#include "Unit1Layout.h"

#include "Look.h"

#include <array>

namespace {

using enum TElement;

// The values are pixel size, bold, text colour, ground and fixed size. An empty size lets a label
// fit itself to its text, and an empty colour keeps what the control inherits.
const TControlStyle SilverNumber{24, false, Look::Teal, Look::Silver, {}};
const TControlStyle ScrollBarNumber{24, false, Look::Teal, Look::ScrollBar, {}};
// A label without a ground of its own is painted in the window's colour, so that a sign stays
// readable where a two-digit denominator reaches under it.
const TControlStyle Sign{24, false, Look::Teal, Look::BtnFace, {}};
const TControlStyle Prompt{11, true, Look::Green, {}, {}};
// Also the canvas's style, so these boxes inherit its font and need none set later; another font
// size here changes both together.
const TControlStyle LargeBox{19, false, Look::Green, {}, {41, 32}};
// In the layout these boxes start at y 112 and end at 112 + 24 = 136, exactly where the large box
// below begins.
const TControlStyle FactorBox{13, false, Look::Red, {}, {25, 24}};
const TControlStyle Step{11, false, {}, {}, {65, 33}};
// The fixed size crops the picture. Placed at y -8, the control loses its top 8 pixels above the
// canvas and ends at y 129.
const TControlStyle Boy{11, false, {}, {}, {105, 137}};

// Positions are canvas pixels, and the controls shown decide how far the window scrolls: Edit21
// and Button6 both end at x 953 (912 + 41 and 888 + 65), and Button8 reaches lowest, to y 272 + 33
// = 305. A control created later also lies above an earlier one where they overlap, so moving a
// row can change more than the tab order.
const std::array Layout = std::to_array<TControlPlace>({
    {Image1, {16, -8}, &Boy},
    {Label1, {24, 168}, &SilverNumber, "Ціла частина першого мішаного числа"},
    {Label2, {48, 136}, &SilverNumber, "Чисельник першого мішаного числа"},
    {Label3, {49, 184}, &SilverNumber, "Знаменник першого мішаного числа"},
    {Label7, {96, 168}, &ScrollBarNumber, "Ціла частина другого мішаного числа"},
    {Label6, {128, 136}, &ScrollBarNumber, "Чисельник другого мішаного числа"},
    {Label5, {129, 184}, &ScrollBarNumber, "Знаменник другого мішаного числа"},
    {Label4, {73, 168}, &Sign},
    {Label8, {153, 168}, &Sign},
    {Label11, {233, 160}, &Sign},
    {Label14, {313, 160}, &Sign},
    {Label13, {401, 160}, &Sign},
    {Label16, {481, 160}, &Sign},
    {Label19, {553, 160}, &Sign},
    {Label20, {633, 160}, &Sign},
    {Label23, {705, 160}, &Sign},
    {Label24, {833, 160}, &Sign},
    {Label9, {136, 64}, &Prompt},
    {Label10, {160, 80}, &Prompt},
    {Label12, {312, 64}, &Prompt},
    {Label28, {320, 80}, &Prompt},
    {Label15, {328, 96}, &Prompt},
    {Label17, {512, 64}, &Prompt},
    {Label18, {520, 80}, &Prompt},
    {Label21, {616, 64}, &Prompt},
    {Label22, {632, 80}, &Prompt},
    {Label29, {720, 64}, &Prompt},
    {Label26, {728, 64}, &Prompt},
    {Label25, {728, 80}, &Prompt},
    {Label27, {872, 64}, &Prompt},
    // The tab order.
    {Edit1, {184, 136}, &LargeBox, "Чисельник першого неправильного дробу"},
    {Edit2, {184, 184}, &LargeBox, "Знаменник першого неправильного дробу"},
    {Edit3, {264, 136}, &LargeBox, "Чисельник другого неправильного дробу"},
    {Edit4, {264, 184}, &LargeBox, "Знаменник другого неправильного дробу"},
    {Button1, {216, 232}, &Step, "Далі: перевірити неправильні дроби"},
    {Edit5, {344, 184}, &LargeBox, "Спільний знаменник першого дробу"},
    {Button2, {368, 232}, &Step, "Далі: перевірити спільний знаменник і додаткові множники"},
    {Edit6, {424, 184}, &LargeBox, "Спільний знаменник другого дробу"},
    {Edit7, {344, 136}, &LargeBox, "Чисельник першого дробу перед домноженням"},
    {Edit8, {424, 136}, &LargeBox, "Чисельник другого дробу перед домноженням"},
    {Edit9, {320, 112}, &FactorBox, "Додатковий множник першого дробу"},
    {Edit10, {400, 112}, &FactorBox, "Додатковий множник другого дробу"},
    {Button3, {528, 232}, &Step, "Далі: перевірити нові чисельники"},
    {Edit11, {504, 184}, &LargeBox, "Знаменник першого дробу після домноження"},
    {Edit12, {504, 136}, &LargeBox, "Новий чисельник першого дробу"},
    {Edit13, {576, 136}, &LargeBox, "Новий чисельник другого дробу"},
    {Edit14, {576, 184}, &LargeBox, "Знаменник другого дробу після домноження"},
    {Edit15, {656, 136}, &LargeBox, "Чисельник суми"},
    {Edit16, {656, 184}, &LargeBox, "Знаменник суми"},
    {Button4, {648, 232}, &Step, "Далі: перевірити чисельник суми"},
    {Edit17, {776, 136}, &LargeBox, "Чисельник дробової частини"},
    {Edit18, {776, 184}, &LargeBox, "Знаменник дробової частини"},
    {Edit19, {728, 160}, &LargeBox, "Ціла частина суми"},
    {Button5, {752, 232}, &Step, "Далі: перевірити цілу та дробову частину"},
    {Edit20, {864, 160}, &LargeBox, "Ціла частина після скорочення"},
    {Edit21, {912, 136}, &LargeBox, "Чисельник скороченого дробу"},
    {Edit22, {912, 184}, &LargeBox, "Знаменник скороченого дробу"},
    {Button6, {888, 232}, &Step, "Далі: перевірити скорочений дріб"},
    {Button8, {752, 272}, &Step, "Далі: перевірити цілу частину"},
});
// Catches a forgotten or surplus row. It compares counts only, so each element must still appear
// exactly once: TForm1 finds controls by element, and one without a row would have a null pointer.
static_assert(Layout.size() == ElementCount);

} // namespace

const TControlStyle& Form1CanvasStyle() {
    return LargeBox;
}

std::span<const TControlPlace> Form1Layout() {
    // The span views the static table, so it stays valid while the program runs and callers need
    // no copy.
    return Layout;
}
