#include "FakeTrainerView.h"

namespace {

std::string NameOf(TElement element) {
    return std::string(Info(element).Name);
}

} // namespace

TFakeTrainerView::TFakeTrainerView() {
    for (const TElementInfo& info : Elements())
        Mutable(info.Element) = {std::string(info.StartText), info.VisibleAtStart};
}

std::vector<std::string> TFakeTrainerView::Unlike(const TTrainerScreen& screen) const {
    std::vector<std::string> names;
    for (const TElementInfo& info : Elements())
        if (Control(info.Element).Text != screen.Text(info.Element) ||
            Control(info.Element).Visible != screen.IsVisible(info.Element))
            names.push_back(NameOf(info.Element));
    return names;
}

void TFakeTrainerView::SetText(TElement element, const std::string& text) {
    if (closed)
        problems.push_back(NameOf(element) + " written after the end");
    Mutable(element).Text = text;
    writes.push_back(NameOf(element) + " = " + text);
}

void TFakeTrainerView::SetVisible(TElement element, bool visible) {
    if (closed)
        problems.push_back(NameOf(element) + " shown or hidden after the end");
    // A toolkit passes the focus of a hidden control on to the next one.
    if (!visible && focused == element)
        problems.push_back(NameOf(element) + " hidden while it had the focus");
    Mutable(element).Visible = visible;
    writes.push_back(NameOf(element) + (visible ? " shown" : " hidden"));
}

void TFakeTrainerView::FocusControl(TElement element, bool selectText) {
    if (!Control(element).Visible)
        problems.push_back(NameOf(element) + " focused while hidden");
    MoveFocus(element, selectText && Info(element).Kind == TElementKind::EntryBox);
}

void TFakeTrainerView::FocusWindow() {
    MoveFocus(std::nullopt, false);
}

void TFakeTrainerView::MoveFocus(std::optional<TElement> to, bool selectText) {
    const bool moved = to != focused;
    if (moved)
        focusMoves.push_back(to ? NameOf(*to) : "the window");
    focused = to;
    selected = selectText || (selected && !moved);
    if (moved && presenter)
        presenter->NoteFocus(to);
}

void TFakeTrainerView::Open(std::string box) {
    if (!openBox.empty())
        problems.push_back("a box shown over " + openBox);
    openBox = box;
    requests.push_back(std::move(box));
}

void TFakeTrainerView::ShowMessage(const std::string& text) {
    Open("message: " + text);
}

void TFakeTrainerView::ShowError(const std::string& text) {
    Open("error: " + text);
}

void TFakeTrainerView::ShowSecondary(Design::TSecondary window) {
    requests.push_back("show " + std::string(Design::WindowDesign(window).Name));
}

void TFakeTrainerView::HideSecondary(Design::TSecondary window) {
    requests.push_back("hide " + std::string(Design::WindowDesign(window).Name));
}

void TFakeTrainerView::ShowMainWindow() {
    requests.push_back("show Form1");
}

void TFakeTrainerView::Close() {
    requests.push_back("close");
    closed = true;
}

void TFakeTrainerView::Type(TElement box, const std::string& text) {
    MoveFocus(box, false);
    Mutable(box).Text = text;
    presenter->BoxEdited(box, text);
}

void TFakeTrainerView::Press(TElement button) {
    MoveFocus(button, false);
    presenter->StepClick(button);
}

void TFakeTrainerView::DismissBox() {
    if (openBox.empty())
        return;
    openBox.clear();
    presenter->BoxDismissed();
}

void TFakeTrainerView::Do(const TPupilMove& move) {
    switch (move.Kind) {
    case TPupilMove::TKind::Type:
    case TPupilMove::TKind::Paste: Type(move.Element, std::string(move.Text)); break;
    case TPupilMove::TKind::Press: Press(move.Element); break;
    case TPupilMove::TKind::DismissBox: DismissBox(); break;
    case TPupilMove::TKind::Yes: presenter->YesClick(); break;
    case TPupilMove::TKind::AltTwice:
        presenter->MenuOpened();
        presenter->MenuLeft();
        break;
    }
}
