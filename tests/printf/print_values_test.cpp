// PrintValues: pieces and kinds, parameter lists, the calculator, and
// agreement with glibc's printf applied to the whole format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "apps/pemrix/print_values.h"
#include "engine/calculator.h"
#include "tests/printf/glibc_reference.h"

namespace {

struct Case {
    std::string format;
    std::string parameters;
    std::string text;
};

void ExpectTexts(const std::vector<Case>& cases, calculator* calc = nullptr) {
    for (const Case& c : cases) {
        EXPECT_EQ(PrintValues(c.format.c_str(), c.parameters.c_str(), calc), c.text)
            << "format «" << c.format << "» parameters «" << c.parameters << "»";
    }
}

// The calculator as Pemrix sets it up: built with 7, then options 22.
struct PemrixCalculator {
    calculator calc{7};
    PemrixCalculator() { calc.options = 22; }
};

}  // namespace

TEST(PrintValues, WithoutCalculator) {
    ExpectTexts({
        {"%d + %d = %d", "1,2,3", "1 + 2 = 3"},
        {"%.10f", "0.1", "0.1000000015"},
        {"%.10lf", "0.1", "0.1000000000"},
        {"%hd", "70000", "4464"},
        {"%c", "65", "A"},
        {"%x", "255", "ff"},
        {"%d", "2+3", "2"},
        {"%g", "1/4", "1"},
        {"%s!", "\"a,b\"", "a,b!"},
        {"a%pb", "", "a%pb"},
        {"100%%", "", "100%"},
        {"", "1,2", ""},
    });
}

TEST(PrintValues, WithCalculator) {
    PemrixCalculator p;
    ExpectTexts(
        {
            {"%d", "2+3", "2"},  // integers never go through the calculator
            {"%g", "1/4", "0.25"},
            {"%g", "x = 3", "3"},
            {"%g %d", "x * 2, x", "6 0"},  // x stays defined; %d reads the text "x"
            {"%.10f", "1/3", GlibcText("%.10f", static_cast<double>(1.0f / 3))},
            {"%.20Lf", "1/3", GlibcText("%.20Lf", 1.0L / 3)},
            {"%.3Lf|%G", "pi,1e300*1e300", "3.142|INF"},
            {"%f", "1 +", "nan"},  // an invalid expression gives NaN
            {"%lf", "", "nan"},    // and so does an empty one
            // A piece shown as text still evaluates its parameter.
            {"%*g|%g", "y = 4, y + 1", "%*g|5"},
        },
        &p.calc);
}

// Kinds by the letter and the character before it, one or more per kind.
TEST(PrintValues, Kinds) {
    ExpectTexts({
        // 0: no conversion letter: literal text, "%5%" printed as glibc does
        {"plain", "", "plain"},
        {"x%5%y", "", "x%y"},
        {"end %5", "", "end %5"},
        // 1: 'h', a 32-bit long cut to 16 bits
        {"%hd", "-32769", "32767"},
        {"%hu", "-1", "65535"},
        {"%hhd", "200", "-56"},
        {"%hc", "65", "A"},
        // 2: a 32-bit long: decimal, blanks and sign first, the rest ignored,
        // saturated as a 32-bit strtol saturates
        {"%d", " -12abc", "-12"},
        {"%i", "+7", "7"},
        {"%d", "0x10", "0"},
        {"%d", "abc", "0"},
        {"%d", "4294967297", "2147483647"},
        {"%d", "-4294967297", "-2147483648"},
        {"%u", "-1", "4294967295"},
        {"%o|%X", "8,255", "10|FF"},
        // 3: 'l', also 32 bits
        {"%lx", "-1", "ffffffff"},
        {"%ld", "4294967297", "2147483647"},
        {"%lld", "-5", "-5"},
        {"%lc", "66", "B"},
        // 4: 'L', 64 bits
        {"%Ld", "4294967297", "4294967297"},
        {"%Lx", "-1", "ffffffffffffffff"},
        {"%Ld", "99999999999999999999", "9223372036854775807"},
        {"%Lc", "65", "A"},
        // 5: single precision passed as a double
        {"%f", "0.1", "0.100000"},
        {"%.10e", "0.1", GlibcText("%.10e", static_cast<double>(0.1f))},
        {"%g", "1e39", "inf"},
        {"%f", "abc", "0.000000"},
        {"%hf", "0.1", "0.100000"},  // 'h' is no float length: none
        // 6: double
        {"%.17lg", "0.1", "0.10000000000000001"},
        {"%le", "1e308", "1.000000e+308"},
        // 7: extended
        {"%.20Lf", "0.1", GlibcText("%.20Lf", 0.1L)},
        {"%Lg", "1e4000", "1e+4000"},
        // 8: the text without its quotes
        {"[%5s]", "ab", "[   ab]"},
        {"%.2s", "\"x,y\"", "x,"},
        {"[%s]", "", "[]"},
        // 9: n and p pieces are copied as they stand
        {"%n", "5", "%n"},
        {"x%5p|%lln", "1,2", "x%5p|%lln"},
    });
}

