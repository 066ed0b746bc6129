#include "ScormFormat.h"

#include <algorithm>

namespace {

// Two digits at least; written by hand, since the page would carry a whole printf for it.
std::string TwoDigits(long long value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return digits;
}

std::string HoursMinutesSeconds(long long seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string CmiTime(std::chrono::seconds sinceMidnight) {
    const long long day = 24LL * 3600;
    return HoursMinutesSeconds((sinceMidnight.count() % day + day) % day);
}

std::string CmiTimespan(std::chrono::milliseconds span) {
    const long long longest = 9999LL * 3600 + 59LL * 60 + 59;
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return HoursMinutesSeconds(std::clamp(seconds, 0LL, longest));
}

std::string CutToCmiString(std::string text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        units += static_cast<unsigned char>(text[i]) >= 0xF0 ? 2 : 1;
        if (units > CmiStringLength) {
            text.resize(i);
            break;
        }
    }
    return text;
}
