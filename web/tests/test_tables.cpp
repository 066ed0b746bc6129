// Prints the tables the page's tests share with the core's and the presenter's tests, as JSON: the
// worked examples and the focus cases.
//   node test_tables.js

#include "FocusCases.h"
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

} // namespace

int main() {
    try {
        const std::string examples =
            List(WorkedExamples, [](const TWorkedExample* example) { return Example(*example); });
        const std::string focusCases = List(FocusCases(), FocusCase);
        std::puts(("{\"workedExamples\":" + examples + ",\"focusCases\":" + focusCases + "}").c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fputs(failure.what(), stderr);
        return 1;
    }
}
