#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

// A failure abandons the running step check; the window reports its text in an error box.
// The texts are those of the runtime the program's users know, so they stay English.
class TFailure : public std::exception {
public:
    explicit TFailure(std::string text) : text(std::move(text)) {}
    // The whole text, even where a pasted box text brought a null character into it.
    const std::string& Text() const { return text; }
    const char* what() const noexcept override { return text.c_str(); }

private:
    std::string text;
};

inline constexpr std::string_view DivisionByZeroText = "Division by zero";
inline constexpr std::string_view IntegerOverflowText = "Integer overflow";
inline constexpr std::string_view HiddenFocusText = "Cannot focus a disabled or invisible window";

// "'<text>' is not a valid integer value", the text of the entry box that could not be read.
std::string NotAnIntegerText(std::string_view text);

// The failure's text as the error box shows it: a full stop is added when the last character sorts
// after ".", so after any letter or digit. In UTF-8 the last byte of any other character sorts after
// it too, as that character does.
inline std::string ErrorBoxText(std::string failureText) {
    if (!failureText.empty() && static_cast<unsigned char>(failureText.back()) > '.')
        failureText.push_back('.');
    return failureText;
}
