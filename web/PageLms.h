#pragma once

#include "LmsApi.h"
#include "Page.h"

// The teacher's LMS as the page's script hands it over (Lms in web/script/trainer-module.d.ts): each
// call made through it, its answer read as text.
class TPageLms final : public TLmsApi {
public:
    explicit TPageLms(Page::val lms) : lms(std::move(lms)) {}

    std::string Initialize() override;
    std::string GetValue(const std::string& element) override;
    std::string SetValue(const std::string& element, const std::string& value) override;
    std::string Commit() override;
    std::string Finish() override;
    std::string GetLastError() override;

private:
    Page::val lms;
};