// Parameters are cut at commas outside double quotes; quotes are dropped; a used
// up list gives empty parameters; a list ending inside quotes loses that piece.
TEST(PrintValues, ParameterLists) {
    ExpectTexts({
        {"%s|%s|%s", "a,b,c", "a|b|c"},
        {"%s|%s", "\"a,b\",c", "a,b|c"},
        {"%s|%s", "a\"b,c\"d,e", "ab,cd|e"},
        {"%s|%s|%s", "a", "a||"},
        {"%d%d", "1,", "10"},
        {"%s|%s", "\"a,b", "|"},
        {"%s|%s", "a,\"b", "a"},
        {"%d tail", "1", "1 tail"},  // the trailing piece takes the empty parameter
        {"%d tail", "\"1", " tail"},
        {"%s", "\"\"\"\"", ""},
        {"%s", " spaced ", " spaced "},
    });
}

// Pieces the C library could not be given safely are shown as literal text.
TEST(PrintValues, UnsafePiecesStayText) {
    ExpectTexts({
        {"%*d|%d", "5,6", "%*d|6"},
        {"%.*f|%d", "5,6", "%.*f|6"},
        {"%1$d|%d", "5,6", "%1$d|6"},
        {"%a|%d", "1,2", "%a|%d"},  // one literal piece: "%a|%" is no group glibc reads as "%"
        {"%m%d", "1", "%m%d"},
        {"%Zd", "1", "%Zd"},
        {"%5%%d", "1", "%1"},  // "%5%" is a percent sign, then "%d"
    });
}

// Results are cut at 4095 characters; a character 0 ends its piece's text.
TEST(PrintValues, LongResultsAndCharacterZero) {
    EXPECT_EQ(PrintValues("%5000d", "1", nullptr), std::string(4095, ' '));
    EXPECT_EQ(PrintValues("%-99999999999d|", "1", nullptr), "1" + std::string(4094, ' '));
    EXPECT_EQ(PrintValues("%.99999f", "1", nullptr), ("1." + std::string(4093, '0')));
    std::string format, parameters, expected;
    for (int i = 0; i < 1000; ++i) {
        format += "%d;";
        parameters += std::to_string(i) + ",";
        expected += std::to_string(i) + ";";
    }
    EXPECT_EQ(PrintValues(format.c_str(), parameters.c_str(), nullptr), expected.substr(0, 4095));
    EXPECT_EQ(PrintValues("%c|%d", "0,5", nullptr), "|5");
    EXPECT_EQ(PrintValues(nullptr, nullptr, nullptr), "");
}

