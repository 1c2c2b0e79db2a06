// rnd and its 15-bit generator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/builtins/builtins.h"

// Fixed seeds make all the comparisons here repeatable from run to run.
TEST(Random, ReseedingRepeatsTheSequence) {
    seed_random15(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(next_random15());
    seed_random15(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(next_random15(), first[i]) << i;
    // A neighbouring seed has to lead elsewhere. Unrelated draws agree at a position about once in
    // 32768, so up to 4 agreements in 50 is generous.
    seed_random15(1235);
    int same = 0;
    for (int i = 0; i < 50; ++i) same += next_random15() == first[i];
    EXPECT_LT(same, 5);
}

TEST(Random, FifteenUniformBits) {
    seed_random15(42);
    constexpr int draws = 32768 * 64;
    std::vector<int> counts(32768, 0);
    for (int i = 0; i < draws; ++i) {
        const int r = next_random15();
        // These are ASSERTs because r indexes counts below, and a draw out of range would write
        // outside the vector.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        ++counts[r];
    }
    // Both ends occur, and every value within a wide band of its mean of 64.
    EXPECT_GT(counts[0], 0);
    EXPECT_GT(counts[32767], 0);
    for (int v = 0; v < 32768; ++v) {
        // Counts scatter by about 8 around the mean, so both limits lie more than five deviations
        // out.
        EXPECT_GT(counts[v], 20) << v;
        EXPECT_LT(counts[v], 120) << v;
    }
}

// rnd(x) = x r (1/32767): between 0 and x, a whole multiple of x/32767.
TEST(Random, RndScalesTheDraw) {
    seed_random15(7);
    bool negative_seen = false;
    for (int i = 0; i < 20000; ++i) {
        const long double x = i % 2 ? 1000.0L : -3.0L;
        const long double r = builtin_rnd(x);
        // Undoes the scaling to recover the draw, which must be whole but for rounding.
        const long double steps = r / x * 32767;
        EXPECT_NEAR(static_cast<double>(steps), std::round(static_cast<double>(steps)), 1e-9);
        if (x > 0) {
            EXPECT_GE(r, 0);
            EXPECT_LE(r, x);
        } else {
            EXPECT_LE(r, 0);
            EXPECT_GE(r, x);
            // A draw of 0 satisfies both bounds, so only this flag shows that a negative x gives
            // negative results.
            negative_seen |= r < 0;
        }
    }
    EXPECT_TRUE(negative_seen);
    EXPECT_TRUE(std::isnan(builtin_rnd(NAN)));
}
