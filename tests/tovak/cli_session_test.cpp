// tovak-cli's session in process: inputs in turn in one calculator, with the
// window functions acting on the display state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/tovak/cli_session.h"
#include "printf_line.h"

namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kInteger = 0x40000, kHex = 0x200, kFraction = 0x1000000, kFloat = 0x10,
                   kInch = 0x2000000, kMenuBar = 0x400000, kAuto = 0x4000000;

class Session {
  public:
    explicit Session(uint32_t options, bool caseSensitive = false) {
        tovak::CliSettings settings;
        settings.options = options;
        settings.caseSensitive = caseSensitive;
        session_ = std::make_unique<tovak::CliSession>(settings, out_);
    }
    // What one input prints.
    std::string Run(const std::string& input) {
        out_.str("");
        session_->Run(input);
        return out_.str();
    }
    const tovak::DisplayState& state() const { return session_->state(); }

  private:
    std::ostringstream out_;
    std::unique_ptr<tovak::CliSession> session_;
};

std::string IntegerLine(long long n) {
    return Printf("%65Ld i", n);
}

// The pane lines as the command line prints them: each followed by a line end.
std::string Printed(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(CliSession, VariablesAndHintsBetweenInputs) {
    Session s(kInteger);
    EXPECT_EQ(s.Run("x = 0x1F"),
              Printed(Lines{IntegerLine(31), Printf("%64sh", "000000000000001f")}));
    // x keeps its value; the hexadecimal literal's hint does not carry over.
    EXPECT_EQ(s.Run("x << 3"), Printed(Lines{IntegerLine(248)}));
}

TEST(CliSession, OperatorStyleSwitchedByTheExpressionStays) {
    Session s(kInteger);
    EXPECT_EQ(s.Run("a := 2"), Printed(Lines{IntegerLine(2)}));
    EXPECT_EQ(s.state().Options & 1, 1u);
    EXPECT_STREQ(s.state().CstyleCaption(), "&Pas-style");
    EXPECT_EQ(s.Run("a = 2"), Printed(Lines{IntegerLine(1)})) << "= compares in Pas-style";
    EXPECT_EQ(s.Run("a == 3"), Printed(Lines{IntegerLine(0)}));
    EXPECT_EQ(s.state().Options & 1, 0u);
    EXPECT_EQ(s.Run("a = 5"), Printed(Lines{IntegerLine(5)})) << "= assigns again";
    EXPECT_EQ(s.Run("a"), Printed(Lines{IntegerLine(5)}));
}

TEST(CliSession, OptionsReachTheCalculatorAtStart) {
    // Forced float makes 7/2 a real division; without it the integer 3 has no fraction.
    EXPECT_EQ(Session(kFraction).Run("7/2"), Printed(Lines{}));
    EXPECT_EQ(Session(kFraction | kFloat).Run("7/2"),
              Printed(Lines{Printf("%65.16Lg f", 3.5L), Printf("%65.64s F", "3+1/2")}));
    // Inch mode reads 1" as one inch (a suffix, which asks for the S line); without
    // it, it is one second of arc.
    EXPECT_EQ(Session(kInch).Run("1\""),
              Printed(Lines{Printf("%65.64s S", "25.4m"), Printf("%65.64s \"", "1")}));
    EXPECT_EQ(Session(kInteger).Run("1\""),
              Printed(Lines{IntegerLine(0), Printf("%65.64s", "1\"")}));  // the degrees hint
    // Auto from the options word: integer renderings of integral results only.
    Session autoSession(kInteger | kAuto);
    EXPECT_EQ(autoSession.Run("7.0/2"), "");
    EXPECT_EQ(autoSession.Run("8.0/2"), Printed(Lines{IntegerLine(4)}));
    // Names ignore case unless --case-sensitive.
    EXPECT_EQ(Session(kInteger).Run("PI"), Printed(Lines{IntegerLine(3)}));
    EXPECT_EQ(Session(kInteger, true).Run("PI"), Printed(Lines{IntegerLine(0)}));
}

TEST(CliSession, BinwideChangesTheLinesOfTheSameInputOn) {
    Session s(kHex);
    EXPECT_EQ(s.Run("binwide(8)"), Printed(Lines{Printf("%64sh", "00")}));
    EXPECT_EQ(s.Run("255"), Printed(Lines{Printf("%64sh", "ff")}));
    EXPECT_EQ(s.Run("binwide(100)"), Printed(Lines{Printf("%64sh", "0000000000000000")}));
    EXPECT_EQ(s.state().BinWide, 64);
    EXPECT_EQ(s.Run("binwide(-3); 255"), Printed(Lines{Printf("%64sh", "ff")}))
        << "held at width 1";
    EXPECT_EQ(s.state().BinWide, 1);
}

TEST(CliSession, MenuAndOpacityChangeTheState) {
    Session s(kInteger | kMenuBar);
    EXPECT_EQ(s.Run("menu(0)"), Printed(Lines{IntegerLine(0)}));
    EXPECT_EQ(s.state().Options & kMenuBar, 0u);
    EXPECT_FALSE(s.state().MenuBarVisible());
    s.Run("menu(1)");
    EXPECT_TRUE(s.state().MenuBarVisible());
    EXPECT_EQ(s.state().Options & kMenuBar, kMenuBar);
    s.Run("opacity(5)");
    EXPECT_EQ(s.state().OpacityLevel, 20);
    s.Run("opacity(150)");
    EXPECT_EQ(s.state().OpacityLevel, 255);
    EXPECT_EQ(s.Run("help(0)"), Printed(Lines{IntegerLine(0)})) << "help prints nothing";
}

TEST(CliSession, VarsPrintsTheListingBeforeTheLines) {
    Session s(kInteger);
    s.Run("abc = 5; zero = 0");
    const std::string printed = s.Run("vars(0)");
    const std::string lines = Printed(Lines{IntegerLine(0)});
    ASSERT_GT(printed.size(), lines.size());
    EXPECT_EQ(printed.substr(printed.size() - lines.size()), lines);
    Lines listing;
    std::istringstream rest(printed.substr(0, printed.size() - lines.size()));
    for (std::string line; std::getline(rest, line);) listing.push_back(line);
    ASSERT_GE(listing.size(), 2u);
    EXPECT_NE(std::find(listing.begin(), listing.end(), "abc        = 5"), listing.end());
    EXPECT_NE(std::find(listing.begin(), listing.end(), "pi         = 3.1416"), listing.end());
    for (const std::string& line : listing) {
        EXPECT_NE(line.find(" = "), std::string::npos) << line;
        EXPECT_NE(line.rfind("zero ", 0), 0u);
    }
}

TEST(CliSession, TextResultShowsTheLinesOfZeroAndTheText) {
    Session s(kInteger);
    EXPECT_EQ(s.Run("'abc'"), Printed(Lines{IntegerLine(0), Printf("%65.64s", "'abc'")}));
}

TEST(CliSession, InputAndOutputCrossBetweenUtf8AndWindows1252) {
    Session s(kInteger);
    // One character, one column: the line is padded in the engine's bytes.
    EXPECT_EQ(s.Run("'\u00e9'"),
              Printed(Lines{IntegerLine(233), std::string(61, ' ') + "'\u00e9'  c"}));
    EXPECT_EQ(s.Run("'\u20ac'"),
              Printed(Lines{IntegerLine(128), std::string(61, ' ') + "'\u20ac'  c"}));
    // A character outside the code page is a bad character where it stands, not
    // the '?' it would become (a name, or here a character constant).
    EXPECT_EQ(
        s.Run("'\u2192'"),
        Printed(Lines{Printf("%-64s", "-^"), Printf("%66.66s ", "Error: Bad character at 1\n\n")}));
    EXPECT_EQ(s.Run("1+\u03A9"),
              Printed(Lines{Printf("%-64s", "--^"),
                            Printf("%66.66s ", "Error: Bad character at 2\n\n")}));
    // The caret stands under the column of the error on the input line.
    EXPECT_EQ(s.Run("'\u00e9' 1"),
              Printed(Lines{Printf("%-64s", "---^"),
                            Printf("%66.66s ", "Error: operator expected at 3\n\n")}));
}

}  // namespace
