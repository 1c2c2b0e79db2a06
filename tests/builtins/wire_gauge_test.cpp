// Wire gauges and circle areas.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "engine/builtins/builtins.h"
#include "engine/numeric.h"
#include "tests/builtins/test_support.h"

using namespace test_support;

// The index is the gauge plus 6: gauges -6 to 50 fill the 57 places, so gauge 3 stands at index 9.
TEST(WireGauge, SwgTableShape) {
    ASSERT_EQ(std::size(SwgTable), 57u);
    EXPECT_EQ(SwgTable[0], 12.7);
    EXPECT_EQ(SwgTable[6], 8.23);  // gauge 0 (1/0)
    EXPECT_EQ(SwgTable[56], 0.0254);
    // Strictly falling diameters also keep them distinct, without which the round trip from gauge
    // to diameter and back could not hold.
    for (size_t i = 1; i < std::size(SwgTable); ++i) EXPECT_LT(SwgTable[i], SwgTable[i - 1]) << i;
}

// Fractions are cut toward zero, so -6.9 is gauge -6 and 50.9 is gauge 50. Gauges outside -6 to 50
// give diameter 0.
TEST(WireGauge, SwgLooksUpTheLowThirtyTwoBits) {
    const struct {
        long double gauge, diameter;
    } cases[] = {
        {-7, 0},           {51, 0},    {-6, 12.7},  {-6.9L, 12.7},          {50.9L, 0.0254},
        {0, 8.23},         {3, 6.401}, {24, 0.559}, {4294967299.0L, 6.401},  // 2^32 + 3
        {nan_value, 8.23},  // NaN truncates to -2^63, whose low half is gauge 0
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same_value(builtin_swg(c.gauge), static_cast<double>(c.diameter)))
            << "swg(" << show(c.gauge) << ")";
}

// Diameters beyond either end of the table, such as 0.02 and 12.71, give NaN and not the end
// gauge.
TEST(WireGauge, AswgFindsTheNearestTableDiameter) {
    const struct {
        long double diameter, gauge;
    } cases[] = {
        {1.0L, 19},
        {12.7, -6},
        {0.95L, 20},
        {0.0254, 50},
        {0.914, 20},
        {0.02L, nan_value},
        {12.71L, nan_value},
        {nan_value, nan_value},
        {-1, nan_value},
        // Midpoints whose two double distances are equal go to the thicker wire.
        {(2.946 + 2.642) / 2, 11},
        {(0.0305 + 0.0254) / 2, 49},
        {(11.786 + 10.973) / 2, -5},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same_value(builtin_aswg(c.diameter), c.gauge))
            << "aswg(" << show(c.diameter) << ")";
    for (int g = -6; g <= 50; ++g) EXPECT_TRUE(same_value(builtin_aswg(builtin_swg(g)), g)) << g;
}

// Areas are pi d^2 / 4: gauge 0 is 8.23 thick, giving 53.197. Gauge 51 has diameter 0 and so area
// 0. acs goes back from area to diameter, and a negative area gives NaN.
TEST(WireGauge, AreasInDoublePrecision) {
    const struct {
        const char* call;
        long double (*routine)(long double);
        long double x;
        double expected;
    } cases[] = {
        {"sswg(0)", builtin_sswg, 0, 53.197295261583022},
        {"sswg(50)", builtin_sswg, 50, 0.00050670747909749769},
        {"sswg(51)", builtin_sswg, 51, 0},
        {"sawg(36)", builtin_sawg, 36, 0.012670935199339654},
        {"cs(2)", builtin_cs, 2, 3.141592653589793},
        {"cs(0.1)", builtin_cs, 0.1L, 0.0078539816339744835},
        {"acs(1)", builtin_acs, 1, 1.1283791670955126},
        {"acs(pi)", builtin_acs, 3.141592653589793, 2},
        {"acs(-1)", builtin_acs, -1, NAN},
    };
    for (const auto& c : cases) EXPECT_TRUE(same_value(c.routine(c.x), c.expected)) << c.call;
}

TEST(WireGauge, AmericanGaugeLaw) {
    EXPECT_TRUE(same_value(awg_diameter(36), 0.12701628149405086));
    // aawg inverts awg: (2.1104 - ln d) times the extended 1/0.11594.
    EXPECT_TRUE(same_value(builtin_aawg(1), 0x9.19ec20add119b7cp+1L));
    EXPECT_TRUE(same_value(builtin_aawg(0.5L), 0xc.172b95b04ba8ea2p+1L));
    // The logarithm of 0 is minus infinity, and subtracting it gives plus infinity.
    EXPECT_TRUE(same_value(builtin_aawg(0), inf_value));
    EXPECT_TRUE(same_value(builtin_aawg(-1), nan_value));
    // The inverse does not round to whole gauges, so the error of the exponential and logarithm
    // stays visible and needs a tolerance.
    for (int g = -3; g <= 40; ++g)
        EXPECT_NEAR(static_cast<double>(builtin_aawg(awg_diameter(g))), g, 1e-12);
}
