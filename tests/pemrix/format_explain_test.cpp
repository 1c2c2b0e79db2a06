// The Printf and Scanf formats read back: each piece with its words, the
// parameter or item it takes and what it gave in this run.
#include "apps/pemrix/format_explain.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/pemrix/print_values.h"
#include "apps/pemrix/scan_values.h"
#include "engine/calculator.h"

namespace {

using pemrix::ExplanationText;
using pemrix::PrintfExplanation;
using pemrix::ScanfExplanation;

// The wording that an undecorated %d gets in a Printf read-back, kept in one place because the
// expectations below splice it in between their literal parts.
const std::string kInt = "the parameter as a 32-bit integer, a signed decimal integer";

// Each conversion closes a piece, and the literal text before it belongs to that piece. So "%d +
// %d = %d" splits at offsets 2, 7 and 12, and piece 2 writes ' + 2' rather than '2' alone. Offsets
// are half-open positions in the format, not in the output.
TEST(FormatExplain, PrintfPiecesWithTheirParameters) {
    EXPECT_EQ(ExplanationText(PrintfExplanation("%d + %d = %d", "1,2,3")),
              "0-12 the format: 3 pieces, each formatted with a parameter of its own; wrote "
              "'1 + 2 = 3'\n"
              "  0-2 piece 1, parameter 1 '1': wrote '1'\n"
              "    0-2 %d: " +
                  kInt +
                  "\n"
                  "  2-7 piece 2, parameter 2 '2': wrote ' + 2'\n"
                  "    2-5 literal text ' + '\n"
                  "    5-7 %d: " +
                  kInt +
                  "\n"
                  "  7-12 piece 3, parameter 3 '3': wrote ' = 3'\n"
                  "    7-10 literal text ' = '\n"
                  "    10-12 %d: " +
                  kInt + "\n");
}

TEST(FormatExplain, PrintfFlagsWidthPrecisionAndATrailingPiece) {
    // With precision 3 the value 2.5 becomes '2.500', five characters, and the left-aligning flag
    // adds three blanks on the right to reach width 8. The 0 flag is still listed, though '-'
    // overrides it. The '|' after the last conversion is a piece of its own and takes a second
    // parameter, which the list does not have, so it shows as ''.
    EXPECT_EQ(ExplanationText(PrintfExplanation("%-08.3Lf|", "2.5")),
              "0-9 the format: 2 pieces, each formatted with a parameter of its own; wrote "
              "'2.500   |'\n"
              "  0-8 piece 1, parameter 1 '2.5': wrote '2.500   '\n"
              "    0-8 %-08.3Lf: the value as an 80-bit long double (L), fixed-point notation; "
              "flags - left-aligned, 0 padded with zeros; width 8; precision 3\n"
              "  8-9 piece 2, parameter 2 '' (taken and not used): wrote '|'\n"
              "    8-9 literal text '|'\n");
}

// Literal percent signs, '*' widths, copied conversions, a list ending in
// quotes (the format stops giving output there).
TEST(FormatExplain, PrintfPiecesPrintedAsTheyStand) {
    // A format without conversions still makes one piece that uses up a parameter. The literal is
    // quoted as it stands in the format, five characters, while the output has the four of '100%'.
    EXPECT_EQ(ExplanationText(PrintfExplanation("100%%", "")),
              "0-5 the format: 1 piece, each formatted with a parameter of its own; wrote "
              "'100%'\n"
              "  0-5 piece 1, parameter 1 '' (taken and not used): wrote '100%'\n"
              "    0-5 literal text '100%%' (%% writes one %)\n");
    // The '*' takes no parameter of its own: the one piece is given '5' and the '3' is never
    // reached.
    EXPECT_EQ(ExplanationText(PrintfExplanation("%*d", "5,3")),
              "0-3 the format: 1 piece, each formatted with a parameter of its own; wrote "
              "'%*d'\n"
              "  0-3 piece 1, parameter 1 '5': wrote '%*d'\n"
              "    0-3 '%*d': printed as it stands (its conversion cannot be read: '*' widths, "
              "'$' positions and other modifiers are not taken)\n");
    // An unformatted %p still closes its piece as a readable conversion would, which is why 'b'
    // starts piece 2 at offset 3.
    EXPECT_EQ(ExplanationText(PrintfExplanation("a%pb", "")),
              "0-4 the format: 2 pieces, each formatted with a parameter of its own; wrote "
              "'a%pb'\n"
              "  0-3 piece 1, parameter 1 '': wrote 'a%p'\n"
              "    0-3 'a%p': copied as it stands (n and p are not formatted)\n"
              "  3-4 piece 2, parameter 2 '' (taken and not used): wrote 'b'\n"
              "    3-4 literal text 'b'\n");
    // The quote before the 2 is never closed, so the second piece gets no parameter and
    // contributes nothing, not even the blank in front of its conversion. Its parts are explained
    // all the same, and the output ends after '1'.
    EXPECT_EQ(ExplanationText(PrintfExplanation("%d %d", "1,\"2")),
              "0-5 the format: 2 pieces, each formatted with a parameter of its own; wrote "
              "'1'\n"
              "  0-2 piece 1, parameter 1 '1': wrote '1'\n"
              "    0-2 %d: " +
                  kInt +
                  "\n"
                  "  2-5 piece 2: adds nothing (the parameter list ends inside double quotes)\n"
                  "    2-3 literal text ' '\n"
                  "    3-5 %d: " +
                  kInt + "\n");
}

// One format made of a single conversion, so that piece 1 and the conversion both span the whole
// format.
struct ConversionCase {
    const char* format;
    const char* parameter;
    const char* line;    // the conversion's line
    const char* output;  // what the piece wrote
};

TEST(FormatExplain, PrintfEachConversionType) {
    // Several parameters are chosen so that a wrong size would show. 70000 does not fit 16 bits
    // and leaves 70000 - 65536 = 4464; 5000000000 needs more than 32 bits; and 0.1 to ten places
    // ends in 15 as a float but in 00 as a double.
    const ConversionCase cases[] = {
        {"%i", "-7", "%i: the parameter as a 32-bit integer, a signed decimal integer", "-7"},
        {"%u", "7", "%u: the parameter as a 32-bit integer, an unsigned decimal integer", "7"},
        {"%x", "255",
         "%x: the parameter as a 32-bit integer, a hexadecimal integer, lower-case "
         "digits",
         "ff"},
        {"%X", "255",
         "%X: the parameter as a 32-bit integer, a hexadecimal integer, upper-case "
         "digits",
         "FF"},
        {"%o", "8", "%o: the parameter as a 32-bit integer, an octal integer", "10"},
        {"%c", "65", "%c: the parameter as a 32-bit integer, a character", "A"},
        {"%hd", "70000", "%hd: the parameter as a 16-bit integer (h), a signed decimal integer",
         "4464"},
        {"%ld", "-1", "%ld: the parameter as a 32-bit long (l), a signed decimal integer", "-1"},
        {"%Ld", "5000000000",
         "%Ld: the parameter as a 64-bit integer (L), a signed decimal "
         "integer",
         "5000000000"},
        {"%.10f", "0.1",
         "%.10f: the value rounded to a float (single precision), fixed-point "
         "notation; precision 10",
         "0.1000000015"},
        {"%.10lf", "0.1", "%.10lf: the value as a double (l), fixed-point notation; precision 10",
         "0.1000000000"},
        {"%e", "1500",
         "%e: the value rounded to a float (single precision), exponent notation "
         "(e)",
         "1.500000e+03"},
        {"%E", "1500",
         "%E: the value rounded to a float (single precision), exponent notation "
         "(E)",
         "1.500000E+03"},
        {"%g", "0.25",
         "%g: the value rounded to a float (single precision), fixed or exponent "
         "notation, whichever is shorter (g)",
         "0.25"},
        {"%G", "1e-10",
         "%G: the value rounded to a float (single precision), fixed or exponent "
         "notation, whichever is shorter (G)",
         "1E-10"},
        {"%+5s", "ab", "%+5s: the parameter's text, a text; flags + always a sign; width 5",
         "   ab"},
        {"%#x", "255",
         "%#x: the parameter as a 32-bit integer, a hexadecimal integer, "
         "lower-case digits; flags # alternate form",
         "0xff"},
        {"% d", "3",
         "% d: the parameter as a 32-bit integer, a signed decimal integer; flags "
         "space: a space for a plus sign",
         " 3"},
    };
    for (const ConversionCase& c : cases) {
        const auto lines = PrintfExplanation(c.format, c.parameter);
        // The three lines are the format, its piece and the conversion. The check is fatal because
        // the lines after it index entries 1 and 2; a failure therefore also ends the test before
        // the remaining cases.
        ASSERT_EQ(lines.size(), 3u) << c.format;
        EXPECT_EQ(lines[2].text, c.line) << c.format;
        EXPECT_EQ(lines[1].text, std::string("piece 1, parameter 1 '") + c.parameter +
                                     "': wrote '" + c.output + "'")
            << c.format;
        EXPECT_EQ(lines[2].style, pemrix::LineStyle::Conversion);
    }
}

// With a calculator the floating parameters are expressions.
TEST(FormatExplain, PrintfWithTheCalculator) {
    // The calculator is owned here and lent to the explanation as a plain pointer, so it has to
    // outlive the call.
    const auto calc = pemrix::MakeCalculator();
    const auto lines = PrintfExplanation("%g", "1/4", calc.get());
    EXPECT_EQ(lines[1].text, "piece 1, parameter 1 '1/4': wrote '0.25'");
    // Without a calculator only the number at the start of the text counts: '1/4' gives 1, not
    // 0.25.
    EXPECT_EQ(PrintfExplanation("%g", "1/4")[1].text, "piece 1, parameter 1 '1/4': wrote '1'");
}

// The pieces the read-back shows are the ones that make the row.
TEST(FormatExplain, PrintfPiecesMakeTheRow) {
    // The formats mix ordinary conversions with the special cases: %% inside a literal, %p and %n
    // copied through, and a '*' width that is printed as it stands.
    const char* formats[] = {"%d + %d = %d", "x%5.1fy%%z%s", "%hd%c", "a%pb%n", "%*d|%d"};
    for (const char* format : formats) {
        std::vector<PrintedPiece> pieces;
        const std::string row = PrintValues(format, "1,2,3", nullptr, nullptr, &pieces);
        std::string joined;
        // The end of the piece before. Requiring every start to equal it rules out gaps and
        // overlaps: "a%pb%n" must give 0-3 and then 3-6.
        std::size_t at = 0;
        for (const PrintedPiece& p : pieces) {
            EXPECT_EQ(p.start, at) << format;
            at = p.end;
            joined += p.output;
        }
        // The last piece has to reach the end of the format, so no trailing text is lost.
        EXPECT_EQ(at, std::string(format).size());
        EXPECT_EQ(joined, row) << format;
        // Asking for the pieces must not change the row that is formatted.
        EXPECT_EQ(row, PrintValues(format, "1,2,3", nullptr)) << format;
    }
}

// Scanf directives are listed flat, without the piece level of Printf, and white space between
// conversions gets a line of its own. Here too the offsets count in the format, while the values
// read are shown as a row entry shows them: 3.5 appears with six decimals.
TEST(FormatExplain, ScanfItemsAndWhatTheyRead) {
    EXPECT_EQ(ExplanationText(ScanfExplanation("%d %f %s", "12 3.5 abc")),
              "0-8 the format, scanned over the data: 3 items, 3 assigned\n"
              "  0-2 %d: item 1, a signed decimal integer into a 32-bit int; read '12'\n"
              "  2-3 white space ' ': skips any white space in the data\n"
              "  3-5 %f: item 2, a floating-point number into a float; read '3.500000'\n"
              "  5-6 white space ' ': skips any white space in the data\n"
              "  6-8 %s: item 3, a word (up to white space) into a text; read 'abc'\n");
}

// A scan that stops early: the items after it are not assigned.
TEST(FormatExplain, ScanfStopsEarly) {
    // The first %d takes the only number, and the second finds the data at its end. It keeps its
    // number and its entry, and shows the 0 it started with.
    EXPECT_EQ(ExplanationText(ScanfExplanation("%d%d", "7")),
              "0-4 the format, scanned over the data: 2 items, 1 assigned\n"
              "  0-2 %d: item 1, a signed decimal integer into a 32-bit int; read '7'\n"
              "  2-4 %d: item 2, a signed decimal integer into a 32-bit int; not assigned (the "
              "scan stopped before it), shows '0'\n");
    // The scan fails on the literal, since 'y' is not 'x', before it reaches the conversion. This
    // is a plain count of 0, unlike the next case.
    EXPECT_EQ(ExplanationText(ScanfExplanation("x=%d", "y=1")),
              "0-4 the format, scanned over the data: 1 item, 0 assigned\n"
              "  0-2 literal text 'x=': must stand in the data (white space in it skips any "
              "white space)\n"
              "  2-4 %d: item 1, a signed decimal integer into a 32-bit int; not assigned (the "
              "scan stopped before it), shows '0'\n");
    // Empty data ends before anything could be converted or mismatched. The C scan functions
    // report that as EOF instead of 0, and the heading words it differently too.
    EXPECT_EQ(ExplanationText(ScanfExplanation("%d", "")),
              "0-2 the format, scanned over the data: 1 item, none assigned: the data ended "
              "before the first conversion\n"
              "  0-2 %d: item 1, a signed decimal integer into a 32-bit int; not assigned (the "
              "scan stopped before it), shows '0'\n");
}

TEST(FormatExplain, ScanfSuppressedSetsWidthsAndPercent) {
    // The suppressed conversion uses up the '1' but gets no item number, so the second conversion
    // is item 1 and reads '2'.
    EXPECT_EQ(ExplanationText(ScanfExplanation("%*d %d", "1 2")),
              "0-6 the format, scanned over the data: 1 item, 1 assigned\n"
              "  0-3 %*d: a conversion read and thrown away (no item)\n"
              "  3-4 white space ' ': skips any white space in the data\n"
              "  4-6 %d: item 1, a signed decimal integer into a 32-bit int; read '2'\n");
    // The set stops at the first character outside it, so the 'd' stays unread.
    EXPECT_EQ(ScanfExplanation("%[a-c]", "abcd")[1].text,
              "%[a-c]: item 1, characters of the scan set into a text; read 'abc'");
    // The width is a count for %c: five of the seven characters are taken.
    EXPECT_EQ(ScanfExplanation("%5c", "abcdefg")[1].text,
              "%5c: item 1, characters, white space included (as many as the width, else one) "
              "into a text; width 5; read 'abcde'");
    // 1ffff needs 17 bits; the 16-bit target keeps the low four hexadecimal digits, ffff.
    EXPECT_EQ(ScanfExplanation("%hx", "1ffff")[1].text,
              "%hx: item 1, a hexadecimal integer into a 16-bit integer (h); read 'ffff'");
    EXPECT_EQ(ScanfExplanation("%Lf", "2.5")[1].text,
              "%Lf: item 1, a floating-point number into a long double (L); read '2.500000'");
    // The value is shown in the base it was read in: 17 octal, not 15.
    EXPECT_EQ(ScanfExplanation("%lo", "17")[1].text,
              "%lo: item 1, an octal integer into a 32-bit long; read '17'");
    EXPECT_EQ(ExplanationText(ScanfExplanation("100%%", "100%")),
              "0-5 the format, scanned over the data: 0 items, 0 assigned\n"
              "  0-3 literal text '100': must stand in the data (white space in it skips any "
              "white space)\n"
              "  3-5 '%%': a '%' in the data\n");
    // The unfinished conversion still gets a line covering offsets 1 to 3, but it counts as no
    // item.
    EXPECT_EQ(ExplanationText(ScanfExplanation("a%5", "a")),
              "0-3 the format, scanned over the data: 0 items, 0 assigned\n"
              "  0-1 literal text 'a': must stand in the data (white space in it skips any white "
              "space)\n"
              "  1-3 '%5': a conversion the format ends in before its letter (no item)\n");
}

// The directives cover the format exactly and their conversions are the
// row's entries.
TEST(FormatExplain, ScanDirectivesCoverTheFormat) {
    // Besides ordinary formats these hold suppressed conversions, scan sets with and without a
    // width beside them, %% between conversions, formats that break off inside a conversion, and
    // the empty format.
    const char* formats[] = {"%d %f %s", "%*d %d", "%[a-c]x%%%5c", "%*[ab]%d", "a%5", "%*%d%", ""};
    for (const char* format : formats) {
        std::size_t at = 0;
        int conversions = 0;
        for (const ScanDirective& d : ReadScanFormat(format)) {
            // Directives must follow each other without a gap and, by the next check, hold at
            // least one character each. For the empty format the loop does not run, and the end
            // stays at 0, its length.
            EXPECT_EQ(d.start, at) << format;
            EXPECT_LT(d.start, d.end) << format;
            at = d.end;
            // The comparison adds 1 for a directive that gives an item and 0 for the other kinds,
            // such as literals.
            conversions += d.kind == ScanDirective::Conversion;
        }
        EXPECT_EQ(at, std::string(format).size()) << format;
        std::vector<std::string> values;
        // The data does not suit most of these formats, and that is intended: a conversion that is
        // not reached must still have its entry. "%[a-c]x%%%5c" fails on the '1' at once and yet
        // needs two values.
        ScanValues(format, "1 2 3", nullptr, &values);
        EXPECT_EQ(static_cast<int>(values.size()), conversions) << format;
    }
}

}  // namespace
