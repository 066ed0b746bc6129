#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// SCORM 1.2's formats, as the session writes them.

// The longest text an LMS keeps in a CMIString255 or a CMIIdentifier.
inline constexpr std::size_t CmiStringLength = 255;

// A time of day as CMITime, "HH:MM:SS".
std::string CmiTime(std::chrono::seconds sinceMidnight);
// A length of time as CMITimespan, "HH:MM:SS" with two to four digits of hours, its seconds cut off,
// at most 9999:59:59.
std::string CmiTimespan(std::chrono::milliseconds span);
// The UTF-8 text cut to CmiStringLength characters, counted as a browser counts them (a character
// outside the Basic Multilingual Plane is two), never inside one.
std::string CutToCmiString(std::string text);
