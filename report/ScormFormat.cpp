#include "ScormFormat.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string HoursMinutesSeconds(long long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string CmiTime(std::chrono::seconds sinceMidnight) {
    const long long day = 24 * 3600;
    return HoursMinutesSeconds((sinceMidnight.count() % day + day) % day);
}

std::string CmiTimespan(std::chrono::milliseconds span) {
    const long long longest = 9999LL * 3600 + 59 * 60 + 59;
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
