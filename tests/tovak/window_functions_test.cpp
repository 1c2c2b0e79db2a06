// help, menu, vars, opacity and binwide: their registration in a calculator and
// the state they compute.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "apps/tovak/window_functions.h"
#include "engine/calculator.h"

namespace {

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

// The level is percent * 255 / 100 with the fraction cut off, held within 20 to 255: 50 gives
// 127.5 and so 127, and 7.8 gives 19.89, whose 19 is raised to 20. NaN has no integer value to
// convert to, so it is given the low end.
TEST(OpacityLevelFor, PercentOf255WithinTwentyAnd255) {
    struct Case {
        long double percent;
        int32_t expected;
    };
    const Case cases[] = {
        {100, 255},
        {50, 127},
        {10, 25},
        {8, 20},  // 20.4
        {7.8L, 20},
        {5, 20},
        {0, 20},
        {-30, 20},
        {kNaN, 20},
        {-kInfinity, 20},
        // Above 100 % the alpha byte would wrap: held at opaque.
        {101, 255},
        {200, 255},
        {1e30L, 255},
        {kInfinity, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "opacity(" << static_cast<double>(c.percent) << ")");
        EXPECT_EQ(tovak::OpacityLevelFor(c.percent), c.expected);
    }
}

// The fraction is cut off and the limits applied: 12.9 gives 12, and 0.5 gives 0, which is raised
// to 1. Infinity ends at 64, but NaN goes to the low end.
TEST(BinWideFor, TruncatedAndHeldWithin1To64) {
    struct Case {
        long double x;
        int32_t expected;
    };
    const Case cases[] = {
        {8, 8},          {12.9L, 12}, {64, 64}, {64.5L, 64}, {100, 64},           {kInfinity, 64},
        {1.9L, 1},       {0.5L, 1},   {0, 1},   {-5, 1},     {-2147483648.5L, 1}, {kNaN, 1},
        {-kInfinity, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "binwide(" << static_cast<double>(c.x) << ")");
        EXPECT_EQ(tovak::BinWideFor(c.x), c.expected);
    }
}

// These take levels and widths that are already integers, so nothing is scaled here: 128 stays
// 128, while 19 and -5 become 20.
TEST(StoredValues, ClampedWhenRead) {
    EXPECT_EQ(tovak::ClampOpacityLevel(300), 255);
    EXPECT_EQ(tovak::ClampOpacityLevel(19), 20);
    EXPECT_EQ(tovak::ClampOpacityLevel(-5), 20);
    EXPECT_EQ(tovak::ClampOpacityLevel(128), 128);
    EXPECT_EQ(tovak::ClampBinWide(0), 1);
    EXPECT_EQ(tovak::ClampBinWide(INT32_MIN), 1);
    EXPECT_EQ(tovak::ClampBinWide(65), 64);
    EXPECT_EQ(tovak::ClampBinWide(24), 24);
}

// -0.0 equals 0 and so hides the bar. NaN needs a rule of its own, because x != 0 is true for it
// and would show the bar.
TEST(ApplyMenuFunction, ShowsForNonZeroHidesForZeroAndNaN) {
    struct Case {
        long double x;
        bool shown;
    };
    const Case cases[] = {{1, true},  {-1, true},     {0.5L, true},
                          {0, false}, {-0.0L, false}, {kNaN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu(" << static_cast<double>(c.x) << ")");
        tovak::DisplayState state;
        // The bar starts in the opposite state, so a call that changed nothing would fail the
        // checks. Bit 0x400000 of Options stands for the visible bar.
        state.Options = c.shown ? 0x35F7F70 & ~0x400000u : 0x35F7F70;
        tovak::ApplyMenuFunction(state, c.x);
        EXPECT_EQ(state.MenuBarVisible(), c.shown);
        // Comparing the whole word also shows that the other option bits are left as they were.
        EXPECT_EQ(state.Options, c.shown ? 0x35F7F70u : 0x35F7F70u & ~0x400000u);
    }
}

// Records the calls that reach the host.
struct RecordingHost : tovak::WindowFunctionHost {
    std::vector<std::string> calls;
    void Record(const char* name, long double x) {
        // std::to_string writes six decimals, so 12.5 is recorded as binwide(12.500000).
        calls.push_back(std::string(name) + "(" + std::to_string(static_cast<double>(x)) + ")");
    }
    void Help(long double x) override { Record("help", x); }
    void Menu(long double x) override { Record("menu", x); }
    void Vars(long double x) override { Record("vars", x); }
    void Opacity(long double x) override { Record("opacity", x); }
    void Binwide(long double x) override { Record("binwide", x); }
};

TEST(RegisterWindowFunctions, EachCallReachesTheHostAndYieldsZero) {
    calculator calc(7);
    RecordingHost host;
    // The registered functions call this same host during evaluate, so it has to live as long as
    // calc is used.
    tovak::RegisterWindowFunctions(calc, host);
    // Starts at -1 so that the 0 checked below must have been written by evaluate.
    int64_t integer = -1;
    EXPECT_EQ(calc.evaluate("help(1) + menu(0) + vars(2) + opacity(50) + binwide(12.5)", &integer),
              0);
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"help(1.000000)", "menu(0.000000)", "vars(2.000000)",
                                        "opacity(50.000000)", "binwide(12.500000)"}));
    // One float argument, as every function of that kind.
    EXPECT_TRUE(std::isnan(calc.evaluate("opacity(1, 2)")));
    // Position 7 counts from 0 and is the opening parenthesis after the seven letters of opacity.
    EXPECT_STREQ(calc.error_text, "Error: Function should take one argument at 7\n\n");
    // Names are compared as the calculator compares them (here without case).
    calc.evaluate("BINWIDE(8)");
    EXPECT_EQ(host.calls.back(), "binwide(8.000000)");
}

TEST(RegisterWindowFunctions, AnExistingNameKeepsItsMeaning) {
    calculator calc(7);
    // The variable has to exist before the registration: vars then stays the variable, so vars + 1
    // gives 4 without reaching the host, while menu is still registered.
    calc.evaluate("vars := 3");  // a calculator made with 7 is Pas-style
    RecordingHost host;
    tovak::RegisterWindowFunctions(calc, host);
    EXPECT_EQ(calc.evaluate("vars + 1"), 4);
    EXPECT_EQ(calc.evaluate("menu(1)"), 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"menu(1.000000)"});
}

}  // namespace
