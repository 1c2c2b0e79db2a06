// The variables listing: its line format and the walk order it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "apps/tovak/variables_listing.h"
#include "engine/calculator.h"
#include "printf_line.h"

namespace {

// Names are padded to ten columns but longer ones push the value right. Values keep five
// significant digits, so 123456 turns to exponent form as 1.2346e+05. Zero of either sign and NaN
// yield no line.
TEST(ListingLine, NameInTenColumnsAndFiveDigits) {
    struct Case {
        const char* name;
        long double value;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"x", 5, "x          = 5"},
        {"pi", 3.141592653589793L, "pi         = 3.1416"},
        {"maxu64", -1, "maxu64     = -1"},
        {"tenletters", 0.5L, "tenletters = 0.5"},
        {"averylongname", 1.5L, "averylongname = 1.5"},  // not cut
        {"big", 123456, "big        = 1.2346e+05"},
        {"tiny", 1e-20L, "tiny       = 1e-20"},
        {"zero", 0, std::nullopt},
        {"negzero", -0.0L, std::nullopt},
        {"nan", std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tovak::ListingLine(c.name, c.value), c.expected);
    }
    // Infinity, unlike NaN, is listed, and its spelling is taken from the C library.
    EXPECT_EQ(tovak::ListingLine("inf", std::numeric_limits<long double>::infinity()),
              Printf("%-10s = %-.5Lg", "inf", std::numeric_limits<long double>::infinity()));
}

// The bucket of a name: the PJW hash over its upper-cased bytes, modulo 1013.
uint32_t Bucket(const std::string& name) {
    uint32_t h = 0;
    for (char c : name) {
        // The int8_t cast sign-extends bytes from 0x80 up before they are added. Both aq and ba
        // reach 1121 here (65 * 16 + 81 and 66 * 16 + 65), which is bucket 108.
        h = (h << 4) + static_cast<uint32_t>(static_cast<int8_t>(std::toupper(c)));
        // The top four bits are folded into bits 4 to 7 and then cleared, so h stays below 2^28
        // and the next shift by four loses nothing.
        const uint32_t g = h & 0xF0000000u;
        if (g) h ^= g >> 24;
        h &= ~g;
    }
    return h % 1013;
}

TEST(VariablesListing, NonZeroVariablesInBucketOrderNewestFirst) {
    calculator calc(7);
    // aq and ba share a bucket ('A' * 16 + 'Q' == 'B' * 16 + 'A'); ba is newer.
    calc.evaluate("aq := 1; ba := 2; zz := 0; t := 'text'; w := 2.5");
    const auto lines = tovak::VariablesListing(calc);
    // A line that is absent gives lines.size(), so comparing a position with the size tests for
    // presence.
    auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    ASSERT_LT(at("ba         = 2"), at("aq         = 1"));
    // Needed besides the order check, which would also pass if ba were listed and aq were missing.
    ASSERT_LT(at("aq         = 1"), static_cast<long>(lines.size()));
    EXPECT_LT(at("w          = 2.5"), static_cast<long>(lines.size()));
    EXPECT_LT(at("pi         = 3.1416"), static_cast<long>(lines.size()));
    for (const std::string& line : lines) {
        // rfind with position 0 only tests the start of the line. The blank after the name keeps
        // longer names that begin with the same letters from matching.
        EXPECT_NE(line.rfind("zz ", 0), 0u) << "a zero variable is not listed";
        EXPECT_NE(line.rfind("t ", 0), 0u) << "a text literal's number is 0";
    }
    // Buckets ascend through the listing.
    uint32_t previous = 0;
    for (const std::string& line : lines) {
        // The name ends at the first blank, whether that is padding or the one before the equals
        // sign. Equal neighbours are allowed below because several names can share a bucket, as aq
        // and ba do.
        const uint32_t bucket = Bucket(line.substr(0, line.find(' ')));
        EXPECT_GE(bucket, previous) << line;
        previous = bucket;
    }
}

}  // namespace
