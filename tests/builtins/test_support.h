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

// Within `ulps` units in the last place of the extended expected value.
inline ::testing::AssertionResult close_value(long double actual, long double expected, int ulps) {
    const long double tolerance =
        ulps * std::fabs(expected) * std::numeric_limits<long double>::epsilon();
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << show(actual) << ", want " << show(expected)
                                         << " within " << ulps << " ulps";
}

}  // namespace test_support
