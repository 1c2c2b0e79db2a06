// now and datatime.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

#include "engine/builtins/builtins.h"

TEST(Time, DatatimeReadsFieldsAsUtc) {
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"1970.01.01 00:00:00", 0},
        {"2000.1.1 0:0:0", 946684800},
        {"  2000.1.1", 946684800},
        {"2000.1.1 12", 946728000},
        {"2000.1.1T12:00", 946684800},  // the scan stops at T
        {"2023", 1669766400},           // month 0, day 0: 30 November 2022
        {"1999.12", 943920000},         // day 0: 30 November 1999
        {"2024.2.29 12:30:15", 1709209815},
        {"2024.3.0", 1709164800},    // 29 February 2024
        {"2023.13.1", 1704067200},   // month 13: January 2024
        {"2020.-1.10", 1573344000},  // month -1: October 2019
        {"2023.6.15 25:61:61", 1686880921},
        {"2100.3.1", 4107542400},
        // Outside the signed 32-bit count the wider result comes back.
        {"2038.01.19 03:14:08", 2147483648},
        {"1901.12.13 20:45:52", -2147483648LL},
        {"1900.1.1", -2208988800LL},
        {"9999.12.31 23:59:59", 253402300799},
        {"0.1.1", -62167219200LL},
        // Nothing readable: 0.
        {"", 0},
        {"x", 0},
        {".1.1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(builtin_datatime(c.text), c.expected) << c.text;
    EXPECT_EQ(builtin_datatime(nullptr), 0);  // the argument was not a text
}

// Random fields, normalised or not, against the C library's UTC conversion.
TEST(Time, DatatimeMatchesTimegm) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> year(-999, 9999), month(-9, 40), day(-9, 99), clock(-9, 99);
    for (int i = 0; i < 5000; ++i) {
        const int y = year(random), mo = month(random), d = day(random);
        const int h = clock(random), mi = clock(random), s = clock(random);
        char text[64];
        std::snprintf(text, sizeof text, "%d.%d.%d %d:%d:%d", y, mo, d, h, mi, s);
        std::tm fields{};
        fields.tm_year = y - 1900;
        fields.tm_mon = mo - 1;
        fields.tm_mday = d;
        fields.tm_hour = h;
        fields.tm_min = mi;
        fields.tm_sec = s;
        ASSERT_EQ(builtin_datatime(text), static_cast<int64_t>(timegm(&fields))) << text;
    }
}

TEST(Time, NowCountsSecondsAndShiftsByHours) {
    const int64_t before = std::time(nullptr);
    const int64_t current = builtin_now(0);
    const int64_t hour_ago = builtin_now(-1);
    const int64_t after = std::time(nullptr);
    EXPECT_GE(current, before);
    EXPECT_LE(current, after);
    EXPECT_GE(hour_ago, before - 3600);
    EXPECT_LE(hour_ago, after - 3600);
    if (before == after) {
        EXPECT_EQ(current - hour_ago, 3600);
    }
    // Past 2038 the count does not wrap: 10^5 hours on is 2^31 seconds and more.
    const int64_t later = builtin_now(100000);
    EXPECT_GE(later, before + 360000000);
    // Extreme shifts wrap in 64 bits instead of overflowing.
    const uint64_t base = static_cast<uint64_t>(builtin_now(0));
    const int64_t wrapped = builtin_now(INT64_MAX);
    const int64_t low = static_cast<int64_t>(base + static_cast<uint64_t>(INT64_MAX) * 3600u);
    EXPECT_TRUE(wrapped == low || wrapped == static_cast<int64_t>(static_cast<uint64_t>(low) + 1))
        << wrapped;
}
