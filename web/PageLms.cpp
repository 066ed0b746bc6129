#include "PageLms.h"

using Page::val;

std::string TPageLms::Initialize() {
    return Page::String(lms.call<val>("Initialize"));
}

std::string TPageLms::GetValue(const std::string& element) {
    return Page::String(lms.call<val>("GetValue", Page::Text(element)));
}

std::string TPageLms::SetValue(const std::string& element, const std::string& value) {
    return Page::String(lms.call<val>("SetValue", Page::Text(element), Page::Text(value)));
}

std::string TPageLms::Commit() {
    return Page::String(lms.call<val>("Commit"));
}

std::string TPageLms::Finish() {
    return Page::String(lms.call<val>("Finish"));
}

std::string TPageLms::GetLastError() {
    return Page::String(lms.call<val>("GetLastError"));
}
