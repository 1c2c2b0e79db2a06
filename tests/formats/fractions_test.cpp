// The fraction search and whole-plus-fraction texts.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "formats/sfmts.h"
#include "text_of.h"

namespace {

struct Fraction {
    int32_t numerator;
    int32_t denominator;
    bool operator==(const Fraction&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fraction& f) {
    return out << f.numerator << "/" << f.denominator;
}

Fraction Approximate(double a, double tolerance) {
    Fraction f{-7, -7};
    ApproximateFraction(a, tolerance, f.numerator, f.denominator);
    return f;
}

// The search as first described: every denominator tried in turn. Slow for small
// values, so it serves only as the reference for values of ordinary size.
Fraction ReferenceSearch(double a, double tolerance) {
    auto difference = [a](int64_t i, int64_t m) {
        return static_cast<long double>(a) -
               static_cast<double>(static_cast<long double>(i) / static_cast<long double>(m));
    };
    const long double tol = tolerance;
    if (!(a >= tolerance)) return {0, 0};
    int64_t d = 2;
    while (!(difference(1, d) >= 0)) ++d;
    if (difference(1, d) < tol) return {1, static_cast<int32_t>(d)};
    if (-tol < difference(1, d - 1)) return {1, static_cast<int32_t>(d - 1)};
    for (int64_t i = 2; i <= 20001; ++i) {
        int64_t m = (d - 1) * i + 1;
        while (!(difference(i, m) >= 0)) ++m;
        if (difference(i, m) < tol) return {static_cast<int32_t>(i), static_cast<int32_t>(m)};
        if (-tol < difference(i, m - 1))
            return {static_cast<int32_t>(i), static_cast<int32_t>(m - 1)};
    }
    return {0, 0};
}

struct ApproximationCase {
    double a;
    double tolerance;
    Fraction expected;
};

TEST(ApproximateFraction, FirstFractionWithinTolerance) {
    const double kPi = 3.141592653589793;
    const ApproximationCase cases[] = {
        {0.5, 0.001, {1, 2}},
        {0.75, 0.001, {3, 4}},
        {0.6, 0.001, {3, 5}},
        {0.7071, 0.001, {29, 41}},
        {kPi - 3, 0.001, {9, 64}},
        {kPi - 3, 1e-6, {16, 113}},
        {1.0 / 3, 1e-6, {1, 3}},
        {0.1234, 1e-6, {106, 859}},
        {1.4142135623730951 - 1, 1e-6, {408, 985}},
        {0.9999, 0.001, {1, 1}},     // within the tolerance below 1/1
        {0.999, 0.001, {500, 501}},  // 0.999 - 1 is a hair below -0.001: not 1/1
        {0.501, 0.001, {126, 251}},  // 0.501 - 1/2 is a hair above 0.001: searched on
        {0.5005, 0.001, {1, 2}},
        {0.4995, 0.001, {1, 2}},  // from above: 1/2 within the tolerance
        {0.333, 0.1, {1, 4}},     // from below first
        {0.002, 0.001, {1, 500}},
        {0.0015, 0.001, {1, 667}},
        // At the tolerance itself the search starts; below it there is no fraction.
        {0.001, 0.001, {1, 1000}},
        {1e-6, 1e-6, {1, 1000000}},
        {0.0009, 0.001, {0, 0}},
        {0.0005, 0.001, {0, 0}},
        {0.0, 0.001, {0, 0}},
        {-0.5, 0.001, {0, 0}},
        {std::nan(""), 0.001, {0, 0}},
        {0.5, std::nan(""), {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Approximate(c.a, c.tolerance), c.expected) << c.a << " tol " << c.tolerance;
}

TEST(ApproximateFraction, SameAsTryingEveryDenominator) {
    // Values across [0, 1) on an irregular grid, and simple fractions themselves
    // (where i/a is a whole number, or a hair off one), with the tolerances in use.
    std::vector<double> values;
    for (int k = 0; k < 400; ++k) values.push_back(std::fmod(k * 0.6180339887498949 + 0.0007, 1.0));
    for (int q = 2; q <= 60; ++q) {
        for (int p = 1; p < q; ++p) {
            const double a = static_cast<double>(p) / q;
            values.insert(values.end(), {a, std::nextafter(a, 0.0), std::nextafter(a, 1.0)});
        }
    }
    for (double tolerance : {0.1, 0.01, 0.001, 1e-4, 1e-5, 1e-6}) {
        for (double a : values) {
            ASSERT_EQ(Approximate(a, tolerance), ReferenceSearch(a, tolerance))
                << a << " tol " << tolerance;
        }
    }
}

TEST(ApproximateFraction, DenominatorsStayWithin32Bits) {
    // The search would need denominators past 2^31 - 1: no fraction, and no endless
    // stepping through denominators.
    EXPECT_EQ(Approximate(1e-12, 1e-12), (Fraction{0, 0}));
    EXPECT_EQ(Approximate(std::numeric_limits<double>::denorm_min(), 0.0), (Fraction{0, 0}));
    EXPECT_EQ(Approximate(0.0, 0.0), (Fraction{0, 0}));
    EXPECT_EQ(Approximate(0.0, -1.0), (Fraction{0, 0}));
    // 1/2147483647 is still a valid answer.
    EXPECT_EQ(Approximate(static_cast<double>(1.0L / 2147483647), 1e-300),
              (Fraction{1, 2147483647}));
    // A tolerance no fraction can meet runs through every numerator and gives up.
    EXPECT_EQ(Approximate(0.3, -1.0), (Fraction{0, 0}));
    EXPECT_EQ(Approximate(std::sqrt(0.5), 1e-300), (Fraction{0, 0}));
}

struct FractionCase {
    long double x;
    int32_t digits;
    const char* text;
};

std::string FractionOf(long double x, int32_t digits) {
    return TextOf([&](char* b, size_t n) { return FractionText(b, n, x, digits); });
}

TEST(FractionText, WholePartAndFraction) {
    const double kPi = 3.141592653589793;
    const FractionCase cases[] = {
        {2.5, 0, "2+1/2"},
        {-2.5, 0, "-2-1/2"},
        {0.5, 0, "1/2"},
        {-0.75, 0, "-3/4"},
        {3.9999, 0, "3+1/1"},
        {kPi, 0, "3+9/64"},
        {kPi, 6, "3+16/113"},
        {3.14159, 2, "3+1/7"},
        {3.14159, 3, "3+9/64"},
        {0.333, 1, "1/4"},
        // Digit counts outside 1..6 use 0.001.
        {kPi, 7, "3+9/64"},
        {kPi, -1, "3+9/64"},
        {2e-6, 6, "1/500000"},
        // No fraction: "%f" of x.
        {3.0, 0, "3.000000"},
        {-3.0, 0, "-3.000000"},
        {0.0, 0, "0.000000"},
        {-0.0L, 0, "-0.000000"},
        {0.0004, 0, "0.000400"},
        {1e-7, 6, "0.000000"},
        {1.001, 3, "1.001000"},  // 1.001 - 1 is just below 10^-3
        {std::numeric_limits<long double>::infinity(), 0, "inf"},
        {-std::numeric_limits<long double>::infinity(), 0, "-inf"},
        {std::numeric_limits<long double>::quiet_NaN(), 0, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FractionOf(c.x, c.digits), c.text) << static_cast<double>(c.x) << " " << c.digits;
}

TEST(FractionText, ToleranceFromTheDoubleExponential) {
    // exp(-3 ln 10) is 0.00099999999999999937, a few ulps below 0.001: the double
    // just below 0.001 passes it and finds 1/1001, but not the default 0.001.
    const double below = std::nextafter(0.001, 0.0);
    EXPECT_EQ(FractionOf(below, 3), "1/1001");
    EXPECT_EQ(FractionOf(below, 0), "0.001000");
}

TEST(FractionText, HugeValuesInFullFixedPoint) {
    // 1e300 has no fractional part: 301 digits and six decimals.
    const std::string text = FractionOf(1e300, 0);
    EXPECT_EQ(text.size(), 308u);
    EXPECT_EQ(text.substr(0, 20), "10000000000000000525");
    EXPECT_EQ(text.substr(text.size() - 8), "0.000000");
    // The largest extended value: 4933 digits, a sign and the decimals.
    EXPECT_EQ(FractionOf(-LDBL_MAX, 0).size(), 1u + 4933u + 7u);
}

}  // namespace
