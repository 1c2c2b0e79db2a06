// The E-series tables and ee, including the direct search for N above 192
// against the scan over every step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <span>

#include "engine/builtins/builtins.h"
#include "tests/builtins/plain_algorithms.h"
#include "tests/builtins/test_support.h"

using namespace test_support;

namespace {

std::span<const double> series(int index) {
    const e_series& s = e_series_tables[index];
    return {s.values, static_cast<size_t>(s.size)};
}

enum { E3, E6, E12, E24, E48, E96, E192 };

}  // namespace

TEST(ESeries, TableSizesOrderAndDigits) {
    const int sizes[] = {3, 6, 12, 24, 48, 96, 192};
    for (int t = E3; t <= E192; ++t) {
        ASSERT_EQ(e_series_tables[t].size, sizes[t]);
        const auto values = series(t);
        EXPECT_EQ(values.front(), 1.0);
        for (size_t i = 0; i < values.size(); ++i) {
            EXPECT_LT(values[i], 10.0);
            if (i > 0) {
                EXPECT_GT(values[i], values[i - 1]) << "E" << sizes[t] << " at " << i;
            }
            // Two significant digits up to E24, three from E48 on.
            const double scaled = values[i] * (t <= E24 ? 10 : 100);
            EXPECT_NEAR(scaled, std::round(scaled), 1e-9) << "E" << sizes[t] << " at " << i;
        }
    }
}

// Within the two-digit and within the three-digit series.
TEST(ESeries, EachSeriesIsEverySecondValueOfTheNext) {
    for (int t : {E3, E6, E12, E48, E96}) {
        const auto coarse = series(t), fine = series(t + 1);
        ASSERT_EQ(fine.size(), 2 * coarse.size());
        for (size_t i = 0; i < coarse.size(); ++i)
            EXPECT_EQ(coarse[i], fine[2 * i]) << t << " " << i;
    }
}

TEST(ESeries, ListedValues) {
    const auto e48 = series(E48), e96 = series(E96), e192 = series(E192);
    const double e48_first[] = {1.00, 1.05, 1.10, 1.15, 1.21}, e48_last[] = {8.66, 9.09, 9.53};
    const double e96_first[] = {1.00, 1.02, 1.05}, e96_last[] = {9.53, 9.76};
    const double e192_first[] = {1.00, 1.01, 1.02, 1.04}, e192_last[] = {9.65, 9.76, 9.88};
    for (size_t i = 0; i < std::size(e48_first); ++i) EXPECT_EQ(e48[i], e48_first[i]);
    for (size_t i = 0; i < std::size(e48_last); ++i) EXPECT_EQ(e48[45 + i], e48_last[i]);
    for (size_t i = 0; i < std::size(e96_first); ++i) EXPECT_EQ(e96[i], e96_first[i]);
    for (size_t i = 0; i < std::size(e96_last); ++i) EXPECT_EQ(e96[94 + i], e96_last[i]);
    for (size_t i = 0; i < std::size(e192_first); ++i) EXPECT_EQ(e192[i], e192_first[i]);
    for (size_t i = 0; i < std::size(e192_last); ++i) EXPECT_EQ(e192[189 + i], e192_last[i]);
    const double e24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                          3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    for (size_t i = 0; i < std::size(e24); ++i) EXPECT_EQ(series(E24)[i], e24[i]);
}

// The three-digit series are 10^(i/N) rounded to hundredths, apart from the
// standard's 9.20 (formula 9.19) in E192: a check on every transcribed value.
TEST(ESeries, ThreeDigitSeriesFollowTheGeometricRule) {
    for (int t = E48; t <= E192; ++t) {
        const auto values = series(t);
        const int n = static_cast<int>(values.size());
        for (int i = 0; i < n; ++i) {
            const double rule = std::round(100 * std::pow(10.0, static_cast<double>(i) / n)) / 100;
            if (n == 192 && i == 185) {
                EXPECT_EQ(values[i], 9.20);
                EXPECT_EQ(rule, 9.19);
                continue;
            }
            EXPECT_EQ(values[i], rule) << "E" << n << " at " << i;
        }
    }
}

