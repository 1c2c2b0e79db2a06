// The current time and the parsing of a date-time text, both as Unix time
// (seconds since 1970-01-01 00:00:00 UTC) in 64 bits.
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "engine/builtins/builtins.h"

namespace {

int64_t floor_div(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days from 1970-01-01 to the first of the given month of the proleptic
// Gregorian calendar; month 1..12, any year. Counted from March so that the
// leap day ends the counting year.
int64_t days_from_civil(int64_t year, int64_t month) {
    year -= month <= 2;
    const int64_t era = floor_div(year, 400);
    const int64_t year_of_era = year - era * 400;                  // 0 .. 399
    const int64_t month_from_march = (month + 9) % 12;             // March = 0
    const int64_t day_of_year = (153 * month_from_march + 2) / 5;  // of the 1st
    const int64_t day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

}  // namespace

// Seconds now, in 64 bits (a 32-bit count would fail in 2038), plus n hours
// with 64-bit wrapping.
int64_t builtin_now(int64_t hours) {
    const auto seconds = static_cast<uint64_t>(static_cast<int64_t>(std::time(nullptr)));
    return static_cast<int64_t>(seconds + static_cast<uint64_t>(hours) * 3600u);
}

// "year.month.day hour:minute:second" as UTC. Missing trailing fields are 0;
// out-of-range fields carry over as a calendar normalisation does (month 0 is
// December of the year before, day 0 the last day of the month before).
// Null text, or text of which not even the year reads, gives 0.
int64_t builtin_datatime(const char* text) {
    if (text == nullptr) return 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    const int fields =
        std::sscanf(text, "%4d.%2d.%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    if (fields <= 0) return 0;  // none read, or the empty text
    const int64_t months = int64_t{year} * 12 + (month - 1);
    const int64_t days =
        days_from_civil(floor_div(months, 12), months - floor_div(months, 12) * 12 + 1) + (day - 1);
    return days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}