// Well-formed formats give exactly glibc's text for the whole format, with each
// parameter converted at the width its kind gives.
TEST(PrintValues, AgreesWithGlibc) {
    const char* prefixes[] = {"", "v=", "%%", "a%5%b", "%-08.2l%", "100%% "};
    const char* flags[] = {"", "-", "+", " ", "#", "0", "'", "-+", "+0", " #0", "-0", "#-", "'+"};
    const char* widths[] = {"", "1", "7", "12", "40"};
    const char* precisions[] = {"", ".", ".0", ".3", ".17", ".40"};
    const char* integer_lengths[] = {"", "h", "hh", "l", "ll", "L", "j", "z", "q"};
    const char* float_lengths[] = {"", "l", "L"};
    // Parameter texts and the value a decimal reading gives them.
    const struct {
        const char* text;
        int64_t value;
    } integers[] = {
        {"0", 0},
        {"1", 1},
        {"-1", -1},
        {"255", 255},
        {"65535", 65535},
        {"-32769", -32769},
        {" 70000 apples", 70000},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"4294967297", 4294967297},
        {"-9223372036854775807", -INT64_MAX},
        {"x", 0},
    };
    const char* floats[] = {"0",       "-0.0",   "0.1", "2.5",  "-1e-5",  "123456789.125", "1e300",
                            "-1e-320", "1e4000", "inf", "-nan", "3.4e38", "junk"};
    const char* texts[] = {"", "abc", "longer text here"};

    std::mt19937 random(6);
    auto pick = [&](const auto& table) {
        return table[random() % (sizeof table / sizeof table[0])];
    };
    for (int round = 0; round < 6000; ++round) {
        const std::string prefix = pick(prefixes);
        const std::string modifier = std::string(pick(flags)) + pick(widths) + pick(precisions);
        std::string format, parameter, expected;
        switch (round % 4) {
            case 0:
            case 1: {
                const std::string length = pick(integer_lengths);
                const char letter = "diuxXo"[random() % 6];
                format = prefix + "%" + modifier + length + letter;
                const auto& integer = pick(integers);
                parameter = integer.text;
                const int64_t n = integer.value;
                const int32_t long32 = n > INT32_MAX   ? INT32_MAX
                                       : n < INT32_MIN ? INT32_MIN
                                                       : static_cast<int32_t>(n);
                const bool is_signed = letter == 'd' || letter == 'i';
                if (length == "L") {
                    expected = GlibcText(format, static_cast<long long>(n));
                } else if (length == "h" || length == "hh") {
                    expected = GlibcText(format, static_cast<int>(static_cast<int16_t>(long32)));
                } else if (length.empty()) {
                    expected = GlibcText(format, static_cast<int>(long32));
                } else {  // glibc reads 64 bits here: pass the 32-bit value widened
                    const long long wide =
                        is_signed ? long32 : static_cast<long long>(static_cast<uint32_t>(long32));
                    expected = GlibcText(format, wide);
                }
                break;
            }
            case 2: {
                const std::string length = pick(float_lengths);
                const char letter = "feEgG"[random() % 5];
                format = prefix + "%" + modifier + length + letter;
                parameter = pick(floats);
                if (length == "L") {
                    expected = GlibcText(format, std::strtold(parameter.c_str(), nullptr));
                } else if (length == "l") {
                    expected = GlibcText(format, std::strtod(parameter.c_str(), nullptr));
                } else {
                    const float single =
                        static_cast<float>(std::strtod(parameter.c_str(), nullptr));
                    expected = GlibcText(format, static_cast<double>(single));
                }
                break;
            }
            default: {
                if (random() % 2 == 0) {
                    format = prefix + "%" + modifier + "c";
                    const auto& integer = pick(integers);
                    parameter = integer.text;
                    const int64_t n = integer.value;
                    const int32_t long32 = n > INT32_MAX   ? INT32_MAX
                                           : n < INT32_MIN ? INT32_MIN
                                                           : static_cast<int32_t>(n);
                    expected = GlibcText(format, static_cast<int>(long32));
                } else {
                    format = prefix + "%" + modifier + "s";
                    parameter = pick(texts);
                    expected = GlibcText(format, parameter.c_str());
                }
                break;
            }
        }
        expected = expected.substr(0, expected.find('\0'));  // pieces are zero-terminated texts
        expected = expected.substr(0, 4095);
        ASSERT_EQ(PrintValues(format.c_str(), parameter.c_str(), nullptr), expected)
            << "format «" << format << "» parameter «" << parameter << "»";
    }
}
