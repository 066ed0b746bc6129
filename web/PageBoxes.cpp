#include "PageBoxes.h"

using Page::val;

namespace {

constexpr std::string_view MessageBoxId = "MessageBox";
constexpr std::string_view ErrorBoxId = "ErrorBox";

void WriteBox(TMarkup& markup, std::string_view id, bool error) {
    const std::string caption = std::string(id) + "-caption";
    const std::string text = std::string(id) + "-text";
    // Orca, in Chromium, speaks nothing of a native dialog that opens, named or not; an alert dialog
    // it reads out with its name and its description.
    markup
        .Open("dialog", {{"id", id},
                         {"class", "messagebox"},
                         {"role", "alertdialog"},
                         {"aria-labelledby", caption},
                         {"aria-describedby", text}})
        .Element("div", {{"id", caption}, {"class", "caption"}})
        .Open("div", {{"class", "content"}});
    if (error)
        markup.Element("span", {{"class", "erroricon"}, {"aria-hidden", "true"}}, "\u2716");
    markup.Element("div", {{"id", text}, {"class", "text"}})
        .Close("div")
        .Element("button", {{"class", "ok"}, {"aria-describedby", text}}, "OK")
        .Close("dialog");
}

} // namespace

void TPageBoxes::WriteMarkup(TMarkup& markup) {
    WriteBox(markup, MessageBoxId, false);
    WriteBox(markup, ErrorBoxId, true);
}

TPageBoxes::TPageBoxes(std::string_view title)
    : message(Page::ById(MessageBoxId)), error(Page::ById(ErrorBoxId)) {
    for (const val& box : {message, error})
        box.call<val>("querySelector", val(".caption")).set("textContent", Page::Text(title));
}

// The text goes in before the dialog opens, so that its description is complete when it is
// announced; the button takes the focus last, since nothing in a closed dialog can hold it.
void TPageBoxes::Open(const val& box, const std::string& text) {
    box.call<val>("querySelector", val(".text")).set("textContent", Page::Text(text));
    box.call<void>("showModal");
    box.call<val>("querySelector", val(".ok")).call<void>("focus");
}

void TPageBoxes::ShowMessage(const std::string& text) {
    Open(message, text);
}

void TPageBoxes::ShowError(const std::string& text) {
    Open(error, text);
}

// A screen reader that reads the box in its own browse mode may move its reading point onto the box's
// caption, and the browser then takes the focus off "OK" to the document: Return would answer
// nothing. Orca 48 does so in Chromium as the box reaches the top layer.
void TPageBoxes::FocusLost() {
    for (const val& box : {message, error})
        if (box["open"].as<bool>())
            box.call<val>("querySelector", val(".ok")).call<void>("focus");
}

// Both can be open at once, an error over a message, so closing one does not yet count as
// dismissal.
bool TPageBoxes::IsOpen() const {
    return message["open"].as<bool>() || error["open"].as<bool>();
}

// The close events this causes are ignored when TPageApplication::Close is the caller, because it
// sets its ended flag first.
void TPageBoxes::CloseAll() {
    for (const val& box : {message, error})
        if (box["open"].as<bool>())
            box.call<void>("close");
}

bool TPageBoxes::Click(const TPageTarget& target) {
    if (target.Part != "ok")
        return false;
    if (target.Window == MessageBoxId)
        message.call<void>("close");
    else if (target.Window == ErrorBoxId)
        error.call<void>("close");
    return true;
}
