#pragma once

#include <string>
#include <string_view>

// UTF-8 text and code points, for what crosses between the page's strings and the core.

// The code points of a UTF-8 text; a byte that begins no valid sequence is U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

// The name of a page's file from its address's path: the part after the last "/", its %-escapes
// decoded, as UTF-8. A name that is not UTF-8 (one unpacked from a zip made on Windows) is read byte
// by byte where decoding fails, each such byte as a character of the Windows-1251 code page, the
// Cyrillic one of the desktop the program comes from.
std::string FileNameOfPath(std::string_view path);
