#pragma once

// The session's record in a teacher's learning management system, through its SCORM 1.2 API: the
// lesson's status, an interaction for every step check that ran, the score after each finished
// exercise, and the session's time at its end. An LMS that refuses or fails is never the pupil's
// concern: its answers are read, and its last error after a failed call, and the trainer goes on
// as it would alone.

#include "LmsApi.h"
#include "SessionClock.h"
#include "TrainerReport.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

class TScormSession final : public TTrainerReport {
public:
    // Opens the session (LMSInitialize) and reads what the LMS holds of the learner. An LMS that
    // does not open it hears nothing more.
    TScormSession(TLmsApi& lms, const TSessionClock& clock);

    void ExerciseShown(const TExercise& exercise) override;
    void StepChecked(int step, const std::vector<std::string>& entries, bool passed) override;
    void ExerciseFinished() override;
    // Ends the session (LMSFinish) once: a later end, or anything else, calls the LMS no more. The
    // page ends it too when it goes away.
    void ProgramEnded() override;

    // The LMS took the session's end: its LMSFinish answered "true".
    bool Saved() const { return saved; }

private:
    static constexpr std::size_t StepCount = 6;
    using TTime = std::chrono::milliseconds;

    bool Succeeded(bool succeeded);
    std::string Get(const std::string& element);
    void Set(const std::string& element, const std::string& value);
    void WriteInteraction(int step, const std::vector<std::string>& entries, bool passed);
    std::string ScoreToWrite() const;

    TLmsApi& lms;
    const TSessionClock& clock;
    bool open = false;
    bool saved = false;
    TTime startedAt;
    // The raw score the LMS held at the start, while it is one (0 to 100), and its text.
    std::optional<double> storedScore;
    std::string storedScoreText;
    int nextInteraction = 0;

    // The exercise worked now: its number in the session, its text in the interactions' ids, whether
    // a check has run on it, when each step's "Далі" was shown, and each step's first check.
    int exerciseNumber = 0;
    std::string exerciseText;
    bool checked = false;
    std::array<std::optional<TTime>, StepCount> stepShownAt;
    std::array<std::optional<bool>, StepCount> firstCheckPassed;

    // Over the finished exercises: their steps, and those right at their first check.
    int steps = 0;
    int stepsRightAtOnce = 0;
};
