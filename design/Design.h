#pragma once

#include "TrainerScreen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The design of the program's six windows, written once: where every control stands, how it looks,
// what each window is called and where it opens. The Qt windows and the web page both read it and
// add only their platform's terms (a QFont and a QColor, a CSS rule). Texts are UTF-8; places and
// sizes are pixels at 96 dpi, positions of controls relative to their window's client area.
namespace Design {

struct TRgb {
    std::uint8_t Red, Green, Blue;
    friend bool operator==(const TRgb&, const TRgb&) = default;
};
// No colour of its own: the control shows what its window gives it.
using TColour = std::optional<TRgb>;

inline constexpr TRgb Teal{0, 128, 128};
inline constexpr TRgb Green{0, 128, 0};
inline constexpr TRgb Red{255, 0, 0};
inline constexpr TRgb Silver{192, 192, 192};
// System colours of the classic desktop scheme the program was designed on.
inline constexpr TRgb BtnFace{240, 240, 240};
inline constexpr TRgb ScrollBar{200, 200, 200};
inline constexpr TRgb ActiveCaption{153, 180, 209};
inline constexpr TRgb WindowText{0, 0, 0};
inline constexpr TRgb Window{255, 255, 255}; // the ground of entry boxes

// The design's "MS Sans Serif" is not on Linux, and fontconfig's silent fallback (DejaVu Sans) is
// too wide for the design; Liberation Sans fits, as do its metric twins elsewhere.
inline constexpr std::string_view FontFamily = "Liberation Sans";
inline constexpr int WindowFontSize = 11; // character height of every window's default font

struct TPoint {
    int X, Y;
};
struct TSize {
    int Width, Height;
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};
struct TRect {
    int Left, Top, Width, Height;
};

// --- The trainer window ---

struct TControlStyle {
    int PixelSize; // font character height
    bool Bold;
    TColour Colour;     // text colour
    TColour Background; // ground
    TSize Size;         // fixed size; empty for labels, which size themselves to their text
};

struct TControlPlace {
    TElement Element;
    TPoint Position;
    const TControlStyle* Style;
    // For assistive technology only: what an entry box holds or a step button checks (its
    // accessible name), or what a number label stands for (its accessible description).
    std::string_view Accessible = {};
};

inline constexpr std::string_view Form1Caption = "Тренажер \"Кварзин\"";
inline constexpr TRect Form1Frame{203, 176, 1004, 365}; // outer: title bar, menu bar and borders included

// Every element once, in the order the controls are created: the labels and the picture first,
// then the entry boxes and step buttons in the tab order.
std::span<const TControlPlace> Form1Layout();

// The chain of equalities in columns, the boy and the exercise first, then a column for each step,
// which begins with the step's "=" sign or prompt: where a long chain may go on on the next row. A
// control belongs to the last column that begins at or to the left of it. Each column reaches from its
// top down to ChainBottom, and is wide enough for what it holds.
struct TChainColumn {
    int Left, Top, Width;
};
std::span<const TChainColumn> Form1Columns();
std::size_t ColumnOf(const TControlPlace& place);
inline constexpr int ChainBottom = 313;

// The style of the large entry boxes, most of the controls.
const TControlStyle& Form1CanvasStyle();

// The cartoon boy of Image1: drawn at natural size from the control's corner, cut at its edges.
inline constexpr TSize BoySize{109, 164};

// --- The other five windows ---

enum class TSecondary : std::uint8_t {
    Form2, // help on turning a mixed number into an improper fraction
    Form3, // help on the least common multiple
    Form4, // the congratulation dialog
    Form5, // the author
    Form6, // about the program
};

// All five, in the order the program creates them.
inline constexpr std::array SecondaryWindows = {TSecondary::Form2, TSecondary::Form3, TSecondary::Form4,
                                                TSecondary::Form5, TSecondary::Form6};

// The main menu's items, on the menu bar itself, in order; each opens a window or ends the program.
struct TMenuItem {
    std::string_view Name;
    std::string_view Text;
    std::optional<TSecondary> Opens; // none: "Вихід"
};
std::span<const TMenuItem> Form1Menu();

// A label of a secondary window, one row of that window's table.
struct TLabelRow {
    std::string_view Name;
    TPoint Position;
    std::string_view Text;
    int PixelSize;
    bool Bold;
    TRgb Colour;
    TColour Background = {};
};

// A filled rectangle (Form2's bars) or a picture's control (Image1 of Form3 and Form5).
struct TBlock {
    std::string_view Name;
    TRect Place;
};

struct TButtonRow {
    std::string_view Name;
    TPoint Position;
    TSize Size;
    std::string_view Text;
};

struct TWindowDesign {
    std::string_view Name; // "Form2" to "Form6"
    std::string_view Caption;
    TRect Frame; // outer, on the screen
    std::span<const TLabelRow> Labels;
    std::span<const TBlock> Bars; // filled in Green
    std::span<const TButtonRow> Buttons;
    std::optional<TBlock> Picture;
    // What a screen reader is to hear of a worked example, read as mathematics, in parts: its labels
    // and bars alone would be loose digits and empty boxes.
    std::span<const std::string_view> Spoken = {};
    // A dialog (Form4) is announced with its message as its description.
    bool Dialog = false;
};
const TWindowDesign& WindowDesign(TSecondary window);

// One part of a window's accessible description: a text spoken of its worked example, or one of a
// dialog's labels, whose text is its message.
struct TDescriptionPart {
    std::string_view Text;
    const TLabelRow* Label = nullptr; // the label that shows the text; none for a spoken text
};
// The parts in the order they are read: what is spoken of the window's worked example, then a
// dialog's labels; none for the other windows.
std::vector<TDescriptionPart> DescriptionParts(const TWindowDesign& window);
// The parts as one text.
std::string WindowDescription(const TWindowDesign& window);

// Form3's picture, drawn as text: green bold on white in a green frame two pixels in from its edges.
inline constexpr TSize LcmPictureSize{333, 212};
inline constexpr int LcmFontSize = 14;
inline constexpr std::string_view LcmExplanation =
    "Щоб знайти найменше спільне кратне двох чисел, можна розкласти кожне з них на прості множники, "
    "а потім розклад одного з чисел домножити на ті множники з розкладу другого, яких у ньому немає.";
inline constexpr std::array<std::string_view, 3> LcmExample = {"90 = 2·3·3·5", "210 = 2·3·5·7",
                                                               "НСК(90; 210) = 2·3·3·5·7 = 630"};

// Form5's portrait: drawn at natural size from the control's corner, cut at its edges.
inline constexpr TSize PortraitSize{160, 173};

} // namespace Design
