#include "PageBoxes.h"

#include "Failure.h"

using Page::val;

TPageBoxes::TPageBoxes(val body, std::string title) : title(std::move(title)) {
    message = MakeBox(body, "MessageBox", false);
    error = MakeBox(body, "ErrorBox", true);
}

val TPageBoxes::MakeBox(val body, const char* id, bool isError) {
    val box = Page::Make("dialog", body, id, isError ? "messagebox error" : "messagebox");
    Page::Make("div", box, {}, "caption").set("textContent", Page::Text(title));
    val content = Page::Make("div", box, {}, "content");
    if (isError) {
        val icon = Page::Make("span", content, {}, "erroricon");
        Page::Attribute(icon, "aria-hidden", "true");
        icon.set("textContent", Page::Text("\u2716"));
    }
    Page::Make("div", content, {}, "text");
    val ok = Page::Make("button", box, {}, "ok");
    ok.set("textContent", val("OK"));
    return box;
}

void TPageBoxes::Open(val box, const std::string& text) {
    box.call<val>("querySelector", val(".text")).set("textContent", Page::Text(text));
    box.call<void>("showModal");
    box.call<val>("querySelector", val(".ok")).call<void>("focus");
}

void TPageBoxes::ShowMessage(const std::string& text) {
    Open(message, text);
}

void TPageBoxes::ShowError(const std::string& failureText) {
    Open(error, ErrorBoxText(failureText));
}

bool TPageBoxes::IsOpen() const {
    return message["open"].as<bool>() || error["open"].as<bool>();
}

void TPageBoxes::CloseAll() {
    for (val* box : {&message, &error})
        if ((*box)["open"].as<bool>())
            box->call<void>("close");
}

bool TPageBoxes::Click(val target) {
    val ok = Page::Closest(target, ".ok");
    if (ok.isNull())
        return false;
    Page::Closest(ok, "dialog").call<void>("close");
    return true;
}
