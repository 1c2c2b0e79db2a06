#include "apps/tovak/unix_time_text.h"

#include <cstdio>
#include <ctime>

namespace tovak {
namespace {

// The C locale's abbreviations, fixed here so that a locale the window's toolkit
// sets for the process cannot change them.
constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

int UnixTimeText(char* buffer, size_t size, int64_t v) {
    if (size == 0) return 0;
    const time_t seconds = static_cast<uint32_t>(v);
    std::tm t{};
    gmtime_r(&seconds, &t);
    int written = std::snprintf(buffer, size, "%s, %s %02d %02d:%02d:%02d %d", kDays[t.tm_wday],
                                kMonths[t.tm_mon], t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                                t.tm_year + 1900);
    return static_cast<size_t>(written) < size ? written : static_cast<int>(size - 1);
}

}  // namespace tovak
