// pemrix-cli's arguments and output, without starting the program.
#include "apps/pemrix/cli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pemrix::Mode;
using Args = std::vector<std::string>;

// All 18 RegExp rows as pemrix-cli prints them; values[i] for row i, the rest empty.
std::string RegExpRows(const std::vector<std::string>& values) {
    // The doubled backslashes are C++ escapes: row 2 prints as \0: here. The loop below counts to
    // a fixed 18, so the array and that bound must change together.
    const char* const captions[] = {
        "Res:", "&:",   "\\0:", "\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:",
        "\\7:", "\\8:", "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"};
    std::string out;
    // Rows past the end of values still get their caption, tab and newline. With {"<bc|c>", "bc",
    // "c"}, rows 0 to 2 carry a value and rows 3 to 17 end right after the tab.
    for (std::size_t row = 0; row < 18; ++row)
        out += std::string(captions[row]) + "\t" + (row < values.size() ? values[row] : "") + "\n";
    return out;
}

TEST(CliArguments, ModesOptionsAndTexts) {
    struct Case {
        Args args;
        Mode mode;
        bool calc;
        Args texts;
    };
    // --calc counts even between the two texts, but after -- the same word is an ordinary text, so
    // that case expects calc to stay false. Empty strings are texts too and count towards the
    // number a mode needs.
    const Case cases[] = {
        {{"regexp", "abc", "b"}, Mode::RegExp, false, {"abc", "b"}},
        {{"regexp", "abc", "b", "<&>"}, Mode::RegExp, false, {"abc", "b", "<&>"}},
        {{"regexp", "", "", ""}, Mode::RegExp, false, {"", "", ""}},
        {{"printf", "--calc", "%g", "1/4"}, Mode::Printf, true, {"%g", "1/4"}},
        {{"printf", "%g", "--calc", "1/4"}, Mode::Printf, true, {"%g", "1/4"}},
        {{"printf", "--", "-%d", "--calc"}, Mode::Printf, false, {"-%d", "--calc"}},
        {{"scanf", "%d", "-"}, Mode::Scanf, false, {"%d", "-"}},
        {{"scanf", "--", "--help", "-1"}, Mode::Scanf, false, {"--help", "-1"}},
        // A single '-' starts no option: a negative number is a text.
        {{"printf", "%d%s", "-5,-x"}, Mode::Printf, false, {"%d%s", "-5,-x"}},
        {{"regexp", "-a", "-"}, Mode::RegExp, false, {"-a", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const pemrix::ParsedCli parsed = pemrix::ParseCli(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_FALSE(parsed.request.help);
        EXPECT_EQ(parsed.request.mode, c.mode);
        EXPECT_EQ(parsed.request.calc, c.calc);
        EXPECT_EQ(parsed.request.texts, c.texts);
    }
}

TEST(CliArguments, HelpAnywhereBeforeTheTexts) {
    // An unknown mode such as nonsense does not keep --help from being seen.
    for (const Args& args : {Args{"--help"}, Args{"regexp", "--help"}, Args{"nonsense", "--help"}})
        EXPECT_TRUE(pemrix::ParseCli(args).request.help) << testing::PrintToString(args);
}

TEST(CliArguments, VersionAnywhereBeforeTheTexts) {
    EXPECT_TRUE(pemrix::ParseCli({"--version"}).request.version);
    EXPECT_TRUE(pemrix::ParseCli({"scanf", "--bogus", "--version"}).request.version);
    EXPECT_FALSE(pemrix::ParseCli({"scanf", "--", "%s", "--version"}).request.version);
}

TEST(CliArguments, UsageErrorsAreOneLine) {
    // By these cases and the accepted ones above, regexp takes two or three texts, while printf
    // and scanf take two. Mode names are matched with their case, so REGEXP is refused.
    const Args cases[] = {
        {},
        {"grep", "a", "b"},
        {"REGEXP", "a", "b"},
        {"regexp", "a"},
        {"regexp", "a", "b", "c", "d"},
        {"printf", "%d"},
        {"printf", "%d", "1", "2"},
        {"scanf", "--calc", "%d", "1"},  // Calc plays no part in the scan
        {"regexp", "--calc", "a", "b"},  // nor in a search
        {"regexp", "--x", "a", "b"},
        {"scanf", "%d", "1", "---"},
        {"printf", "--calc=1", "%d", "1"},
        {"regexp", "--", "--help"},  // after --, --help is a text: one text too few
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const pemrix::ParsedCli parsed = pemrix::ParseCli(args);
        EXPECT_FALSE(parsed.request.help);
        // Finding no newline in an empty message would prove nothing, so an empty error ends the
        // test before that check.
        ASSERT_FALSE(parsed.error.empty());
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
}

TEST(CliOutput, RegExpPrintsAllEighteenRows) {
    // The pattern b(c) matches bc in abcd and captures c. In the template & becomes bc and \0
    // becomes c, so row 0 reads <bc|c>, row 1 holds the match and row 2 the first group.
    pemrix::CliRequest request{false, Mode::RegExp, false, {"abcd", "b(c)", "<&|\\0>"}};
    EXPECT_EQ(pemrix::RunCli(request).out, RegExpRows({"<bc|c>", "bc", "c"}));
    request.texts = {"abcd", "b(c)"};  // no replacement: an empty one
    EXPECT_EQ(pemrix::RunCli(request).out, RegExpRows({"", "bc", "c"}));
    request.texts = {"abcd", "(", "r"};
    EXPECT_EQ(pemrix::RunCli(request).out, RegExpRows({"Unmatch end parents"}));
}

TEST(CliOutput, PrintfAndScanfPrintRowZero) {
    struct Case {
        pemrix::CliRequest request;
        const char* out;
    };
    // With Calc, 1/4 is evaluated to 0.25; without it, only the leading 1 is read. In y=2,y*y the
    // second parameter sees the y set by the first. %*d reads the 1 but yields no value, so that
    // scan shows just 2.
    const Case cases[] = {
        {{false, Mode::Printf, true, {"%g", "1/4"}}, "Res:\t0.25\n"},
        {{false, Mode::Printf, false, {"%g", "1/4"}}, "Res:\t1\n"},
        {{false, Mode::Printf, true, {"%g %g", "y=2,y*y"}}, "Res:\t2 4\n"},
        {{false, Mode::Scanf, false, {"%*d %d", "1 2"}}, "Res:\t2\n"},
        {{false, Mode::Scanf, false, {"%[a-c]", "abcd"}}, "Res:\tabc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.texts[0]);
        const pemrix::CliOutput output = pemrix::RunCli(c.request);
        EXPECT_EQ(output.out, c.out);
        EXPECT_EQ(output.err, "");
    }
}

// A parameter that Calc cannot evaluate keeps its row as formatted and is
// described on the standard error with the engine's message and column.
TEST(CliOutput, ParameterThatFailsToEvaluateIsDescribedOnStandardError) {
    const pemrix::CliOutput output =
        pemrix::RunCli({false, Mode::Printf, true, {"%g|%g|%g", "1/4,2+,)"}});
    EXPECT_EQ(output.out, "Res:\t0.25|nan|nan\n");
    // Both 2+ and ) fail and print as nan, but just the first failure, parameter 2, is described.
    // Column 2 is the place right after the two characters of 2+.
    EXPECT_EQ(output.err, "pemrix-cli: Parameter 2: Error: Unexpected end of expression at 2\n");
}

}  // namespace
