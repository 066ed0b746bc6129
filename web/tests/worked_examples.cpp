// Prints the worked examples as JSON, for the page's tests: the same table the core's tests use.
//   node worked_examples.js

#include "WorkedExamples.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

// Escapes the two characters that would end or alter a JSON string; the rest is copied byte for
// byte.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Keys are the boxes' names, in the order of the entries. The comma is left out while only the
// brace has been written.
std::string Entries(const std::vector<TBoxText>& entries) {
    std::string json = "{";
    for (const auto& [box, text] : entries)
        json += (json.size() > 1 ? "," : "") + Quoted(Info(box).Name) + ":" + Quoted(text);
    return json + "}";
}

// Each step pairs what is entered and the button pressed with the copies at the same index, so
// Copies must be at least as long as Steps.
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

} // namespace

int main() {
    try {
        // The array is collected whole before it is printed: a failure halfway writes only its
        // message and returns 1, with no partial JSON.
        std::string json = "[";
        for (const TWorkedExample* example : WorkedExamples)
            json += (json.size() > 1 ? "," : "") + Example(*example);
        std::puts((json + "]").c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fputs(failure.what(), stderr);
        return 1;
    }
}
