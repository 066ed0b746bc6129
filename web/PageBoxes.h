#pragma once

#include "Markup.h"
#include "Page.h"
#include "PageContract.h"

#include <string>

// The message box and the error box: a modal dialog titled with the application's title, the text,
// and one "OK" button; Enter and Escape dismiss it. The error box shows the core's ErrorBoxText of
// the failure, with the error icon.
class TPageBoxes {
public:
    static void WriteMarkup(TMarkup& markup);

    // The boxes the page holds, titled with the application's title.
    explicit TPageBoxes(std::string_view title);

    void ShowMessage(const std::string& text);
    void ShowError(const std::string& text);
    bool IsOpen() const;
    void CloseAll();
    // "OK" was clicked: the box it belongs to closes. Answers whether it was one.
    bool Click(const TPageTarget& target);
    // The focus went to nothing: an open box takes it back on its "OK", which it keeps while it is
    // open, as a desktop's message box does.
    void FocusLost();

private:
    static void Open(const Page::val& box, const std::string& text);

    Page::val message;
    Page::val error;
};
