#include "PageEnd.h"

#include "Page.h"

void PageEnd::WriteMarkup(TMarkup& markup) {
    markup.Open("div", {{"id", "ended"}, {"role", "status"}});
    markup.Open("div", {{"id", "endedpanel"}, {"class", "ended"}, {"hidden", ""}});
    markup.Element("h2", {}, "Тренажер закрито.");
    markup.Element("p", {{"id", "saved"}, {"hidden", ""}}, "Результати збережено.");
    markup.Element("button", {{"type", "button"}, {"id", "restart"}}, "Почати знову");
    markup.Close("div");
    markup.Close("div");
}

void PageEnd::Show(bool saved) {
    Page::SetHidden(Page::ById("saved"), !saved);
    Page::SetHidden(Page::ById("endedpanel"), false);
    Page::ById("restart").call<void>("focus");
}
