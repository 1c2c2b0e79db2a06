// tovak-cli's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/tovak/cli_arguments.h"

namespace {

using Args = std::vector<std::string>;

// The cases further down expect these same values, 0x35F7F70 and 64, wherever they leave an option
// out.
TEST(ParseArguments, DefaultsWithoutOptions) {
    const auto parsed = tovak::ParseArguments({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings.options, 0x35F7F70u);
    EXPECT_EQ(parsed.settings.binWide, 64);
    EXPECT_FALSE(parsed.settings.caseSensitive);
    EXPECT_FALSE(parsed.settings.help);
    EXPECT_EQ(parsed.settings.inputs, Args{});
}

TEST(ParseArguments, OptionsAndInputs) {
    struct Case {
        Args args;
        uint32_t options;
        int32_t binWide;
        bool caseSensitive;
        Args inputs;
    };
    // Hexadecimal takes 0x or 0X and digits of either case, and decimal 262144 is the same word as
    // 0x40000. Options and inputs may be mixed, and a repeated option keeps its last value. One
    // leading minus does not make an option, so -5+3 needs no marker. Only the first -- is the
    // marker: "a", "--", "--" leaves the inputs "a" and "--".
    const Case cases[] = {
        {{"--options", "0x40000", "1+2"}, 0x40000, 64, false, {"1+2"}},
        {{"--options", "0X4a", "--binwide", "16"}, 0x4A, 16, false, {}},
        {{"--options", "262144"}, 262144, 64, false, {}},
        {{"--options", "0xFFFFFFFF"}, 0xFFFFFFFF, 64, false, {}},
        {{"--case-sensitive", "x", "--binwide", "0x8", "y"}, 0x35F7F70, 8, true, {"x", "y"}},
        {{"-5+3"}, 0x35F7F70, 64, false, {"-5+3"}},
        {{"-x", "-", "-1"}, 0x35F7F70, 64, false, {"-x", "-", "-1"}},
        {{"--", "--options", "1", "--help"}, 0x35F7F70, 64, false, {"--options", "1", "--help"}},
        {{"a", "--", "--"}, 0x35F7F70, 64, false, {"a", "--"}},
        {{""}, 0x35F7F70, 64, false, {""}},
        // A width outside 1..64 is brought into range, as a stored one is.
        {{"--binwide", "100"}, 0x35F7F70, 64, false, {}},
        {{"--binwide", "0"}, 0x35F7F70, 1, false, {}},
        {{"--binwide", "4294967295"}, 0x35F7F70, 64, false, {}},
        {{"--options", "1", "--options", "2"}, 2, 64, false, {}},
    };
    for (const Case& c : cases) {
        // Puts the arguments into each failure message, since the cases carry no names.
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto parsed = tovak::ParseArguments(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_FALSE(parsed.settings.help);
        EXPECT_EQ(parsed.settings.options, c.options);
        EXPECT_EQ(parsed.settings.binWide, c.binWide);
        EXPECT_EQ(parsed.settings.caseSensitive, c.caseSensitive);
        EXPECT_EQ(parsed.settings.inputs, c.inputs);
    }
}

TEST(ParseArguments, BadNumbersAreUsageErrors) {
    // The whole text has to be a number: 12a is refused, not read as 12. 4294967296 and
    // 0x100000000 are both 2^32, one more than 32 bits hold. Unlike a width of 100, which is a
    // number and gets clamped, these values end in an error.
    const Args cases[] = {
        {"--options"},
        {"--binwide"},
        {"--options", ""},
        {"--options", "0x"},
        {"--options", "-1"},
        {"--options", "12a"},
        {"--options", "0x1g"},
        {"--binwide", "1.5"},
        {"--options", "4294967296"},
        {"--options", "0x100000000"},
        {"--binwide", "--case-sensitive"},
    };
    for (const Args& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto parsed = tovak::ParseArguments(args);
        EXPECT_NE(parsed.error, "");
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the option.
        EXPECT_EQ(parsed.error.rfind(args[0], 0), 0u) << "names the option";
    }
}

TEST(ParseArguments, UnknownOptionsAreUsageErrors) {
    // The offending argument stands last in each list, which lets the expected message be built
    // from back(). A known name with something added, such as --options-x or --case-sensitive=1,
    // counts as unknown, and three minus signs are not the marker.
    for (const Args& args : {Args{"--bogus"}, Args{"1", "--x"}, Args{"--options-x"},
                             Args{"--case-sensitive=1"}, Args{"---"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto parsed = tovak::ParseArguments(args);
        EXPECT_EQ(parsed.error, "unknown option '" + args.back() + "'");
    }
    // After the marker they are inputs like any other.
    EXPECT_EQ(tovak::ParseArguments({"--", "--bogus"}).settings.inputs, Args{"--bogus"});
}

TEST(ParseArguments, VersionUnlessAfterTheMarker) {
    EXPECT_TRUE(tovak::ParseArguments({"--version"}).settings.version);
    // The unknown option after --version does not keep the flag from being set.
    EXPECT_TRUE(tovak::ParseArguments({"1", "--version", "--bogus"}).settings.version);
    EXPECT_FALSE(tovak::ParseArguments({"--", "--version"}).settings.version);
    EXPECT_FALSE(tovak::ParseArguments({"1"}).settings.version);
}

TEST(ParseArguments, HelpUnlessAfterTheMarker) {
    EXPECT_TRUE(tovak::ParseArguments({"--help"}).settings.help);
    // Here --options lacks its value, which alone would be a usage error, yet the request for help
    // is still seen.
    EXPECT_TRUE(tovak::ParseArguments({"1", "--help", "--options"}).settings.help);
    EXPECT_FALSE(tovak::ParseArguments({"--", "--help"}).settings.help);
    EXPECT_EQ(
        std::string(tovak::UsageText())
            .rfind("usage: tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]\n",
                   0),
        0u);
}

}  // namespace
