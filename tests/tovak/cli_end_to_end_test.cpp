// tovak-cli as a program: arguments, standard input, exit status and output.
// The golden outputs come from derive_expected.c.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "platform/version.h"
#include "printf_line.h"

namespace {

// What --version says after the version: the licence, as the GNU programs say it.
constexpr char kLicenceLines[] =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

using CliRun = test_support::ChildRun;
using test_support::ReadFile;

// Runs tovak-cli with args, feeding stdinText on its standard input.
CliRun RunCli(std::vector<std::string> args, const std::string& stdinText = "") {
    return test_support::RunChild(TOVAK_CLI, std::move(args), stdinText);
}

std::string Golden(const char* name) {
    return ReadFile(std::string(GOLDEN_DIR "/") + name);
}

std::string IntegerLine(long long n) {
    return Printf("%65Ld i", n) + "\n";
}

TEST(TovakCli, PrintsThePaneOfTheDefaultOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    };
    const Case cases[] = {
        {{"4k7//10k"}, "parallel_resistors.out"},
        {{"x = 0x1F", "x << 3"}, "variable_and_shift.out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::string golden = Golden(c.golden);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(run.out, golden);
    }
}

TEST(TovakCli, ReadsOneInputPerLineWithoutArguments) {
    const CliRun run = RunCli({"--options", "0x40000"}, "1+1\n\nx=2\r\nx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              IntegerLine(2) + std::string(67, ' ') + "\n" + IntegerLine(2) + IntegerLine(2));
    EXPECT_EQ(RunCli({}, "").out, "") << "no input, no output";
}

TEST(TovakCli, ArgumentsThatAreNoOptionsAreInputs) {
    EXPECT_EQ(RunCli({"--options", "0x40000", "-5+3"}).out, IntegerLine(-2));
    // After -- even an option's name is an expression: --options decrements a
    // variable of that name, --case-sensitive is --case - sensitive.
    EXPECT_EQ(RunCli({"--options", "0x40000", "--", "--options", "--case-sensitive"}).out,
              IntegerLine(-1) + IntegerLine(-1));
}

TEST(TovakCli, ErrorCaretCountsCharactersNotBytes) {
    const CliRun run = RunCli({"--options", "0x40000", "'\u00e9' 1", "'\u00e9'"});
    EXPECT_EQ(run.out, Printf("%-64s", "---^") + "\n" +
                           Printf("%66.66s ", "Error: operator expected at 3\n\n") + "\n" +
                           IntegerLine(233) + std::string(61, ' ') + "'\u00e9'  c\n");
}

// A byte that is not UTF-8 reaches the calculator as it is: as the code page's
// e-acute here, which the calculator reports at its column or reads as itself.
TEST(TovakCli, StrayBytesReachTheCalculatorUnchanged) {
    const CliRun run = RunCli({"--options", "0x40000", "1 + \xe9", "'\xe9'"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Printf("%-64s", "----^") + "\n" +
                           Printf("%66.66s ", "Error: Bad character at 4\n\n") + "\n" +
                           IntegerLine(233) + std::string(61, ' ') + "'\u00e9'  c\n");
}

// A character that the code page cannot hold is refused, never replaced: from
// the arguments before anything is evaluated, from standard input after the lines
// before it. Columns count characters, a stray byte as one.
TEST(TovakCli, CharactersTheCodePageLacksAreUsageErrors) {
    const char* const omega = "\u03a9";
    const CliRun inArgument = RunCli({"--options", "0x40000", "1+1", std::string("x") + omega});
    EXPECT_EQ(inArgument.status, 2);
    EXPECT_EQ(inArgument.out, "");
    EXPECT_EQ(inArgument.err, std::string("tovak-cli: argument 4, column 2: '") + omega +
                                  "' (U+03A9) is not in code page 1252 (see --help)\n");

    const CliRun onLine =
        RunCli({"--options", "0x40000"}, std::string("1\n\xff") + omega + "\n2\n");
    EXPECT_EQ(onLine.status, 2);
    EXPECT_EQ(onLine.out, IntegerLine(1));
    EXPECT_EQ(onLine.err, std::string("tovak-cli: line 2, column 2: '") + omega +
                              "' (U+03A9) is not in code page 1252 (see --help)\n");
}

TEST(TovakCli, VersionPrintsTheProjectVersion) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, std::string("tovak-cli ") + version::text() + "\n" + kLicenceLines);
}

TEST(TovakCli, UsageErrorsExitWithTwoAndOneLine) {
    const std::vector<std::string> cases[] = {{"--binwide"},
                                              {"--options", "0xZZ", "1"},
                                              {"1", "--options", "-3"},
                                              {"--bogus"},
                                              {"1", "--x"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
        EXPECT_EQ(run.err.rfind("tovak-cli: ", 0), 0u);
    }
}

TEST(TovakCli, HelpPrintsTheUsage) {
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out.rfind(
            "usage: tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]\n", 0),
        0u);
}

}  // namespace
