#include "Trainer.h"

#include "Arithmetic.h"
#include "Failure.h"

#include <array>
#include <cassert>
#include <exception>
#include <initializer_list>
#include <utility>

using enum TElement;

namespace {

// Gcd is only defined for positive operands, but boxes changed or pasted into after a step has
// passed can hand a check zero or a negative number. Such a step counts as a wrong answer.
bool GcdDefined(std::int32_t a, std::int32_t b) {
    return a > 0 && b > 0;
}

// clang-format off
constexpr std::array Step1Boxes = {Edit1, Edit2, Edit3, Edit4};
constexpr std::array Step2Boxes = {Edit5, Edit6, Edit9, Edit10};
constexpr std::array Step3Boxes = {Edit12, Edit13};
constexpr std::array Step4Boxes = {Edit15};
constexpr std::array Step5Boxes = {Edit19, Edit17, Edit18};
constexpr std::array Step5WholeBoxes = {Edit19};
constexpr std::array Step6Boxes = {Edit20, Edit21, Edit22};

constexpr std::array<TStepInfo, 7> StepTable = {{
    {Button1, 1, Step1Boxes},
    {Button2, 2, Step2Boxes},
    {Button3, 3, Step3Boxes},
    {Button4, 4, Step4Boxes},
    {Button5, 5, Step5Boxes},
    {Button8, 5, Step5WholeBoxes},
    {Button6, 6, Step6Boxes},
}};
// clang-format on

} // namespace

std::span<const TStepInfo> Steps() {
    return StepTable;
}

const TStepInfo* StepOf(TElement button) {
    for (const TStepInfo& step : StepTable)
        if (step.Button == button)
            return &step;
    return nullptr;
}

TTrainer::TTrainer(TDraw drawExercise) : draw(std::move(drawExercise)) {
    SetExercise(draw());
}

void TTrainer::SetExercise(const TExercise& newExercise) {
    exercise = newExercise;
    screen.ShowExercise(exercise);
}

bool TTrainer::FocusFirstEmpty(std::initializer_list<TElement> boxes) {
    for (TElement box : boxes) {
        if (screen.IsEmpty(box)) {
            screen.Focus(box);
            return true;
        }
    }
    return false;
}

TWindowRequest TTrainer::Button1Click() {
    if (FocusFirstEmpty({Edit1, Edit2, Edit3, Edit4}))
        return TWindowRequest::MissingEntryMessage;
    const std::int32_t a1 = Value(Edit1);
    const std::int32_t b1 = Value(Edit2);
    const std::int32_t a2 = Value(Edit3);
    const std::int32_t b2 = Value(Edit4);
    const TExercise& e = exercise;
    const bool correct = b1 == e.Den1 && b2 == e.Den2 && a1 == WrapAdd(WrapMul(e.Den1, e.Whole1), e.Num1) &&
                         a2 == WrapAdd(WrapMul(e.Den2, e.Whole2), e.Num2);
    if (!correct)
        return TWindowRequest::ShowForm2;

    for (TElement shown : {Label12, Label15, Label28, Button2})
        screen.Show(shown);
    screen.Hide(Button1);
    for (TElement shown : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Label13})
        screen.Show(shown);
    screen.Focus(Edit5);
    screen.SetText(Edit7, screen.Text(Edit1));
    screen.SetText(Edit8, screen.Text(Edit3));
    return TWindowRequest::Nothing;
}

TWindowRequest TTrainer::Button2Click() {
    if (FocusFirstEmpty({Edit5, Edit6, Edit9, Edit10}))
        return TWindowRequest::MissingEntryMessage;
    const std::int32_t b1 = Value(Edit2);
    const std::int32_t b2 = Value(Edit4);
    if (!GcdDefined(b1, b2))
        return TWindowRequest::ShowForm3;
    const std::int32_t L = Lcm(b1, b2);
    const std::int32_t f1 = Div(L, b1);
    const std::int32_t f2 = Div(L, b2);
    const bool correct = Value(Edit5) == L && Value(Edit6) == L && Value(Edit9) == f1 && Value(Edit10) == f2;
    if (!correct)
        return TWindowRequest::ShowForm3;

    screen.Hide(Button2);
    for (TElement shown : {Button3, Label16, Edit12, Edit11, Label19, Label17, Label18, Edit13, Edit14})
        screen.Show(shown);
    screen.SetText(Edit11, screen.Text(Edit6));
    screen.SetText(Edit14, screen.Text(Edit6));
    screen.Focus(Edit12);
    return TWindowRequest::Nothing;
}

