// The fraction, inch and Unix time texts. Expected texts from derive_expected.c.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "apps/tovak/fraction_texts.h"
#include "apps/tovak/unix_time_text.h"

namespace {

const long double kInfinity = std::numeric_limits<long double>::infinity();

// The text is the whole part followed by a fraction that repeats the sign, so -2.5 reads as -2
// minus 1/2. A zero whole part is dropped. For pi, 1/7 misses the rest by about 0.00126, while
// 9/64 misses it by about 0.00097 and is accepted. A rest that rounds up is not carried into the
// whole part: 0.9999 gives 1/1.
TEST(FractionLineText, WholePartAndFirstFractionWithinAThousandth) {
    struct Case {
        long double x;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {2.5, "2+1/2"},
        {-2.5, "-2-1/2"},
        {0.75, "3/4"},
        {-0.75, "-3/4"},
        {3.141592653589793, "3+9/64"},
        {-0.001, "-1/1000"},
        {0.9999, "1/1"},
        // No fraction, no line: integral values, rests below the tolerance, huge
        // values and infinities.
        {3, std::nullopt},
        {0, std::nullopt},
        {0.0005, std::nullopt},
        {3.0004, std::nullopt},
        {1e300, std::nullopt},
        {kInfinity, std::nullopt},
        {-kInfinity, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(c.x));
        EXPECT_EQ(tovak::FractionLineText(c.x), c.expected);
    }
}

// Metres are divided by 0.0254 before the fraction is sought: 0.0381 gives 1.5 inches, so 1+1/2.
// Unlike the fraction line, this one has a text even when no fraction is found. For 0.00001 m,
// about 0.0004 inch, the rest is below a thousandth and the result is 0.
TEST(InchLineText, MetresAsInchesWithTheSignOfTheMetres) {
    struct Case {
        double metres;
        const char* expected;
    };
    const Case cases[] = {
        {0.0254, "1"},
        {0.0381, "1+1/2"},
        {-0.0381, "-1-1/2"},
        {0.0127, "1/2"},
        {-0.0127, "-1/2"},
        {0.0003, "1/85"},
        {1, "39+10/27"},
        // Whole inches carry no sign.
        {0.0508, "2"},
        {-0.0508, "2"},
        {-2.54, "100"},
        // Below one inch without a fraction: 0, not a signed 0/0.
        {0, "0"},
        {0.00001, "0"},
        {-0.00001, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "metres = " << c.metres);
        EXPECT_EQ(tovak::InchLineText(c.metres), c.expected);
    }
}

std::string UnixTime(int64_t v) {
    char buffer[96];
    // The filler gives the bytes a known value that is not zero, so the terminator strlen finds
    // has to come from the call. The returned count leaves that terminator out.
    std::memset(buffer, 'X', sizeof buffer);
    const int count = tovak::UnixTimeText(buffer, sizeof buffer, v);
    EXPECT_EQ(count, static_cast<int>(std::strlen(buffer)));
    return buffer;
}

// Only the low 32 bits count, read as unsigned: -1 becomes 4294967295 seconds, which falls in
// 2106, and 2^32 + 86400 gives the same day as 86400.
TEST(UnixTimeText, LowThirtyTwoBitsAsSecondsSince1970) {
    struct Case {
        int64_t v;
        const char* expected;
    };
    const Case cases[] = {
        {0, "Thu, Jan 01 00:00:00 1970"},
        {86400, "Fri, Jan 02 00:00:00 1970"},
        {951782400, "Tue, Feb 29 00:00:00 2000"},
        {1700000000, "Tue, Nov 14 22:13:20 2023"},
        {2147483648LL, "Tue, Jan 19 03:14:08 2038"},           // past the signed 32-bit range
        {-1, "Sun, Feb 07 06:28:15 2106"},                     // read without sign
        {0x100000000LL + 86400, "Fri, Jan 02 00:00:00 1970"},  // high bits dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v = " << c.v);
        EXPECT_EQ(UnixTime(c.v), c.expected);
    }
}

TEST(UnixTimeText, StaysInsideTheBuffer) {
    char buffer[12];
    std::memset(buffer, 'X', sizeof buffer);
    // A size of 10 leaves room for nine characters and the terminator. The result is the number of
    // characters stored, not the 25 of the full text, so it differs from what snprintf returns
    // when it cuts.
    EXPECT_EQ(tovak::UnixTimeText(buffer, 10, 0), 9);
    EXPECT_STREQ(buffer, "Thu, Jan ");
    // This is the first byte past the size passed in, still inside the array, so an overrun shows
    // up as a lost filler byte.
    EXPECT_EQ(buffer[10], 'X');
    EXPECT_EQ(tovak::UnixTimeText(buffer, 0, 0), 0);
    // The T is left from the previous call; a terminator written despite size 0 would have
    // replaced it.
    EXPECT_EQ(buffer[0], 'T') << "size 0 writes nothing";
}

}  // namespace