TEST(ESeries, EeExamples) {
    const struct {
        long double n, x;
        double expected;
    } cases[] = {
        {12, 4500, 4700},
        {24, 9.1L, 9.1},
        {3, 8, 10},
        {12, -0.0047L, -0.004700000000000001},  // the decade steps round in double
        {24, 0.00031L, 0.00033000000000000005},
        {3, 3.3e-5L, 4.7000000000000018e-05},
        {12, 1e300L, 1.0000000000000002e+300},
        {192, 9.2L, 9.2},
        {4294967308.0L, 4500, 4700},  // 2^32 + 12: the low 32 bits are 12
        {5, 1, NAN},
        {7, 5, NAN},
        {0, 5, NAN},
        {-12, 5, NAN},
        {12, 0, 0},
        {12, NAN, 0},
        {200, 1, 1},
        {193, 9.99L, 10},
        {1000, 3.14159L, 3.14},
        {500, -777, -776},
        {2147483647, 2.5L, 2.5},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same_value(builtin_ee(c.n, c.x), c.expected))
            << "ee(" << show(c.n) << ", " << show(c.x) << ")";
}

// Magnitudes outside the double range would spin the decade loops forever.
TEST(ESeries, EeBeyondTheDoubleRangeReturns) {
    EXPECT_TRUE(same_value(builtin_ee(12, 1e400L), inf_value));
    EXPECT_TRUE(same_value(builtin_ee(12, -1e400L), -inf_value));
    EXPECT_TRUE(same_value(builtin_ee(12, inf_value), inf_value));
    EXPECT_TRUE(same_value(builtin_ee(12, 1e-400L), 0));
    EXPECT_TRUE(same_value(builtin_ee(300, -1e-400L), 0));
    // The smallest subnormal still finds its decade; the largest decade can
    // round past the double range on the way back.
    EXPECT_TRUE(same_value(builtin_ee(12, 4e-324L), 4.9406564584124654e-324));
    EXPECT_TRUE(same_value(builtin_ee(24, 1.7e308L), inf_value));
}

TEST(ESeries, DirectSearchAgreesWithTheFullScan) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int32_t n = 193; n <= 1200; ++n) {
        for (int k = 0; k < 6; ++k) {
            const double m = mantissa(random);
            ASSERT_EQ(nearest_series_step(n, m), plain::nearest_series_step(n, m))
                << "N " << n << " m " << m;
        }
        // The ends of the decade and the steps themselves.
        const double edges[] = {1.0, std::nextafter(10.0, 0.0), series_step_value(n / 3, n),
                                series_step_value(n - 1, n)};
        for (double m : edges)
            ASSERT_EQ(nearest_series_step(n, m), plain::nearest_series_step(n, m))
                << "N " << n << " m " << m;
    }
    const int32_t large[] = {4096, 65535, 1000003, 16777216};
    for (int32_t n : large) {
        for (int k = 0; k < 2; ++k) {
            const double m = mantissa(random);
            ASSERT_EQ(nearest_series_step(n, m), plain::nearest_series_step(n, m))
                << "N " << n << " m " << m;
        }
    }
}

// An m exactly halfway between two steps goes to the larger one.
TEST(ESeries, TiesGoToTheLargerStep) {
    int ties = 0;
    for (int32_t n = 193; n <= 3000 && ties < 40; ++n) {
        for (int32_t j = 0; j < n; j += 7) {
            const long double low = series_step_value(j, n), high = series_step_value(j + 1, n);
            const long double middle = (low + high) / 2;
            const auto m = static_cast<double>(middle);
            if (m != middle) continue;  // not a double: no exact tie possible
            ++ties;
            EXPECT_EQ(nearest_series_step(n, m), j + 1) << "N " << n << " j " << j;
            EXPECT_EQ(plain::nearest_series_step(n, m), j + 1) << "N " << n << " j " << j;
        }
    }
    EXPECT_GT(ties, 0);
}
