#pragma once

#include <string>
#include <string_view>

// A platform's lower-casing of a UTF-8 text by Unicode's case mapping: Qt's QString::toLower on the
// desktop, JavaScript's toLowerCase on the page.
using TLowerCase = std::string (*)(std::string_view utf8);

// The application's title, worked out from the program file's path (UTF-8, folders split by "/"):
// the file's name without anything from its first "." on, its first character kept as it is and the
// rest lower-cased. A name that leaves nothing (".hidden", or a page served as a folder's index) is
// "trainer", the name the package installs the program under: a title bar or a tab is never blank.
std::string ApplicationTitle(std::string_view path, TLowerCase lowerCase);
