#include "Design.h"

namespace Design {

namespace {

using enum TElement;

constexpr TControlStyle SilverNumber{24, false, Teal, Silver, {}};
constexpr TControlStyle ScrollBarNumber{24, false, Teal, ScrollBar, {}};
// A label without a ground of its own is painted in the window's colour, so that a sign stays
// readable where a two-digit denominator reaches under it.
constexpr TControlStyle Sign{24, false, Teal, BtnFace, {}};
constexpr TControlStyle Prompt{11, true, Green, {}, {}};
constexpr TControlStyle LargeBox{19, false, Green, {}, {41, 32}};
constexpr TControlStyle FactorBox{13, false, Red, {}, {25, 24}};
constexpr TControlStyle Step{11, false, {}, {}, {65, 33}};
constexpr TControlStyle Boy{11, false, {}, {}, {105, 137}};

// clang-format off
constexpr std::array Layout = std::to_array<TControlPlace>({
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
// clang-format on
static_assert(Layout.size() == ElementCount);

// The exercise's column reaches up to the top, for the boy; the steps' begin above their prompts. The
// widths hold each column's controls, and its prompts with a twentieth to spare for a browser that
// draws the font a little wider.
constexpr std::array Columns = std::to_array<TChainColumn>({
    {0, 0, 136},
    {136, 56, 176},
    {312, 56, 176},
    {481, 56, 136},
    {616, 56, 90},
    {705, 56, 145},
    {833, 56, 169},
});

constexpr std::array Menu = std::to_array<TMenuItem>({
    {"N1", "Про програму", TSecondary::Form6},
    {"N2", "Автор", TSecondary::Form5},
    {"N3", "Вихід", std::nullopt},
});

// The heading's double spaces are the design's own, kept on purpose.
// clang-format off
constexpr std::array Form2Labels = std::to_array<TLabelRow>({
    {"Label1", {16, 24}, "Перетворення  мішаного  числа у неправильний дріб", 19, true, Green},
    {"Label2", {112, 104}, "5", 33, true, Green},    // whole part
    {"Label4", {144, 80}, "3", 33, true, Green},     // numerator
    {"Label3", {144, 136}, "7", 33, true, Green},    // denominator
    {"Label5", {232, 80}, "7*5+3", 33, true, Green}, // the improper numerator as a formula
    {"Label6", {264, 136}, "7", 33, true, Green},
    {"Label7", {384, 80}, "38", 33, true, Green},
    {"Label8", {392, 136}, "7", 33, true, Green},
});
// clang-format on

// Three fraction bars and two equals signs of two bars each.
constexpr std::array Form2Bars = std::to_array<TBlock>({
    {"Image1", {136, 120, 33, 9}},
    {"Image2", {224, 120, 105, 9}},
    {"Image3", {384, 120, 33, 9}},
    {"Image4", {184, 112, 33, 9}},
    {"Image5", {184, 128, 33, 9}},
    {"Image7", {344, 112, 33, 9}},
    {"Image6", {344, 128, 33, 9}},
});

// 5 3/7 = (7*5+3)/7 = 38/7, as it is read aloud.
constexpr std::array<std::string_view, 1> Form2Spoken = {
    "Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, а в знаменнику 7; "
    "це дорівнює 38 сьомим."};

// The explanation, then 90 = 2·3·3·5, 210 = 2·3·5·7 and НСК(90; 210) = 2·3·3·5·7 = 630, as read aloud.
constexpr std::array<std::string_view, 2> Form3Spoken = {
    LcmExplanation, "Приклад: 90 дорівнює 2 на 3 на 3 на 5; 210 дорівнює 2 на 3 на 5 на 7; найменше спільне "
                    "кратне чисел 90 і 210 дорівнює 2 на 3 на 3 на 5 на 7, тобто 630."};

// The first line's runs of spaces are the design's own, kept on purpose.
constexpr std::array Form4Labels = std::to_array<TLabelRow>({
    {"Label1", {32, 24}, "Вітаю!   Ви успішно справились  з завданням.", 19, false, Green},
    {"Label2", {80, 72}, "Бажаєте спробувати ще раз?", 19, false, Green},
});

// "Так", then "Ні": the tab order.
constexpr std::array Form4Buttons = std::to_array<TButtonRow>({
    {"Button1", {88, 144}, {57, 25}, "Так"},
    {"Button2", {280, 144}, {57, 25}, "Ні"},
});

// The school and the name are a neutral credit: the program names no person.
constexpr std::array Form5Labels = std::to_array<TLabelRow>({
    {"Label1", {232, 16}, "Вчитель математики", 16, true, Green},
    {"Label2", {256, 48}, "та інформатики", 16, true, Green},
    {"Label3", {224, 80}, "загальноосвітньої школи", 16, true, Green},
    {"Label4", {247, 112}, "автор", 19, true, Red, ActiveCaption},
    {"Label5", {271, 152}, "тренажера", 19, true, Red, ActiveCaption},
});

// Both lines as the program has always shown them, their double spaces and spelling included.
// clang-format off
constexpr std::array Form6Labels = std::to_array<TLabelRow>({
    {"Label1", {48, 56}, "Програма створена для вироблення умінь та навичок", 13, true, Green},
    {"Label2", {24, 104}, "учнів 6 класу додавати та віднімати дроби  з різними знаммениками", 13, true, Green},
});
// clang-format on

// clang-format off
constexpr std::array<TWindowDesign, SecondaryWindows.size()> Windows = {{
    {"Form2", "Перетворення мішаного числа у неправильний дріб", {253, 216, 564, 299}, Form2Labels, Form2Bars, {}, std::nullopt, Form2Spoken},
    {"Form3", "Знаходження найменшого спільного кратного чисел", {287, 214, 477, 264}, {}, {}, {}, TBlock{"Image1", {64, 8, 337, 225}}, Form3Spoken},
    {"Form4", "", {292, 215, 478, 280}, Form4Labels, {}, Form4Buttons, std::nullopt, {}, true},
    {"Form5", "Автор", {299, 234, 473, 244}, Form5Labels, {}, {}, TBlock{"Image1", {40, 16, 153, 169}}},
    {"Form6", "Про програму", {277, 222, 557, 271}, Form6Labels, {}, {}, std::nullopt},
}};
// clang-format on

} // namespace

std::span<const TControlPlace> Form1Layout() {
    return Layout;
}

std::span<const TChainColumn> Form1Columns() {
    return Columns;
}

std::size_t ColumnOf(const TControlPlace& place) {
    std::size_t column = 0;
    while (column + 1 < Columns.size() && Columns[column + 1].Left <= place.Position.X)
        ++column;
    return column;
}

const TControlStyle& Form1CanvasStyle() {
    return LargeBox;
}

std::span<const TMenuItem> Form1Menu() {
    return Menu;
}

std::vector<TDescriptionPart> DescriptionParts(const TWindowDesign& window) {
    std::vector<TDescriptionPart> parts;
    for (std::string_view spoken : window.Spoken)
        parts.push_back({spoken});
    if (window.Dialog)
        for (const TLabelRow& label : window.Labels)
            parts.push_back({label.Text, &label});
    return parts;
}

std::string WindowDescription(const TWindowDesign& window) {
    std::string description;
    for (const TDescriptionPart& part : DescriptionParts(window)) {
        if (!description.empty())
            description += ' ';
        description += part.Text;
    }
    return description;
}

const TWindowDesign& WindowDesign(TSecondary window) {
    return Windows[static_cast<std::size_t>(window)];
}

} // namespace Design
