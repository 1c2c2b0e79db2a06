// help(...) and vars(...) open their windows when the input changes into a call.
#include <gtest/gtest.h>

#include "apps/tovak/window_function_calls.h"

namespace {

using tovak::WindowFunctionCalls;
using tovak::WindowFunctionWindows;

constexpr WindowFunctionCalls kNone{};
constexpr WindowFunctionCalls kHelp{true, false};
constexpr WindowFunctionCalls kVars{false, true};
constexpr WindowFunctionCalls kBoth{true, true};

TEST(WindowFunctionWindows, OpensOnTheKeystrokeThatMakesTheCallOnly) {
    WindowFunctionWindows windows;
    EXPECT_EQ(windows.Opened("", kNone), kNone);
    EXPECT_EQ(windows.Opened("help(0", kNone), kNone);
    EXPECT_EQ(windows.Opened("help(0)", kHelp), kHelp);
    EXPECT_EQ(windows.Opened("help(0)+", kHelp), kNone);
    EXPECT_EQ(windows.Opened("help(0)+1", kHelp), kNone);
    EXPECT_EQ(windows.Opened("help(0)+12", kHelp), kNone);
    // A refresh without a change of the input (a menu item) opens nothing.
    EXPECT_EQ(windows.Opened("help(0)+12", kHelp), kNone);
    // A second function joins: only its window opens.
    EXPECT_EQ(windows.Opened("help(0)+12+vars(1)", kBoth), kVars);
    // Gone and back: a new call.
    EXPECT_EQ(windows.Opened("12", kNone), kNone);
    EXPECT_EQ(windows.Opened("vars(2)", kVars), kVars);
}

TEST(WindowFunctionWindows, TheInputRestoredAtStartOpensNothing) {
    WindowFunctionWindows windows;
    EXPECT_EQ(windows.Opened("vars(0)+help(0)", kBoth), kNone);
    EXPECT_EQ(windows.Opened("vars(0)+help(0)", kBoth), kNone);  // a menu refresh
    EXPECT_EQ(windows.Opened("vars(0)+help(0) ", kBoth), kNone);
    EXPECT_EQ(windows.Opened("vars(0)", kVars), kNone);
    EXPECT_EQ(windows.Opened("vars(0)+help(1)", kBoth), kHelp);
}

}  // namespace
