#include "ScormSession.h"

#include "ScormFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

bool IsTrue(const std::string& answer) {
    return answer == "true";
}

// The whole text as a number of decimal digits, or none.
std::optional<long long> DigitsOf(const std::string& text) {
    long long value = 0;
    const char* end = text.c_str() + text.size();
    const auto [stop, error] = std::from_chars(text.c_str(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A CMIDecimal that SCORM 1.2 allows as a raw score, 0 to 100 ("80", "80.5"), or none. Read by hand:
// the page would carry a whole strtod for it.
std::optional<double> ScoreOf(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::optional<long long> whole = DigitsOf(text.substr(0, point));
    if (!whole || *whole > 100)
        return std::nullopt;
    if (point == std::string::npos)
        return double(*whole);
    const std::string decimals = text.substr(point + 1);
    const std::optional<long long> fraction = DigitsOf(decimals);
    if (!fraction || decimals.size() > 9)
        return std::nullopt;
    double scale = 1;
    for (std::size_t i = 0; i < decimals.size(); ++i)
        scale *= 10;
    const double score = double(*whole) + double(*fraction) / scale;
    return score <= 100 ? std::optional(score) : std::nullopt;
}

// The count of interactions the LMS holds: "" or an error counts as none.
int CountOf(const std::string& text) {
    const std::optional<long long> count = DigitsOf(text);
    return count && *count <= 1'000'000 ? static_cast<int>(*count) : 0;
}

std::string ExerciseText(const TExercise& e) {
    const auto part = [](std::int32_t whole, std::int32_t num, std::int32_t den) {
        return std::to_string(whole) + "_" + std::to_string(num) + "/" + std::to_string(den);
    };
    return part(e.Whole1, e.Num1, e.Den1) + "+" + part(e.Whole2, e.Num2, e.Den2);
}

std::string Joined(const std::vector<std::string>& entries) {
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i)
        joined += (i == 0 ? "" : ",") + entries[i];
    return joined;
}

} // namespace

TScormSession::TScormSession(TLmsApi& lms, const TSessionClock& clock)
    : lms(lms), clock(clock), startedAt(clock.Elapsed()) {
    open = IsTrue(lms.Initialize());
    if (!open)
        return;
    const std::string status = Get("cmi.core.lesson_status");
    if (status != "completed" && status != "passed")
        Set("cmi.core.lesson_status", "incomplete");
    storedScoreText = Get("cmi.core.score.raw");
    storedScore = ScoreOf(storedScoreText);
    nextInteraction = CountOf(Get("cmi.interactions._count"));
}

// A failed call is followed by a read of the LMS's last error, as the API asks; the error changes
// nothing here.
bool TScormSession::Succeeded(bool succeeded) {
    if (!succeeded)
        lms.GetLastError();
    return succeeded;
}

// A value the LMS could not read counts as none.
std::string TScormSession::Get(const std::string& element) {
    const std::string value = lms.GetValue(element);
    return Succeeded(value != "false") ? value : std::string();
}

void TScormSession::Set(const std::string& element, const std::string& value) {
    Succeeded(IsTrue(lms.SetValue(element, value)));
}

void TScormSession::ExerciseShown(const TExercise& exercise) {
    // An exercise replaced before any check ran on it leaves its number to the one that replaced it.
    if (checked || exerciseNumber == 0)
        ++exerciseNumber;
    exerciseText = ExerciseText(exercise);
    checked = false;
    stepShownAt = {};
    stepShownAt[0] = clock.Elapsed();
    firstCheckPassed = {};
}

void TScormSession::StepChecked(int step, const std::vector<std::string>& entries, bool passed) {
    if (step < 1 || step > int(StepCount))
        return;
    const auto index = static_cast<std::size_t>(step - 1);
    checked = true;
    if (!firstCheckPassed[index])
        firstCheckPassed[index] = passed;
    if (open)
        WriteInteraction(step, entries, passed);
    if (passed && index + 1 < StepCount)
        stepShownAt[index + 1] = clock.Elapsed();
}

// The id first, as SCORM 1.2 wants an interaction's id before its other elements.
void TScormSession::WriteInteraction(int step, const std::vector<std::string>& entries, bool passed) {
    const TTime shownAt =
        stepShownAt[static_cast<std::size_t>(step - 1)].value_or(stepShownAt[0].value_or(startedAt));
    const std::string prefix = "cmi.interactions." + std::to_string(nextInteraction++) + ".";
    Set(prefix + "id", CutToCmiString("ex" + std::to_string(exerciseNumber) + "-" + exerciseText + "-step" +
                                      std::to_string(step)));
    Set(prefix + "type", "fill-in");
    Set(prefix + "student_response", CutToCmiString(Joined(entries)));
    Set(prefix + "result", passed ? "correct" : "wrong");
    Set(prefix + "time", CmiTime(clock.TimeOfDay()));
    Set(prefix + "latency", CmiTimespan(clock.Elapsed() - shownAt));
}

void TScormSession::ExerciseFinished() {
    for (const std::optional<bool>& first : firstCheckPassed) {
        if (first) {
            ++steps;
            stepsRightAtOnce += *first ? 1 : 0;
        }
    }
    firstCheckPassed = {};
    if (!open)
        return;
    Set("cmi.core.lesson_status", "completed");
    Set("cmi.core.score.min", "0");
    Set("cmi.core.score.max", "100");
    Set("cmi.core.score.raw", ScoreToWrite());
    Succeeded(IsTrue(lms.Commit()));
}

// The share of steps right at their first check, in per cent, never below what the LMS held.
std::string TScormSession::ScoreToWrite() const {
    const long score = steps == 0 ? 0 : std::lround(100.0 * stepsRightAtOnce / steps);
    if (storedScore && *storedScore > double(score))
        return storedScoreText;
    return std::to_string(score);
}

void TScormSession::ProgramEnded() {
    if (!open)
        return;
    Set("cmi.core.session_time", CmiTimespan(clock.Elapsed() - startedAt));
    open = false;
    saved = IsTrue(lms.Finish());
}
