// Comparison helpers shared by the routine tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace test_support {

inline constexpr long double nan_value = std::numeric_limits<long double>::quiet_NaN();
inline constexpr long double inf_value = std::numeric_limits<long double>::infinity();
inline constexpr long double pi_extended = 3.14159265358979323846264338327950288L;
inline constexpr double pi_double = 3.141592653589793;

inline std::string show(long double x) {
    char text[80];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", x, x);
    return text;
}

// Equal bit for bit in value (NaN matches NaN, zeros match by sign too).
inline ::testing::AssertionResult same_value(long double actual, long double expected) {
    const bool same = std::isnan(expected)
                          ? std::isnan(actual)
                          : actual == expected && std::signbit(actual) == std::signbit(expected);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(actual) << ", want " << show(expected);
}

// One unit in the last place of the extended x (finite).
inline long double ulp_of(long double x) {
    const long double ax = std::fabs(x);
    return std::nextafter(ax, inf_value) - ax;
}

// Within `ulps` units in the last place of the extended expected value.
inline ::testing::AssertionResult close_value(long double actual, long double expected, int ulps) {
    if (std::fabs(actual - expected) <= ulps * ulp_of(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(actual) << ", want " << show(expected)
                                         << " within " << ulps << " ulps";
}

// The C library computes the 80-bit logarithms, exponentials, powers and arc
// tangents with x87 instructions (fyl2x, f2xm1, fpatan) whose last bit differs
// between processors, so results that pass through them may differ this much.
inline constexpr int library_ulps = 2;

// A result of those functions: within library_ulps of the expected value; zeros,
// infinities and NaN, which the functions give exactly, must match exactly.
inline ::testing::AssertionResult library_value(long double actual, long double expected) {
    if (!std::isfinite(expected) || expected == 0) return same_value(actual, expected);
    return close_value(actual, expected, library_ulps);
}

// x as the compiler cannot see it, so that a library call on it runs at run time
// (the compiler would fold a constant one with its own, correctly rounded maths).
inline long double at_run_time(long double x) {
    volatile long double v = x;
    return v;
}

}  // namespace test_support
