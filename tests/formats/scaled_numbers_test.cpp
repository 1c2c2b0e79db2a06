// Metric suffixes, exponents in steps of three, sizes in steps of 1024.
//
// Inputs written as plain (double) literals are the doubles widened, as the
// scanner's strtod hands them to the engine; L literals are extended values.
// Expected texts follow the scaling rules with glibc's "%.4Lg" / "%.2Le"; where the
// last bits matter the scaled mantissa is noted (computed separately in extended).
#include <cfloat>
#include <cstring>
#include <limits>

#include "formats/sfmts.h"
#include "text_of.h"

namespace {

struct NumberCase {
    long double x;
    const char* text;
};

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

long double FromBits(uint64_t mantissa, uint16_t sign_exponent) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    std::memcpy(bytes + 8, &sign_exponent, 2);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

TEST(IsNotFinite, ExponentAllOnesWithNonZeroMantissa) {
    EXPECT_TRUE(IsNotFinite(kInf));
    EXPECT_TRUE(IsNotFinite(-kInf));
    EXPECT_TRUE(IsNotFinite(kNaN));
    EXPECT_TRUE(IsNotFinite(-kNaN));
    EXPECT_FALSE(IsNotFinite(0.0L));
    EXPECT_FALSE(IsNotFinite(-0.0L));
    EXPECT_FALSE(IsNotFinite(LDBL_MAX));
    EXPECT_FALSE(IsNotFinite(-LDBL_MAX));
    EXPECT_FALSE(IsNotFinite(std::numeric_limits<long double>::denorm_min()));
    // Raw patterns: a NaN without the integer bit counts, an all-zero mantissa does not.
    EXPECT_TRUE(IsNotFinite(FromBits(0x0000000000000001, 0x7FFF)));
    EXPECT_TRUE(IsNotFinite(FromBits(0x8000000000000000, 0xFFFF)));
    EXPECT_FALSE(IsNotFinite(FromBits(0x0000000000000000, 0x7FFF)));
    EXPECT_FALSE(IsNotFinite(FromBits(0xFFFFFFFFFFFFFFFF, 0x7FFE)));
}

std::string Engineering(long double x) {
    return TextOf([&](char* b, size_t n) { return EngineeringText(b, n, x); });
}
std::string Exponent(long double x) {
    return TextOf([&](char* b, size_t n) { return ExponentText(b, n, x); });
}
std::string ComputingSize(long double x) {
    return TextOf([&](char* b, size_t n) { return ComputingSizeText(b, n, x); });
}

TEST(EngineeringText, SuffixesAndRounding) {
    const NumberCase cases[] = {
        {0.0, "0"},
        {-0.0L, "-0"},
        {5.0, "5"},
        {1.0, "1"},
        {999.4, "999.4"},
        {999.949, "999.9"},
        // No suffix below 1000, but four digits round up: the suffix is chosen first.
        {999.95, "1000"},
        {999.96, "1000"},
        {999960.0, "1000k"},
        // Exact powers of 1000 come out as 1 (the double 0.001 lies above a thousandth).
        {1000.0, "1k"},
        {1e6, "1M"},
        {1e9, "1G"},
        {1e12, "1T"},
        {1e15, "1P"},
        {1e18, "1E"},
        {1e21, "1Z"},
        {1e24, "1Y"},
        {1234.0, "1.234k"},
        {12345.0, "12.35k"},  // 12.345000000000000257 after scaling
        {4.7e3, "4.7k"},
        {-1500.0, "-1.5k"},
        {999e24, "999Y"},
        {999.9e24, "999.9Y"},
        // Past Y: the exponent form of x itself.
        {1e27, "1.00e+27"},
        {2e30, "2.00e+30"},
        {-LDBL_MAX, "-1.19e+4932"},
        // Scaling up multiplies by 1000 exactly; a double just below a power of
        // 1000 stays below it.
        {0.999, "999m"},
        {-0.5, "-500m"},
        {0.001, "1m"},
        {0.001L, "1000u"},  // the extended 0.001 lies below a thousandth
        {0.000012, "12u"},
        {1e-6, "1000n"},  // the double 1e-6 is 9.99999999999999955e-7
        {1e-9, "1n"},
        {1e-12, "1000f"},
        {1e-15, "1f"},
        {1e-18, "1a"},
        {1e-21, "1000y"},
        {999.95e-24, "1000y"},
        {1.001e-24, "1.001y"},
        // Below y: the double 1e-24 lies below 10^-24, so it falls past the letters.
        {1e-24, "1.00e-24"},
        {1e-25, "1.00e-25"},
        {-1e-30, "-1.00e-30"},
        {std::numeric_limits<long double>::denorm_min(), "3.65e-4951"},
        // The library's own texts.
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
        {-kNaN, "-nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Engineering(c.x), c.text) << static_cast<double>(c.x);
}

TEST(ExponentText, StepsOfThreeWithoutBound) {
    const NumberCase cases[] = {
        {0.0, "0"},
        {1.5, "1.5"},
        {999.0, "999"},
        {999.96, "1000"},  // exponent 0: plain "%.4Lg" of x
        {1000.0, "1e3"},
        {1e6, "1e6"},
        {999960.0, "1000e3"},
        {12345.0, "12.35e3"},
        {1e18, "1e18"},
        {1e300, "1e300"},
        {0.001, "1e-3"},
        {0.001L, "1000e-6"},
        {0.00012, "120e-6"},
        {-2e-10, "-200e-12"},
        {1e-300, "1e-300"},
        // The whole extended range, far beyond the metric letters.
        {LDBL_MAX, "1.19e4932"},
        {-LDBL_MAX, "-1.19e4932"},
        {1e4000L, "10e3999"},  // 10.0000000000002775 after 1333 scalings
        {std::numeric_limits<long double>::denorm_min(), "364.5e-4953"},
        {kInf, "inf"},
        {-kNaN, "-nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Exponent(c.x), c.text) << static_cast<double>(c.x);
}

TEST(ComputingSizeText, StepsOf1024) {
    const NumberCase cases[] = {
        {0.0, "0"},
        {0.5, "0.5"},
        {1023.0, "1023"},
        {1023.9, "1024"},  // below 1024: no letter, four digits round up
        {1024.0, "1KB"},
        {1536.0, "1.5KB"},
        {-2048.0, "-2KB"},
        {1048575.9, "1024KB"},
        {1048576.0, "1MB"},
        {1073741824.0, "1GB"},
        {1099511627776.0, "1TB"},
        {1125899906842624.0, "1PB"},
        {1152921504606846976.0, "1EB"},
        {1180591620717411303424.0L, "1ZB"},
        {1208925819614629174706176.0L, "1YB"},
        // 1024^9 and beyond: x itself.
        {1237940039285380274899124224.0L, "1.238e+27"},
        {5e30, "5e+30"},
        {LDBL_MAX, "1.19e+4932"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(ComputingSize(c.x), c.text) << static_cast<double>(c.x);
}

}  // namespace
