// pemrix-cli as a program: arguments, exit status, standard output and error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "platform/version.h"

namespace {

// What --version says after the version: the licence, as the GNU programs say it.
constexpr char kLicenceLines[] =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

using CliRun = test_support::ChildRun;

CliRun RunCli(std::vector<std::string> args) {
    return test_support::RunChild(PEMRIX_CLI, std::move(args));
}

// Rows 2 to 17 with nothing in them.
std::string EmptyGroupRows(int from) {
    // The index is the group's hexadecimal digit, so the order here has to be the order in which
    // the program prints its rows.
    const char* const captions[] = {"\\0:", "\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:", "\\7:",
                                    "\\8:", "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"};
    std::string out;
    // Starting at 1 gives the fifteen rows \1: to \F:, for callers that write Res:, &: and \0:
    // themselves. A start of 16 or more gives an empty text, and a negative one would read before
    // the array.
    for (int i = from; i < 16; ++i) out += std::string(captions[i]) + "\t\n";
    return out;
}

TEST(PemrixCli, PrintsTheRowsOfEachMode) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // In these templates & is the whole match and \0 the first group, so b(c) over abcd turns
    // <&|\0> into <bc|c>. Without a replacement the Res: row is still printed, empty. The h
    // conversions keep 16 bits: 70000 - 65536 = 4464, and 1ffff becomes ffff. Under --calc the %Lf
    // parameter pi*2 is evaluated, while %d is expected to print 2 for 2+3, not the sum.
    const Case cases[] = {
        {{"regexp", "abcd", "b(c)", "<&|\\0>"},
         "Res:\t<bc|c>\n&:\tbc\n\\0:\tc\n" + EmptyGroupRows(1)},
        // A pattern beginning with '-' after --; UTF-8 in and out.
        {{"regexp", "--", "caf\u00e9-x", "-(.)", "\u00e9"},
         "Res:\t\u00e9\n&:\t-x\n\\0:\tx\n" + EmptyGroupRows(1)},
        {{"regexp", "caf\u00e9", "f(.)"},
         "Res:\t\n&:\tf\u00e9\n\\0:\t\u00e9\n" + EmptyGroupRows(1)},
        {{"printf", "--calc", "%.3Lf|%d", "pi*2,2+3"}, "Res:\t6.283|2\n"},
        {{"printf", "%hd %x %c", "70000,255,65"}, "Res:\t4464 ff A\n"},
        {{"scanf", "%hx", "1ffff"}, "Res:\tffff\n"},
        {{"scanf", "%5c", "abcdefg"}, "Res:\tabcde\n"},
    };
    for (const Case& c : cases) {
        // The cases share the same checking lines, so a failure could not be told apart without
        // the arguments in its message.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

// A parameter that cannot be evaluated does not stop the run: it prints as nan, the next one is
// still formatted, and the status stays 0. The position counts from 0, so 2 is the end of the text
// "2+".
TEST(PemrixCli, ParameterThatFailsToEvaluateGoesToStandardError) {
    const CliRun run = RunCli({"printf", "--calc", "%g|%g", "2+,3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Res:\tnan|3\n");
    EXPECT_EQ(run.err, "pemrix-cli: Parameter 1: Error: Unexpected end of expression at 2\n");
}

TEST(PemrixCli, UsageErrorsExitWithTwoAndOneLine) {
    // In order: no command at all, an unknown command, a missing text, and an unknown option
    // before and after the first text.
    const std::vector<std::string> cases[] = {{},
                                              {"match", "a", "b"},
                                              {"scanf", "%d"},
                                              {"regexp", "--b", "abc"},
                                              {"printf", "%d", "--bogus"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // This has to stop the test case. On an empty text find returns npos and size() - 1 wraps
        // round to the same value, so the next check would pass with no line there at all.
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for the prefix.
        EXPECT_EQ(run.err.rfind("pemrix-cli: ", 0), 0u);
    }
}

// Texts reach the engine as they were given: a stray byte unchanged (here the
// code page's e-acute, which the pattern then finds), a character the code page
// cannot hold not at all.
TEST(PemrixCli, TextsAreNeverChanged) {
    // The byte E9 alone is not valid UTF-8, yet it goes in as one character. The rows come out in
    // UTF-8, so the expected text has the two-byte form of the same letter.
    const CliRun stray = RunCli({"regexp", "caf\xe9", "f(\xe9)"});
    EXPECT_EQ(stray.status, 0);
    EXPECT_EQ(stray.out, "Res:\t\n&:\tf\u00e9\n\\0:\t\u00e9\n" + EmptyGroupRows(1));

    // The arguments are counted from the command, so the data is argument 3. The stray FF byte
    // takes up column 1 and is accepted, which puts the refused character in column 2.
    const CliRun lacking = RunCli({"scanf", "%s", "\xff\u2603"});
    EXPECT_EQ(lacking.status, 2);
    EXPECT_EQ(lacking.out, "");
    EXPECT_EQ(lacking.err,
              "pemrix-cli: argument 3, column 2: '\u2603' (U+2603) is not in code page 1252 "
              "(see --help)\n");
}

TEST(PemrixCli, VersionAndNegativeTexts) {
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("pemrix-cli ") + version::text() + "\n" + kLicenceLines);
    // A single dash at the start of the parameters does not make them an option, so no -- is
    // needed here, whereas --bogus in the same place is refused.
    EXPECT_EQ(RunCli({"printf", "%d|%s", "-5,-x"}).out, "Res:\t-5|-x\n");
}

TEST(PemrixCli, HelpPrintsTheUsage) {
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Only the beginning is compared, so the text below these three usage lines can change without
    // breaking the test.
    EXPECT_EQ(run.out.rfind("usage: pemrix-cli regexp SOURCE PATTERN [REPLACE]\n"
                            "       pemrix-cli printf [--calc] FORMAT PARAMETERS\n"
                            "       pemrix-cli scanf FORMAT DATA\n",
                            0),
              0u);
}

// Every match: one line each with its groups, then the whole text replaced.
TEST(PemrixCli, MatchesListsEveryMatch) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // A row holds start, length and matched text, then one field per group, with g2=- for a group
    // that took no part. The Replaced: row appears only when a replacement is given, even if
    // nothing matched. In the third case the second match starts at character 2; counted in bytes
    // it would be 3.
    const Case cases[] = {
        {{"matches", "abc", "x*"}, "0\t0\t\n1\t0\t\n2\t0\t\n3\t0\t\n"},
        {{"matches", "xa-b", "(a)|(b)", "[&]"},
         "1\t1\ta\tg1=1+1:a\tg2=-\n3\t1\tb\tg1=-\tg2=3+1:b\nReplaced:\tx[a]-[b]\n"},
        // Characters, not bytes; a line feed shown as its picture.
        {{"matches", "\u00e9\n\u00e9", "\u00e9\n?"}, "0\t2\t\u00e9\u240a\n2\t1\t\u00e9\n"},
        {{"matches", "abc", "q", "-"}, "Replaced:\tabc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
    // A pattern that does not compile is reported on standard error but keeps status 0, unlike a
    // usage error, which gives 2. Position 1 is that of the stray parenthesis.
    const CliRun bad = RunCli({"matches", "abc", "a)"});
    EXPECT_EQ(bad.status, 0);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "pemrix-cli: pattern error at 1: Unmatch end parents\n");
}

TEST(PemrixCli, ExplainReadsThePatternAndTheFormatsBack) {
    // The pattern is the four characters a\d*, as the doubled backslash is C++ escaping. Ranges
    // are start-end with the end left out, so 1-3 is \d and 3-4 the star. Each level of nesting is
    // indented by two more spaces, and hints come after the tree.
    const CliRun pattern = RunCli({"explain", "a\\d*"});
    EXPECT_EQ(pattern.status, 0);
    EXPECT_EQ(pattern.err, "");
    EXPECT_EQ(pattern.out,
              "0-4 the pattern, tried at each place in the text from the left; the first place "
              "where it matches wins\n"
              "  0-1 a literal 'a'\n"
              "  1-4 zero or more times, as many as possible (gives back one at a time when the "
              "rest fails)\n"
              "    1-3 a literal 'd' (\\d is no special sequence here: the backslash only makes "
              "'d' literal)\n"
              "    3-4 '*' repeats the piece before it\n"
              "hint 1-3: \\d is a literal 'd' here, not a digit; write [0-9]\n");
    EXPECT_EQ(RunCli({"explain-printf", "--calc", "%.2f", "1/4"}).out,
              "0-4 the format: 1 piece, each formatted with a parameter of its own; wrote "
              "'0.25'\n"
              "  0-4 piece 1, parameter 1 '1/4': wrote '0.25'\n"
              "    0-4 %.2f: the value rounded to a float (single precision), fixed-point "
              "notation; precision 2\n");
    // With the format alone there is no data to scan, so the item is explained as not assigned and
    // shows 0.
    EXPECT_EQ(RunCli({"explain-scanf", "%d"}).out,
              "0-2 the format, scanned over the data: 1 item, none assigned: the data ended "
              "before the first conversion\n"
              "  0-2 %d: item 1, a signed decimal integer into a 32-bit int; not assigned (the "
              "scan stopped before it), shows '0'\n");
    // Only the last line is compared. The search starts at size() - 2 to skip the final line feed
    // and finds the one before it, and adding 1 steps past that. The error range 2-2 is empty
    // because the fault lies at the end of the two-character pattern.
    const CliRun error = RunCli({"explain", "(a"});
    EXPECT_EQ(error.out.substr(error.out.rfind('\n', error.out.size() - 2) + 1),
              "  2-2 error: Unmatch end parents\n");
}

TEST(PemrixCli, NewCommandsTakeTheirTexts) {
    // These are too few or too many texts, except for the explain-scanf case: its format would do
    // on its own, so it is --calc that is refused, an option explain-printf does take.
    const std::vector<std::string> cases[] = {{"matches", "a"},
                                              {"explain"},
                                              {"explain", "a", "b"},
                                              {"explain-scanf", "--calc", "%d"},
                                              {"explain-printf", "%d", "1", "2"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
