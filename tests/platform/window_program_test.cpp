// run_window_program, on the probe program: the window's run, a failure at start
// in a message box and on standard error, and the texts that need no display.
#include <gtest/gtest.h>

#include "child_process.h"

namespace {

test_support::ChildRun RunProbe(const char* how) {
    return test_support::RunChild(WINDOW_PROGRAM_PROBE, {how});
}

TEST(WindowProgram, RunsTheWindowUntilItCloses) {
    const auto run = RunProbe("window");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.find("probe:"), std::string::npos) << run.err;
}

TEST(WindowProgram, AFailureAtStartEndsTheProgramWithItsMessage) {
    struct Case {
        const char* how;
        const char* line;
    };
    const Case cases[] = {
        {"exception", "probe: no settings\n"},
        // Any other thrown object has no message of its own.
        {"other", "probe: unknown failure at start\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunProbe(c.how);
        EXPECT_EQ(run.status, 1) << c.how;
        EXPECT_NE(run.err.find(c.line), std::string::npos) << c.how << ": " << run.err;
    }
}

TEST(WindowProgram, AnswersHelpAndVersionWithoutAWindow) {
    const auto version = RunProbe("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "probe 1\n");
    const auto help = RunProbe("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: probe\n", 0), 0u) << help.out;
}

}  // namespace
