// Time spans in seconds and angles in radians, split into their parts.
#include <cstdint>
#include <limits>

#include "formats/sfmts.h"
#include "text_of.h"

namespace {

struct SpanCase {
    int64_t seconds;
    const char* text;
};

TEST(TimeSpanText, PartsFromFirstToLastNonZero) {
    const int64_t k6000Years = 189345600000;
    const SpanCase cases[] = {
        {0, "0s"},  // the only text without a trailing space
        {1, "1:s "},
        {59, "59:s "},
        {60, "1:m "},
        {61, "1:m 1:s "},
        {3600, "1:h "},
        {3661, "1:h 1:m 1:s "},
        {86400, "1:d "},
        {86460, "1:d 0:h 1:m "},  // zero parts between non-zero ones are written
        {90061, "1:d 1:h 1:m 1:s "},
        {31557600, "1:y "},  // 365.25 days
        {31557601, "1:y 0:d 0:h 0:m 1:s "},
        {k6000Years, "1:c "},
        {k6000Years + 1, "1:c 0:y 0:d 0:h 0:m 1:s "},
        // Read unsigned: -1 is 2^64 - 1, 2^63 stays positive.
        {-1, "97423674:c 2090:y 228:d 19:h 0:m 15:s "},
        {std::numeric_limits<int64_t>::min(), "48711837:c 1045:y 114:d 9:h 30:m 8:s "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf([&](char* b, size_t n) { return TimeSpanText(b, n, c.seconds); }), c.text)
            << c.seconds;
    }
}

struct AngleCase {
    long double radians;
    const char* text;
};

constexpr double kDegree = 0.017453292519943295;   // the doubles nearest pi/180 ...
constexpr double kMinute = 0.0002908882086657216;  // ... pi/10800
constexpr double kSecond = 4.84813681109536e-06;   // ... and pi/648000

TEST(DegreesText, TruncatedPartsFromFirstToLastNonZero) {
    const AngleCase cases[] = {
        {0.0, "0\""},
        {4e-6, "0\""},  // below one second of arc
        {kSecond, "1\""},
        {kMinute, "1'"},
        {kDegree, "1`"},
        {kDegree + 5.0L * kSecond, "1`0'5\""},  // the zero minutes between are written
        {0.5, "28`38'52\""},                    // 28 deg 38' 52.4": truncated
        {-0.5, "-28`-38'-52\""},                // the remainder keeps the sign
        {-1e-5, "-2\""},
        {1.0, "57`17'44\""},
        // The double pi lies below pi: truncation leaves it a second short.
        {3.141592653589793, "179`59'59\""},
        {6.283185307179586, "359`59'59\""},
        // Degrees beyond 32 bits and non-finite quotients show the x87 conversion's
        // value; minutes and seconds still come from the double remainder.
        {1e10, "-2147483648`49'23\""},
        {std::numeric_limits<long double>::infinity(), "-2147483648`-2147483648'-2147483648\""},
        {std::numeric_limits<long double>::quiet_NaN(), "-2147483648`-2147483648'-2147483648\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf([&](char* b, size_t n) { return DegreesText(b, n, c.radians); }), c.text)
            << static_cast<double>(c.radians);
    }
}

}  // namespace