TWindowRequest TTrainer::Button3Click() {
    if (FocusFirstEmpty({Edit12, Edit13}))
        return TWindowRequest::MissingEntryMessage;
    const std::int32_t x1 = Value(Edit12);
    const std::int32_t a1 = Value(Edit7);
    const std::int32_t k1 = Value(Edit9);
    const std::int32_t x2 = Value(Edit13);
    const std::int32_t a2 = Value(Edit8);
    const std::int32_t k2 = Value(Edit10);
    if (WrapMul(a1, k1) != x1 || WrapMul(a2, k2) != x2)
        return TWindowRequest::Nothing;

    for (TElement shown : {Label20, Label21, Edit15, Edit16, Label22})
        screen.Show(shown);
    screen.SetText(Edit16, screen.Text(Edit14));
    screen.Focus(Edit15);
    screen.Hide(Button3);
    screen.Show(Button4);
    return TWindowRequest::Nothing;
}

TWindowRequest TTrainer::Button4Click() {
    if (FocusFirstEmpty({Edit15}))
        return TWindowRequest::MissingEntryMessage;
    const std::int32_t s = Value(Edit15);
    const std::int32_t L = Value(Edit16);
    const std::int32_t r = Mod(s, L);
    const std::int32_t second = Value(Edit13);
    const std::int32_t first = Value(Edit12);
    const bool sumRight = WrapAdd(second, first) == s;
    if (!sumRight)
        return TWindowRequest::Nothing;

    if (r == 0) {
        screen.Show(Edit19);
        screen.Show(Label23);
        screen.Show(Button8);
        screen.Hide(Button4);
        screen.Hide(Edit17);
        screen.Show(Label29);
        screen.Hide(Edit18);
    } else {
        for (TElement shown : {Label25, Label26, Label23, Edit17, Edit18, Edit19})
            screen.Show(shown);
        screen.Hide(Button4);
        screen.Show(Button5);
    }
    return TWindowRequest::Nothing;
}

TWindowRequest TTrainer::Button5Click() {
    if (FocusFirstEmpty({Edit17, Edit18, Edit19}))
        return TWindowRequest::MissingEntryMessage;
    const std::int32_t sum = Value(Edit15);
    const std::int32_t denominator = Value(Edit16);
    const std::int32_t whole = Div(sum, denominator);
    const std::int32_t remainder = Mod(sum, denominator);
    const std::int32_t enteredWhole = Value(Edit19);
    if (!GcdDefined(remainder, denominator))
        return TWindowRequest::Nothing;
    const std::int32_t common = Gcd(remainder, denominator);
    const std::int32_t enteredNumerator = Value(Edit17);
    const std::int32_t enteredDenominator = Value(Edit18);

    if (enteredWhole == whole && enteredNumerator == remainder && enteredDenominator == denominator &&
        common == 1) {
        screen.Hide(Button5);
        return TWindowRequest::ShowForm4;
    }
    // Any whole part and numerator go on to the reduction: step 6 reduces what was entered.
    if (enteredDenominator == denominator && common != 1) {
        for (TElement shown : {Label27, Edit20, Edit21, Edit22, Button6})
            screen.Show(shown);
        screen.Hide(Button5);
        screen.Show(Label24);
        screen.Focus(Edit20);
    }
    return TWindowRequest::Nothing;
}

TWindowRequest TTrainer::Button8Click() {
    const std::int32_t s = Value(Edit15);
    const std::int32_t L = Value(Edit16);
    const std::int32_t q = Div(s, L);
    if (Value(Edit19) != q)
        return TWindowRequest::Nothing;
    screen.Hide(Button8);
    return TWindowRequest::ShowForm4;
}

TWindowRequest TTrainer::Button6Click() {
    const std::int32_t w = Value(Edit19);
    const std::int32_t n = Value(Edit17);
    const std::int32_t m = Value(Edit18);
    if (!GcdDefined(n, m))
        return TWindowRequest::Nothing;
    const std::int32_t g = Gcd(n, m);
    const std::int32_t rn = Div(n, g);
    const std::int32_t rd = Div(m, g);
    if (Value(Edit20) != w || Value(Edit21) != rn || Value(Edit22) != rd)
        return TWindowRequest::Nothing;
    screen.Hide(Button6);
    return TWindowRequest::ShowForm4;
}

TWindowRequest TTrainer::Click(TElement button) {
    switch (button) {
    case Button1: return Button1Click();
    case Button2: return Button2Click();
    case Button3: return Button3Click();
    case Button4: return Button4Click();
    case Button5: return Button5Click();
    case Button6: return Button6Click();
    case Button8: return Button8Click();
    default: break;
    }
    assert(!"not a step button");
    return TWindowRequest::Nothing;
}

TCheckOutcome TTrainer::CheckCaught(TElement button) {
    try {
        return {Click(button), std::nullopt};
    } catch (const TFailure& failure) {
        return {TWindowRequest::Nothing, failure.Text()};
    } catch (const std::exception& failure) { // such as running out of memory on a huge paste
        return {TWindowRequest::Nothing, failure.what()};
    }
}

void TTrainer::NewExercise() {
    screen.ResetScreen();
    SetExercise(draw());
}
