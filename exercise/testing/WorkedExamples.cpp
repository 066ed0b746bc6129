/*
 * Types each step's entries and clicks its button, stopping at the first click that asks for a
 * window.
 */
#include "WorkedExamples.h"

bool PassSteps(TTrainer& trainer, const TWorkedExample& example, std::size_t steps) {
    for (std::size_t i = 0; i < steps; ++i) {
        const TSolutionStep& step = example.Steps.at(i);
        for (const auto& [box, text] : step.Entries)
            trainer.Screen().SetText(box, text);
        if (trainer.Click(step.Button) != TWindowRequest::Nothing)
            return false;
    }
    return true;
}
