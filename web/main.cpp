// The trainer's web edition: the same exercise core as the desktop program, presented on the page.

#include "Exercise.h"
#include "PageApplication.h"

#include <emscripten/bind.h>

#include <memory>

namespace {

std::unique_ptr<TPageApplication> application;

// The start, a step a call, in as many of the page's tasks as the processor needs; false once it is over.
bool Start() {
    if (!application)
        application = std::make_unique<TPageApplication>();
    return application->StartStep();
}

void HandleEvent(const emscripten::val& event) {
    if (application)
        application->HandleEvent(event);
}

// For the page's tests and benchmarks only: set an exercise as a draw would, and read the model.
void SetExercise(int whole1, int num1, int den1, int whole2, int num2, int den2) {
    application->Presenter().SetExercise({whole1, num1, den1, whole2, num2, den2});
}

emscripten::val Model() {
    return application->Form1().Model();
}

} // namespace

EMSCRIPTEN_BINDINGS(trainer) {
    emscripten::function("Start", &Start);
    emscripten::function("HandleEvent", &HandleEvent);
    emscripten::function("TestingSetExercise", &SetExercise);
    emscripten::function("TestingModel", &Model);
}
