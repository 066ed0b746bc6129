// The trainer's web edition: the same exercise core as the desktop program, presented on the page.

#include "Exercise.h"
#include "PageApplication.h"
#include "PageContract.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>
#include <utility>

namespace {

std::unique_ptr<TPageApplication> application;
// The teacher's LMS, where the script found one, handed over before the start.
Page::val lms = Page::val::null();

void UseLms(Page::val found) {
    lms = std::move(found);
}

// The start, a step a call, in as many of the page's tasks as the processor needs; false once it is over.
bool Start() {
    if (!application)
        application = std::make_unique<TPageApplication>(lms);
    return application->StartStep();
}

// The script calls in with events only once the start is over.
TPageApplication& Application() {
    return *application;
}

// For the page's tests and benchmarks only: set an exercise as a draw would, and read the model.
void SetExercise(int whole1, int num1, int den1, int whole2, int num2, int den2) {
    Application().Presenter().SetExercise({whole1, num1, den1, whole2, num2, den2});
}

Page::val Model() {
    return Application().Form1().Model();
}

} // namespace

// The module's side of the contract that web/script/trainer-module.d.ts declares: every type, field
// and function here has its declaration there, under the same name.
EMSCRIPTEN_BINDINGS(trainer) {
    using emscripten::function;
    using emscripten::optional_override;
    using emscripten::value_object;

    value_object<TPageTarget>("Target")
        .field("window", &TPageTarget::Window)
        .field("part", &TPageTarget::Part)
        .field("name", &TPageTarget::Name);
    value_object<TKeyPress>("KeyPress")
        .field("key", &TKeyPress::Key)
        .field("ctrl", &TKeyPress::Ctrl)
        .field("alt", &TKeyPress::Alt)
        .field("shift", &TKeyPress::Shift)
        .field("meta", &TKeyPress::Meta)
        .field("target", &TKeyPress::Target);
    value_object<TPointerPress>("PointerPress")
        .field("target", &TPointerPress::Target)
        .field("x", &TPointerPress::X)
        .field("y", &TPointerPress::Y)
        .field("pointer", &TPointerPress::Pointer);
    value_object<TPointerAt>("PointerAt").field("x", &TPointerAt::X).field("y", &TPointerAt::Y);
    value_object<TBoxText>("BoxText").field("box", &TBoxText::Box).field("text", &TBoxText::Text);
    value_object<TBoxSelection>("BoxSelection")
        .field("box", &TBoxSelection::Box)
        .field("before", &TBoxSelection::Before)
        .field("after", &TBoxSelection::After);
    value_object<TEventAnswer>("EventAnswer").field("prevent", &TEventAnswer::Prevent);
    value_object<TPointerAnswer>("PointerAnswer").field("drags", &TPointerAnswer::Drags);
    value_object<TBoxAnswer>("BoxAnswer").field("text", &TBoxAnswer::Text);
    function("Start", &Start);
    function("UseLms", &UseLms);
    // clang-format off
    function("KeyDown", optional_override([](const TKeyPress& key) { return Application().KeyDown(key); }));
    function("AltUp", optional_override([] { Application().AltUp(); }));
    function("BeforeInput", optional_override([](const TBoxText& typed) { return Application().BeforeInput(typed); }));
    function("Input", optional_override([](const TBoxText& edited) { return Application().Input(edited); }));
    function("CompositionStart", optional_override([](const TBoxSelection& at) { Application().CompositionStart(at); }));
    function("CompositionEnd", optional_override([](const TBoxText& composed) { Application().CompositionEnd(composed); }));
    function("MouseDown", optional_override([](const TPageTarget& target) { return Application().MouseDown(target); }));
    function("PointerDown", optional_override([](const TPointerPress& press) { return Application().PointerDown(press); }));
    function("PointerMove", optional_override([](const TPointerAt& at) { Application().PointerMove(at); }));
    function("PointerUp", optional_override([] { Application().PointerUp(); }));
    function("Click", optional_override([](const TPageTarget& target) { Application().Click(target); }));
    function("FocusIn", optional_override([](const TPageTarget& target) { Application().FocusIn(target); }));
    function("BoxClosed", optional_override([] { Application().BoxClosed(); }));
    function("FocusLost", optional_override([] { Application().FocusLost(); }));
    function("Resized", optional_override([] { Application().Resized(); }));
    function("PageHidden", optional_override([] { Application().PageHidden(); }));
    // clang-format on
    function("TestingSetExercise", &SetExercise);
    function("TestingModel", &Model);
}
