#pragma once

#include "Exercise.h"

#include <string>
#include <vector>

// What the session did, told as it happens, to whoever keeps a record of it (on the page, a teacher's
// learning management system). The presenter tells; what the record makes of it is the listener's.
class TTrainerReport {
public:
    virtual ~TTrainerReport() = default;

    // An exercise is on the trainer window for the pupil to work.
    virtual void ExerciseShown(const TExercise& exercise) = 0;
    // A step's check ran (a missing entry's message is no check): the step's number (TStepInfo), the
    // texts of its boxes in the step table's order, and whether the step passed, its "Далі" hidden by
    // the check. A check that failed with an error box did not pass.
    virtual void StepChecked(int step, const std::vector<std::string>& entries, bool passed) = 0;
    // The exercise is solved: the congratulation opens.
    virtual void ExerciseFinished() = 0;
    // The trainer ends.
    virtual void ProgramEnded() = 0;
};

// The report of a front end that keeps no record: it hears everything and does nothing.
TTrainerReport& NoReport();
