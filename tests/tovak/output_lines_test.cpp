// The pane's lines from given calculator outputs: the catalogue's order, formats
// and conditions, Auto, the binary widths, errors, NaN and text results.
//
// Formatter texts quoted here come from derive_expected.c (the written rules
// applied with the C library), the padding from printf with the line's format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "apps/tovak/output_lines.h"
#include "printf_line.h"

namespace {

using Lines = std::vector<std::string>;
using tovak::BuildOutputLines;
using tovak::CalculatorOutputs;

// Bits of the display options word, as the window's menu sets them.
constexpr uint32_t kFloat = 0x10, kDegrees = 0x20, kScientific = 0x40, kString = 0x100,
                   kHex = 0x200, kOctal = 0x400, kBinary = 0x800, kDateTime = 0x1000,
                   kChar = 0x2000, kWChar = 0x4000, kComputing = 0x10000, kNormalized = 0x20000,
                   kInteger = 0x40000, kUnsigned = 0x80000, kUnixTime = 0x800000,
                   kFraction = 0x1000000, kInch = 0x2000000, kAuto = 0x4000000;
constexpr uint32_t kDefaultOptions = 0x35F7F70;
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

CalculatorOutputs Outputs(long double result, int64_t integer, uint32_t hints = 0,
                          std::string text = "") {
    CalculatorOutputs out;
    out.result = result;
    out.integer = integer;
    out.hints = hints;
    out.resultText = std::move(text);
    return out;
}

CalculatorOutputs Failure(int32_t position, std::string message) {
    CalculatorOutputs out = Outputs(kNaN, 0);
    out.errorPosition = position;
    out.errorText = std::move(message);
    return out;
}

Lines Build(const CalculatorOutputs& out, uint32_t options, int32_t binWide = 64,
            const char* input = "x") {
    return BuildOutputLines(input, out, options, binWide);
}

TEST(OutputLines, EveryCatalogueLineInOrder) {
    const Lines expected = {
        Printf("%65.16Lg f", 90061.5L),
        Printf("%65.64s S", "90.06k"),
        Printf("%65.64s n", "90.06e3"),
        Printf("%65.64s c", "87.95KB"),
        Printf("%65Ld i", 90061LL),
        Printf("%65Lu u", 90061ULL),
        Printf("%65.64s F", "90061+1/2"),
        Printf("%65.64s \"", "3545728+9/26"),
        Printf("%64.16Lxh", 90061ULL),
        Printf("%64.21Loo", 90061ULL),
        Printf("%64.64sb", "0000000000000000000000000000000000000000000000010101111111001101"),
        Printf("%64.64s  c", "'\xCD'"),
        Printf("%64.64s  c", "'?'W"),
        Printf("%65.64s", "1:d 1:h 1:m 1:s "),
        Printf("%65.64s", "Fri, Jan 02 01:01:01 1970"),
        Printf("%65.64s", "5160143`50'47\""),
        Printf("%65.64s", "''"),
    };
    EXPECT_EQ(Build(Outputs(90061.5L, 90061), kDefaultOptions | kUnixTime), expected);
    // The first-start options: the same without the Unix time line.
    Lines withoutUnixTime = expected;
    withoutUnixTime.erase(withoutUnixTime.begin() + 14);
    EXPECT_EQ(Build(Outputs(90061.5L, 90061), kDefaultOptions), withoutUnixTime);
}

TEST(OutputLines, ValuesAreTheRenderingsWithoutTheirTags) {
    const Lines expected = {
        Printf("%.16Lg", 90061.5L),
        "90.06k",
        "90.06e3",
        "87.95KB",
        "90061",
        "90061",
        "90061+1/2",
        "3545728+9/26",
        "0000000000015fcd",
        "000000000000000257715",
        "0000000000000000000000000000000000000000000000010101111111001101",
        "'\xCD'",
        "'?'W",
        "1:d 1:h 1:m 1:s",
        "Fri, Jan 02 01:01:01 1970",
        "5160143`50'47\"",
        "''",
    };
    Lines values;
    const Lines lines =
        BuildOutputLines("x", Outputs(90061.5L, 90061), kDefaultOptions | kUnixTime, 64, &values);
    EXPECT_EQ(values, expected);
    EXPECT_EQ(lines.size(), values.size());
    // An error's and a NaN's lines have nothing to copy.
    BuildOutputLines("1+", Failure(2, "Error: syntax error at 2\n\n"), kDefaultOptions, 64,
                     &values);
    EXPECT_EQ(values, (Lines{"", ""}));
    BuildOutputLines("", Outputs(kNaN, 0), kDefaultOptions, 64, &values);
    EXPECT_EQ(values, (Lines{"", ""}));
}

TEST(OutputLines, NegativeOneAsEveryIntegerRendering) {
    const uint32_t options = kInteger | kUnsigned | kFraction | kInch | kHex | kOctal | kBinary |
                             kChar | kWChar | kDateTime | kUnixTime | kDegrees;
    const Lines expected = {
        Printf("%65Ld i", -1LL),
        Printf("%65Lu u", 18446744073709551615ULL),
        Printf("%65.64s \"", "-39-10/27"),    // no F line: -1 has no fraction
        Printf("%64sh", "ffffffffffffffff"),  // the width is a minimum: all 64 bits show
        Printf("%64so", "1777777777777777777777"),
        Printf("%64.64sb", std::string(64, '1').c_str()),
        Printf("%64.64s  c", "'\\f' '\xFF'"),
        Printf("%64.64s  c", "'?'W"),
        Printf("%65.64s", "97423674:c 2090:y 228:d 19:h 0:m 15:s "),
        Printf("%65.64s", "Sun, Feb 07 06:28:15 2106"),
        Printf("%65.64s", "-57`-17'-44\""),
    };
    EXPECT_EQ(Build(Outputs(-1, -1), options, 16), expected);
}

TEST(OutputLines, NothingShownWithoutOptionsOrHints) {
    EXPECT_EQ(Build(Outputs(255, 255), 0), Lines{});
}

// A hint of the expression's own literals shows its line although the option is
// off; the lines that only follow the options ignore the same bits in the hints
// (the calculator's word carries forced float and inch mode in those bits).
TEST(OutputLines, HintsShowTheirLinesOnly) {
    struct Case {
        uint32_t hint;
        Lines expected;
    };
    const Case cases[] = {
        {kScientific, {Printf("%65.64s S", "255")}},
        {kComputing, {Printf("%65.64s c", "255")}},
        {kHex, {Printf("%64sh", "00000000000000ff")}},
        {kOctal, {Printf("%64so", "000000000000000000377")}},
        {kBinary, {Printf("%64sb", (std::string(56, '0') + "11111111").c_str())}},
        {kChar, {Printf("%64.64s  c", "'\\f' '\xFF'")}},
        {kWChar, {Printf("%64.64s  c", "'\x98'W")}},  // U+00FF in code page 437
        {kDateTime, {Printf("%65.64s", "4:m 15:s ")}},
        {kDegrees, {Printf("%65.64s", "14610`25'25\"")}},
        {kString, {Printf("%65.64s", "''")}},
        {kFloat, {}},
        {kNormalized, {}},
        {kInteger, {}},
        {kUnsigned, {}},
        {kFraction, {}},
        {kInch, {}},
        {kUnixTime, {}},
        {0x80 | 0x8000, {}},  // digits after a suffix, letter escapes: no line of their own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hint 0x" << std::hex << c.hint);
        EXPECT_EQ(Build(Outputs(255, 255, c.hint), 0), c.expected);
    }
}

TEST(OutputLines, AutoShowsIntegerRenderingsOnlyForIntegralResults) {
    const uint32_t options = kFloat | kInteger | kUnsigned | kFraction | kHex | kBinary | kChar |
                             kWChar | kDateTime | kUnixTime;
    const Lines integral = {
        Printf("%65.16Lg f", 4.0L),
        Printf("%65Ld i", 4LL),
        Printf("%65Lu u", 4ULL),
        Printf("%64sh", "0000000000000004"),
        Printf("%64sb", (std::string(61, '0') + "100").c_str()),
        Printf("%64.64s  c", "EOT '\\004'"),
        Printf("%64.64s  c", "'\x04'W"),
        Printf("%65.64s", "4:s "),
        Printf("%65.64s", "Thu, Jan 01 00:00:04 1970"),
    };
    EXPECT_EQ(Build(Outputs(4, 4), options | kAuto), integral);

    // 3.5 keeps its float and fraction lines; the integer renderings of 3 go.
    const Lines fractional = {Printf("%65.16Lg f", 3.5L), Printf("%65.64s F", "3+1/2")};
    EXPECT_EQ(Build(Outputs(3.5L, 3), options | kAuto), fractional);
    EXPECT_EQ(Build(Outputs(3.5L, 3), options).size(), 10u) << "without Auto all lines show";

    // The test is exact in extended precision: 4 + 2^-61 narrows to the double 4
    // but is not integral.
    const long double nearlyFour = 4.0L + std::ldexp(1.0L, -61);
    EXPECT_EQ(Build(Outputs(nearlyFour, 4), kInteger | kHex | kAuto), Lines{});
    // Beyond the 64-bit range the integer is -2^63: not the result either.
    EXPECT_EQ(Build(Outputs(1e30L, INT64_MIN), kInteger | kAuto), Lines{});
}

TEST(OutputLines, BinWideSetsTheDigitsOfHexOctalAndBinary) {
    struct Case {
        int32_t binWide;
        const char* hex;
        const char* octal;
        int binaryDigits;  // of 255, at least the 8 it needs
    };
    const Case cases[] = {
        {8, "ff", "377", 8},
        {16, "00ff", "00377", 16},
        {24, "0000ff", "00000377", 24},
        {32, "000000ff", "0000000377", 32},
        {48, "0000000000ff", "0000000000000377", 48},
        {64, "00000000000000ff", "000000000000000000377", 64},
        // Outside 1..64 the width is brought into range.
        {65, "00000000000000ff", "000000000000000000377", 64},
        {100000, "00000000000000ff", "000000000000000000377", 64},
        {1, "ff", "377", 8},
        {0, "ff", "377", 8},
        {-40, "ff", "377", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BinWide " << c.binWide);
        const std::string binary = std::string(c.binaryDigits - 8, '0') + "11111111";
        const Lines expected = {Printf("%64sh", c.hex), Printf("%64so", c.octal),
                                Printf("%64sb", binary.c_str())};
        EXPECT_EQ(Build(Outputs(255, 255), kHex | kOctal | kBinary, c.binWide), expected);
    }
    // A width below one digit still shows the digit of a zero.
    for (int32_t binWide : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "BinWide " << binWide);
        EXPECT_EQ(Build(Outputs(0, 0), kHex | kOctal, binWide),
                  (Lines{Printf("%64sh", "0"), Printf("%64so", "0")}));
    }
    EXPECT_EQ(Build(Outputs(0, 0), kHex | kOctal, 4),
              (Lines{Printf("%64sh", "0"), Printf("%64so", "0")}));
}

TEST(OutputLines, ErrorShowsCaretAndMessageOnly) {
    struct Case {
        int32_t position;
        Lines expected;
    };
    const std::string message = "Error: operator expected at 2\n\n";
    const std::string messageLine = Printf("%66.66s ", message.c_str());
    const Case cases[] = {
        {2, {Printf("%-64s", "--^"), messageLine}},
        {0, {Printf("%-64s", "^"), messageLine}},
        {63, {std::string(63, '-') + "^", messageLine}},  // fills the 64 columns
        {64, {messageLine}},
        {250, {messageLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        // Neither the options nor the hints nor a text add anything to an error.
        CalculatorOutputs out = Failure(c.position, message);
        out.hints = 0xFFFFFFFF;
        out.resultText = "abc";
        EXPECT_EQ(Build(out, 0xFFFFFFFF), c.expected);
    }
    // The message keeps the two line ends it came with.
    EXPECT_EQ(messageLine.substr(messageLine.size() - 3), "\n\n ");
    EXPECT_EQ(messageLine.size(), 67u);
}

TEST(OutputLines, NaNWithoutErrorShowsNaNAndTheStringRule) {
    struct Case {
        const char* input;
        uint32_t options;
        uint32_t hints;
        const char* text;
        Lines expected;
    };
    const std::string nanLine = Printf("%66.66s ", "NaN");
    const std::string blankLine = Printf("%66.66s ", " ");
    const std::string emptyText = Printf("%65.64s", "''");
    const uint32_t everyFormat = kDefaultOptions | kUnixTime;
    const Case cases[] = {
        {"sqrt(-1)", kString, 0, "", {nanLine, emptyText}},
        {"sqrt(-1)", kString | kAuto, 0, "", {nanLine}},
        {"sqrt(-1)", 0, kString, "", {nanLine, emptyText}},
        {"sqrt(-1)", everyFormat & ~kString, 0, "", {nanLine}},
        {"sqrt(-1)", kString | kAuto, 0, "abc", {nanLine, Printf("%65.64s", "'abc'")}},
        {"", kString, 0, "", {blankLine, emptyText}},
        {"", kString | kAuto, 0, "", {blankLine}},
        {"", 0, 0, "", {blankLine}},
        {" ", 0, 0, "", {nanLine}},  // blanks are an input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "input '" << c.input << "' options 0x" << std::hex << c.options);
        EXPECT_EQ(Build(Outputs(kNaN, 0, c.hints, c.text), c.options, 64, c.input), c.expected);
    }
    EXPECT_EQ(blankLine, std::string(67, ' '));
}

TEST(OutputLines, StringLineQuotesTheTextAndCutsItTo64) {
    struct Case {
        std::string text;
        bool autoChecked;
        Lines expected;
    };
    const std::string longText(255, 'a');
    const Case cases[] = {
        {"abc", false, {Printf("%65.64s", "'abc'")}},
        {"abc", true, {Printf("%65.64s", "'abc'")}},
        {"", false, {Printf("%65.64s", "''")}},
        {"", true, {}},
        {"it's", false, {Printf("%65.64s", "'it's'")}},
        {longText, false, {" '" + std::string(63, 'a')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "text '" << c.text << "'");
        const uint32_t autoBit = c.autoChecked ? kAuto : 0;
        // Switched on, or asked for by a quoted text in the expression.
        EXPECT_EQ(Build(Outputs(0, 0, 0, c.text), kString | autoBit), c.expected);
        EXPECT_EQ(Build(Outputs(0, 0, kString, c.text), autoBit), c.expected);
    }
}

TEST(OutputLines, TextResultFollowsTheLinesOfItsNumber) {
    const Lines expected = {Printf("%65Ld i", 0LL), Printf("%65.64s \"", "0"),
                            Printf("%65.64s", "'abc'")};
    EXPECT_EQ(Build(Outputs(0, 0, kString, "abc"), kInteger | kInch | kFraction), expected);
}

}  // namespace

namespace {

// Whatever the result, the options, the hints or the width, a line stays within
// the pane's 79 columns (an error message plus its two line ends within 67).
TEST(OutputLines, ExtremeResultsStayWithinTheLineLength) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double values[] = {
        0,       -0.0L,    1e300L,     -1e300L,
        1e-300L, inf,      -inf,       std::numeric_limits<long double>::max(),
        4.5e18L, -9.3e18L, 0.9999999L, 1e-4L,
        -2.5L};
    const int32_t widths[] = {INT32_MIN, -100, 0, 1, 63, 64, 1000, INT32_MAX};
    const std::string longText(255, '\xFF');
    for (long double value : values) {
        const bool inRange = value > -9.3e18L && value < 9.3e18L;
        const int64_t integer = inRange ? static_cast<int64_t>(value) : INT64_MIN;
        for (int32_t width : widths) {
            for (uint32_t autoBit : {0u, kAuto}) {
                SCOPED_TRACE(testing::Message() << static_cast<double>(value) << " BinWide "
                                                << width << (autoBit ? " Auto" : ""));
                const Lines lines = BuildOutputLines(
                    "x", Outputs(value, integer, 0xFFFFFFFF, longText), ~kAuto | autoBit, width);
                EXPECT_GE(lines.size(), 7u);  // the lines Auto never leaves out
                EXPECT_LE(lines.size(), 17u);
                for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
            }
        }
    }
    for (int32_t position : {INT32_MIN, -1, 0, 63, 64, INT32_MAX}) {
        const Lines lines = Build(Failure(position, "Error: Bad character at 0\n\n"), 0xFFFFFFFF);
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) EXPECT_LE(line.size(), 67u) << position;
    }
}

}  // namespace
