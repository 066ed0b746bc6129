// Prints the tables the page's tests share with the core's and the presenter's tests, as JSON: the
// worked examples, the focus cases, and the texts a screen reader is to say of the windows.
//   node test_tables.js

#include "Design.h"
#include "Failure.h"
#include "FocusCases.h"
#include "Trainer.h"
#include "WorkedExamples.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Entries(const std::vector<TBoxText>& entries) {
    std::string json = "{";
    for (const auto& [box, text] : entries)
        json += (json.size() > 1 ? "," : "") + Quoted(Info(box).Name) + ":" + Quoted(text);
    return json + "}";
}

std::string Example(const TWorkedExample& example) {
    const TExercise& e = example.Exercise;
    std::string json = "{\"name\":" + Quoted(example.Name) + ",\"exercise\":[" + std::to_string(e.Whole1) +
                       "," + std::to_string(e.Num1) + "," + std::to_string(e.Den1) + "," +
                       std::to_string(e.Whole2) + "," + std::to_string(e.Num2) + "," +
                       std::to_string(e.Den2) + "],\"steps\":[";
    for (std::size_t i = 0; i < example.Steps.size(); ++i) {
        json += (i ? "," : "") + std::string("{\"entries\":") + Entries(example.Steps[i].Entries) +
                ",\"button\":" + Quoted(Info(example.Steps[i].Button).Name) +
                ",\"copies\":" + Entries(example.Copies[i]) + "}";
    }
    return json + "]}";
}

std::string_view MoveName(TPupilMove::TKind kind) {
    switch (kind) {
    case TPupilMove::TKind::Type: return "type";
    case TPupilMove::TKind::Paste: return "paste";
    case TPupilMove::TKind::Press: return "press";
    case TPupilMove::TKind::DismissBox: return "dismissBox";
    case TPupilMove::TKind::Yes: return "yes";
    case TPupilMove::TKind::AltTwice: return "altTwice";
    }
    return {};
}

std::string FocusCase(const TFocusCase& row) {
    std::size_t example = 0;
    while (WorkedExamples[example] != row.Example)
        ++example;
    std::string json = "{\"name\":" + Quoted(row.Name) + ",\"example\":" + std::to_string(example) +
                       ",\"stepsPassed\":" + std::to_string(row.StepsPassed) + ",\"moves\":[";
    for (std::size_t i = 0; i < row.Moves.size(); ++i) {
        const TPupilMove& move = row.Moves[i];
        json += (i ? "," : "") + std::string("{\"kind\":") + Quoted(MoveName(move.Kind)) +
                ",\"element\":" + Quoted(Info(move.Element).Name) + ",\"text\":" + Quoted(move.Text) + "}";
    }
    return json + "],\"focused\":" + (row.Focused ? Quoted(Info(*row.Focused).Name) : "null") + "}";
}

template <typename TRows, typename TWrite> std::string List(const TRows& rows, TWrite write) {
    std::string json = "[";
    for (const auto& row : rows)
        json += (json.size() > 1 ? "," : "") + write(row);
    return json + "]";
}

std::string Texts(const auto& texts) {
    return List(texts, [](std::string_view text) { return Quoted(text); });
}

// Each secondary window's caption, the parts of its accessible description in order, whether it is a
// dialog, and its buttons' texts by their names.
std::string WindowSpeech(Design::TSecondary which) {
    const Design::TWindowDesign& design = Design::WindowDesign(which);
    std::vector<std::string_view> parts;
    for (const Design::TDescriptionPart& part : Design::DescriptionParts(design))
        parts.push_back(part.Text);
    std::string buttons = "{";
    for (const Design::TButtonRow& button : design.Buttons)
        buttons += (buttons.size() > 1 ? "," : "") + Quoted(button.Name) + ":" + Quoted(button.Text);
    return Quoted(design.Name) + ":{\"caption\":" + Quoted(design.Caption) +
           ",\"descriptionParts\":" + Texts(parts) + ",\"dialog\":" + (design.Dialog ? "true" : "false") +
           ",\"buttons\":" + buttons + "}}";
}

// What assistive technology is told: the trainer window's caption, its controls' accessible texts by
// their names, the secondary windows', and the texts of the message box and of the error box of a
// box that holds "x".
std::string Speech() {
    std::string accessible = "{";
    for (const Design::TControlPlace& place : Design::Form1Layout())
        if (!place.Accessible.empty())
            accessible += (accessible.size() > 1 ? "," : "") + Quoted(Info(place.Element).Name) + ":" +
                          Quoted(place.Accessible);
    std::string windows = "{";
    for (Design::TSecondary which : Design::SecondaryWindows)
        windows += (windows.size() > 1 ? "," : "") + WindowSpeech(which);
    return "{\"form1Caption\":" + Quoted(Design::Form1Caption) + ",\"accessible\":" + accessible +
           "},\"windows\":" + windows + "},\"missingEntryText\":" + Quoted(MissingEntryText) +
           ",\"notAnIntegerBoxText\":" + Quoted(ErrorBoxText(NotAnIntegerText("x"))) + "}";
}

} // namespace

int main() {
    try {
        const std::string examples =
            List(WorkedExamples, [](const TWorkedExample* example) { return Example(*example); });
        const std::string focusCases = List(FocusCases(), FocusCase);
        std::puts(("{\"workedExamples\":" + examples + ",\"focusCases\":" + focusCases +
                   ",\"speech\":" + Speech() + "}")
                      .c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fputs(failure.what(), stderr);
        return 1;
    }
}
