// The safe printf helpers: modifier parsing, literal text, piece splitting and
// rebuilt conversions, against glibc's reading of the same texts.
#include "formats/safe_printf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/printf/glibc_reference.h"

namespace {

template <typename T>
std::string Converted(const char* modifier, char letter, T value) {
    PrintfModifier parsed;
    EXPECT_TRUE(ParsePrintfModifier(modifier, parsed)) << modifier;
    char buffer[512];
    const int n = FormatPrintfConversion(buffer, sizeof buffer, parsed, letter, value);
    return std::string(buffer, static_cast<size_t>(n));
}

std::string Literal(std::string_view text) {
    char buffer[512];
    const int n = WritePrintfLiteral(buffer, sizeof buffer, text);
    EXPECT_EQ(static_cast<size_t>(n), std::strlen(buffer)) << text;
    return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

TEST(SafePrintf, ModifiersThatRebuild) {
    const struct {
        const char* modifier;
        const char* flags;
        int width;
        int precision;
        const char* short_length;
    } cases[] = {
        {"", "", -1, -1, ""},
        {"-5", "-", 5, -1, ""},
        {"+ #0'", "+ #0'", -1, -1, ""},
        {"--++00", "-+0", -1, -1, ""},  // repeated flags once each
        {"007", "0", 7, -1, ""},        // zeros before the width are the flag
        {"12.", "", 12, 0, ""},         // a bare point is precision 0
        {".40", "", -1, 40, ""},
        {"hh", "", -1, -1, "hh"},
        {"h", "", -1, -1, "h"},
        {"lh", "", -1, -1, "h"},  // the last letters decide
        {"hl", "", -1, -1, ""},
        {"ll", "", -1, -1, ""},
        {"Lqjzt", "", -1, -1, ""},
        {"-08.3hhh", "-0", 8, 3, "hh"},
        {"99999999999.99999999999", "", kPrintfMaxWidth, kPrintfMaxPrecision, ""},
    };
    for (const auto& c : cases) {
        PrintfModifier parsed;
        ASSERT_TRUE(ParsePrintfModifier(c.modifier, parsed)) << c.modifier;
        EXPECT_STREQ(parsed.flags, c.flags) << c.modifier;
        EXPECT_EQ(parsed.width, c.width) << c.modifier;
        EXPECT_EQ(parsed.precision, c.precision) << c.modifier;
        EXPECT_STREQ(parsed.short_length, c.short_length) << c.modifier;
    }
}

TEST(SafePrintf, ModifiersThatDoNot) {
    // Arguments read from the list, positions, letters of other meanings,
    // flags and digits out of their order.
    for (const char* modifier :
         {"*", "5.*", "1$", "a", "m", "n", "I", "Z", "5-", ".-3", "l5", "h.2", "%", " 5 "}) {
        PrintfModifier parsed;
        EXPECT_FALSE(ParsePrintfModifier(modifier, parsed)) << modifier;
    }
}

// Groups that glibc prints as "%" collapse; everything else stays as written.
TEST(SafePrintf, LiteralTextAsGlibcPrintsIt) {
    for (const char* text : {"plain text", "100%%", "%5%", "%-5%", "a%'%b", "%.3%", "%#0+ 12.7%",
                             "%hh%%l%%ll%%L%%q%%j%%z%%t%", "%%%%"}) {
        EXPECT_EQ(Literal(text), GlibcText(text)) << text;
    }
    const struct {
        const char* text;
        const char* shown;
    } uncollapsed[] = {
        {"%*%", "%*%"}, {"%5$%", "%5$%"},   {"%a%x", "%a%x"},   {"%I%", "%I%"}, {"abc%5", "abc%5"},
        {"%%%", "%%"},  {"%m%5%", "%m%5%"}, {"%5%%*d", "%%*d"},  // a valid group, then an open
                                                                 // conversion as written
    };
    for (const auto& c : uncollapsed) EXPECT_EQ(Literal(c.text), c.shown) << c.text;
}

TEST(SafePrintf, SplitsPieces) {
    const struct {
        const char* piece;
        bool rebuilds;
        const char* literal;
        int width;
    } cases[] = {
        {"x=%5d", true, "x=", 5},
        {"%%%d", true, "%%", -1},
        {"a%5%b%-3.2lf", true, "a%5%b", 3},
        {"%-+ #0'12.4lld", true, "", 12},
        {"%*d", false, "", 0},
        {"%.*f", false, "", 0},
        {"%1$d", false, "", 0},
        {"%a%d", false, "", 0},  // a group glibc would read as %a
        {"%5%d", false, "", 0},  // no conversion left open before the letter
        {"d", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        std::string_view literal = "unset";
        PrintfModifier parsed;
        EXPECT_EQ(SplitPrintfPiece(c.piece, literal, parsed), c.rebuilds) << c.piece;
        if (!c.rebuilds) continue;
        EXPECT_EQ(literal, c.literal) << c.piece;
        EXPECT_EQ(parsed.width, c.width) << c.piece;
    }
}

// The rebuilt conversion with the type passed gives what glibc gives for the
// conversion written with that type's length.
TEST(SafePrintf, ConversionsByType) {
    EXPECT_EQ(Converted("+08.3", 'd', -42), GlibcText("%+08.3d", -42));
    EXPECT_EQ(Converted("hh", 'd', 200), GlibcText("%hhd", 200));
    EXPECT_EQ(Converted("h", 'x', -1), GlibcText("%hx", -1));
    EXPECT_EQ(Converted("l", 'u', -1), GlibcText("%u", -1));  // 'l' dropped: an int is passed
    EXPECT_EQ(Converted("5", 'c', 'A'), GlibcText("%5c", 'A'));
    EXPECT_EQ(Converted("h", 'c', 'A'), GlibcText("%c", 'A'));
    EXPECT_EQ(Converted("#", 'o', 1LL << 40), GlibcText("%#llo", 1LL << 40));
    EXPECT_EQ(Converted("", 'X', -1LL), GlibcText("%llX", -1LL));
    EXPECT_EQ(Converted("10.3", 'e', 3.14159), GlibcText("%10.3e", 3.14159));
    EXPECT_EQ(Converted("#.0", 'G', 1e300), GlibcText("%#.0G", 1e300));
    EXPECT_EQ(Converted(".25", 'f', 0.1L), GlibcText("%.25Lf", 0.1L));
    EXPECT_EQ(Converted("-6.2", 's', "text"), GlibcText("%-6.2s", "text"));
    EXPECT_EQ(Converted("3", 's', static_cast<const char*>(nullptr)), "   ");
    // Letters the type does not take give the empty text.
    EXPECT_EQ(Converted("", 'f', 1), "");
    EXPECT_EQ(Converted("", 's', 1), "");
    EXPECT_EQ(Converted("", 'c', 1LL), "");
    EXPECT_EQ(Converted("", 'd', 1.0), "");
    EXPECT_EQ(Converted("", 'x', 1.0L), "");
    EXPECT_EQ(Converted("", 'd', "1"), "");
    EXPECT_EQ(Converted("", 'n', 1), "");
}

// No routine writes past its size, whatever the width; each returns what it stored.
TEST(SafePrintf, StaysInsideTheBuffer) {
    PrintfModifier parsed;
    ASSERT_TRUE(ParsePrintfModifier("99999999999", parsed));
    for (size_t size = 0; size < 12; ++size) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        const int n = FormatPrintfConversion(buffer, size, parsed, 'd', 7);
        EXPECT_EQ(n, size == 0 ? 0 : static_cast<int>(size) - 1) << size;
        if (size > 0) {
            EXPECT_EQ(buffer[size - 1], '\0') << size;
        }
        for (size_t i = size; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << size;

        std::memset(buffer, '#', sizeof buffer);
        const int m = WritePrintfLiteral(buffer, size, "ab%5%cdefghijklmnop");
        EXPECT_EQ(m, size == 0 ? 0 : static_cast<int>(size) - 1) << size;
        for (size_t i = size; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#') << size;
    }
    // A character 0 is stored and counted.
    char buffer[4];
    PrintfModifier plain;
    EXPECT_EQ(FormatPrintfConversion(buffer, sizeof buffer, plain, 'c', 0), 1);
    EXPECT_EQ(buffer[0], '\0');
}
