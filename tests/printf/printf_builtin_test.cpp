// The printf built-in (prn, fprn, printf) through a real calculator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/printf_builtin.h"
#include "tests/printf/glibc_reference.h"

namespace {

// The text of one expression in a C-style calculator, or the error line.
std::string Text(calculator& c, const std::string& expression) {
    c.evaluate(expression.c_str());
    return c.error_text[0] != '\0' ? std::string("error: ") + c.error_text : c.result_text;
}

std::string Text(const std::string& expression) {
    calculator c(0);
    return Text(c, expression);
}

struct Case {
    const char* expression;
    const char* text;
};

void ExpectTexts(const std::vector<Case>& cases) {
    calculator c(0);
    for (const Case& k : cases) EXPECT_EQ(Text(c, k.expression), k.text) << k.expression;
}

}  // namespace

// Each piece takes one argument slot, with or without a conversion.
TEST(PrintfBuiltin, PiecesAndArgumentSlots) {
    ExpectTexts({
        {R"(prn("%d", 5))", "5"},
        {R"(prn("%d apples", 5))", "5"},
        {R"(prn("%d apples", 5, 0))", "5 apples"},
        {R"(prn("hello"))", ""},
        {R"(prn("hello", 0))", "hello"},
        {R"(prn("%d"))", ""},
        {R"(prn(5, 6))", ""},  // no format text
        {R"(prn("%%", 0))", "%"},
        {R"(prn("100%% of %d%%", 7, 0))", "100% of 7%"},
        {R"(prn("%d-%d-%d", 1, 2))", "1-2"},
        {R"(prn("%d|", 1, 2, 3, 4))", "1|"},  // surplus arguments are ignored
        {R"(prn("%5.2f|%Lx", 3.14159, 255))", " 3.14|ff"},
        {R"(prn("%p", 1))", "%p"},
        {R"(prn("a%%b%n|%d", 1, 2))", "a%%b%n|2"},  // n and p pieces stand as written
        {R"(fprn("%x", 255))", "ff"},
        {R"(printf("%o", 8))", "10"},
    });
}

// After 'l' and by default the low 32 bits, after 'L' 64, after 'h' 16; a real
// argument is truncated toward zero, an integer one converts exactly.
TEST(PrintfBuiltin, ArgumentWidths) {
    ExpectTexts({
        {R"(prn("%ld", 4294967297))", "1"},
        {R"(prn("%Ld", 4294967297))", "4294967297"},
        {R"(prn("%hd", 65535))", "-1"},
        {R"(prn("%lx", -1))", "ffffffff"},
        {R"(prn("%x", -1))", "ffffffff"},
        {R"(prn("%Lx", -1))", "ffffffffffffffff"},
        {R"(prn("%hx", -1))", "ffff"},
        {R"(prn("%hhx", -1))", "ff"},
        {R"(prn("%lld", 4294967297))", "1"},  // the letter before is 'l'
        {R"(prn("%jd %zd %qd", 4294967298, 4294967299, 4294967300))", "2 3 4"},
        {R"(prn("%u", 2147483648))", "2147483648"},
        {R"(prn("%d", 2147483648))", "-2147483648"},
        {R"(prn("%x", 2.9))", "2"},
        {R"(prn("%d", -2.9))", "-2"},
        {R"(prn("%f", 7))", "7.000000"},
        {R"(prn("%c%c", 321, 'B'))", "AB"},  // the low 8 bits
        {R"(prn("%s|%s", "abc", 'Z'))", "abc|Z"},
        {R"(prn("[%s]", 5, 0))", "[]"},  // a number keeps no text
        {R"(prn("%ls", "wide?"))", "wide?"},
    });
}

// Floats: rounded to double unless 'L'.
TEST(PrintfBuiltin, FloatWidths) {
    calculator c(0);
    const long double third = c.evaluate("1.0/3");
    EXPECT_EQ(Text(c, R"(prn("%.25f", 1.0/3))"), GlibcText("%.25f", static_cast<double>(third)));
    EXPECT_EQ(Text(c, R"(prn("%.25Lf", 1.0/3))"), GlibcText("%.25Lf", third));
    EXPECT_EQ(Text(c, R"(prn("%.25lf", 1.0/3))"), GlibcText("%.25lf", static_cast<double>(third)));
    EXPECT_EQ(Text(c, R"(prn("%g %G", fact(1755), -fact(1755)))"), "inf -INF");
    EXPECT_EQ(Text(c, R"(prn("%Lg", 1e300 * 1e300))"), "1e+600");
    EXPECT_EQ(Text(c, R"(prn("%g", 1e300 * 1e300))"), "inf");  // too large for a double
}

// The program's own letters: literal text up to the first '%', then the number
// formatter; flags and width are ignored, F reads its digit count.
TEST(PrintfBuiltin, OwnLetters) {
    ExpectTexts({
        {R"(prn("%b", 5))", "101"},
        {R"(prn("x=%8b", 5))", "x=00000101"},
        {R"(prn("b:%%%4b", 5))", "b:0101"},  // %% inside the binary pattern writes nothing
        {R"(prn("size %B", 1536))", "size 1.5KB"},
        {R"(prn("%5S", 1234))", "1.234k"},
        {R"(prn("%N", 12345))", "12.35e3"},
        {R"(prn("%t", 3661))", "1:h 1:m 1:s "},
        {R"(prn("%D", 0.5))", "28`38'52\""},
        {R"(prn("%C|", 10, 0))", "LF '\\n'|"},
        {R"(prn("%C", 321))", "'A'"},
        {R"(prn("%2F", 3.14159))", "3+1/7"},
        {R"(prn("%3F", 3.14159))", "3+9/64"},
        {R"(prn("%F", 0.5))", "1/2"},
        {R"(prn("%-2F", 3.14159))", "3+9/64"},  // outside 1..6: tolerance 10^-3
        {R"(prn("%99999999999F", 3.14159))", "3+9/64"},
        {R"(prn("%lc", 65))", "'A'W"},
        {R"(prn("at %-9.3lc", 66))", "at 'B'W"},
    });
}

// A piece ends after 256 characters, and then the output ends as well; the
// output holds at most 255 characters.
TEST(PrintfBuiltin, LongPiecesAndOutput) {
    // The literal is at most 255 characters: a piece without '%' cannot reach
    // 256, but an unfinished conversion takes its characters too.
    const std::string spaces(250, ' ');
    EXPECT_EQ(Text("prn(\"" + spaces + "%d\", 1)"), spaces + "1");
    EXPECT_EQ(Text("prn(\"%300d|%d\", 1, 2)"), std::string(255, ' '));
    EXPECT_EQ(Text("prn(\"%.300f\", 1)"), ("1." + std::string(300, '0')).substr(0, 255));
    const std::string long_text(255, 'x');
    calculator c(0);
    EXPECT_EQ(Text(c, "t = \"" + long_text + "\""), long_text);
    EXPECT_EQ(Text(c, R"(prn("ab%s", t))"), ("ab" + long_text).substr(0, 255));
    EXPECT_EQ(Text(c, R"(prn("%s%s", t, t))"), long_text);
    EXPECT_EQ(Text(c, R"(prn("%99999999999d|", 1, 2))"), std::string(255, ' '));
    EXPECT_EQ(Text(c, R"(prn("%F", 1e300))"), GlibcText("%f", 1e300).substr(0, 255));
    EXPECT_EQ(Text(c, R"(prn("%.16b", -1))"), std::string(64, '1'));
}

// A piece of 256 characters, with a letter or without, ends the output; a
// shorter one lets the next follow. Formats from expressions hold at most 255
// characters, so the routine is called directly here.
TEST(PrintfBuiltin, PieceOf256CharactersEndsTheOutput) {
    char out[calculator::text_size];
    value args[2];
    args[0].integer = 1;
    args[1].integer = 2;
    auto pairs = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "%%";
        return text;
    };
    const struct {
        std::string format;
        std::string text;
    } cases[] = {
        {pairs(128) + "X%d", std::string(128, '%')},
        {pairs(127) + "%d" + "X%d", std::string(127, '%') + "1"},
        {pairs(126) + "-%d" + "X%d", std::string(126, '%') + "-1X2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintfBuiltin(out, c.format.c_str(), 2, args),
                  static_cast<int64_t>(c.text.size()));
        EXPECT_EQ(std::string(out), c.text) << c.format;
    }
}

// Pieces the C library could not be given safely print as literal text with
// "%%" (and the like) collapsed, still using their argument slot.
TEST(PrintfBuiltin, UnsafePiecesStayText) {
    ExpectTexts({
        {R"(prn("%*d|%d", 5, 6))", "%*d|6"},
        {R"(prn("%.*f|%d", 5, 6))", "%.*f|6"},
        {R"(prn("%1$d|%d", 5, 6))", "%1$d|6"},
        {R"(prn("%a%d", 5))", "%a%d"},    // "%a%" would be a conversion to glibc
        {R"(prn("%m%%d", 5))", "%m%%d"},  // and "%m" one that reads errno
        {R"(prn("%5%%d", 5))", "%5"},     // "%5%" is a percent sign, then "%d"
        {R"(prn("50%% %*%x", 5))", "50% %*%x"},
        {R"(prn("%I d", 5))", "%I d"},
        {R"(prn("%Zd", 5))", "%Zd"},
        {R"(prn("tail %5", 1))", "tail %5"},  // the format ends inside a conversion
        {R"(prn("%jd %-5.3m", 1, 2))", "1 %-5.3m"},
    });
}

// Well-formed conversions give exactly glibc's text for the whole format, with
// the argument read at the widths of this language.
TEST(PrintfBuiltin, AgreesWithGlibc) {
    const char* prefixes[] = {"", "v=", "%%", "a%5%b", "%-08.2l%", "100%% "};
    const char* flags[] = {"", "-", "+", " ", "#", "0", "'", "-+", "+0", " #0", "-0", "#-", "'+"};
    const char* widths[] = {"", "1", "7", "12", "40"};
    const char* precisions[] = {"", ".", ".0", ".3", ".17", ".40"};
    const char* integer_lengths[] = {"", "h", "hh", "l", "ll", "L", "j", "z", "q"};
    const char* float_lengths[] = {"", "l", "L"};
    const char* integers[] = {"0",
                              "1",
                              "-1",
                              "255",
                              "65535",
                              "-32769",
                              "4294967297",
                              "-2147483649",
                              "9223372036854775807",
                              "-9223372036854775807 - 1",
                              "2.9",
                              "-1e10",
                              "1e30"};
    const char* floats[] = {
        "0",     "-0.0",    "1.0/3",         "2.5",        "-1e-5",       "123456789.125",
        "1e300", "-1e-320", "1e300 * 1e300", "fact(1755)", "-fact(1755)", "sqrt(-1)",
        "7"};
    const char* texts[] = {"\"\"", "\"abc\"", "\"longer text here\""};

    std::mt19937 random(2024);
    auto pick = [&](const auto& table) {
        return table[random() % (sizeof table / sizeof table[0])];
    };
    calculator c(0);
    for (int round = 0; round < 6000; ++round) {
        const std::string prefix = pick(prefixes);
        const std::string modifier = std::string(pick(flags)) + pick(widths) + pick(precisions);
        std::string format, argument, expected;
        switch (round % 4) {
            case 0:
            case 1: {  // integers
                const std::string length = pick(integer_lengths);
                const char letter = "diuxXo"[random() % 6];
                format = prefix + "%" + modifier + length + letter;
                argument = pick(integers);
                int64_t n = 0;
                c.evaluate(argument.c_str(), &n);
                const bool is_signed = letter == 'd' || letter == 'i';
                if (length == "L") {
                    expected = GlibcText(format, static_cast<long long>(n));
                } else if (length == "h" || length == "hh") {
                    expected = GlibcText(format, static_cast<int>(static_cast<int16_t>(n)));
                } else if (length.empty()) {
                    expected = GlibcText(format, static_cast<int>(static_cast<int32_t>(n)));
                } else {  // glibc reads 64 bits here: pass the 32-bit value widened
                    const long long low = is_signed
                                              ? static_cast<int32_t>(n)
                                              : static_cast<long long>(static_cast<uint32_t>(n));
                    expected = GlibcText(format, low);
                }
                break;
            }
            case 2: {  // floats
                const std::string length = pick(float_lengths);
                const char letter = "feEgG"[random() % 5];
                format = prefix + "%" + modifier + length + letter;
                argument = pick(floats);
                const long double x = c.evaluate(argument.c_str());
                expected = length == "L" ? GlibcText(format, x)
                                         : GlibcText(format, static_cast<double>(x));
                break;
            }
            default: {  // characters and texts
                if (random() % 2 == 0) {
                    format = prefix + "%" + modifier + "c";
                    argument = pick(integers);
                    int64_t n = 0;
                    c.evaluate(argument.c_str(), &n);
                    expected = GlibcText(format, static_cast<int>(static_cast<signed char>(n)));
                } else {
                    format = prefix + "%" + modifier + "s";
                    argument = pick(texts);
                    expected =
                        GlibcText(format, std::string(argument, 1, argument.size() - 2).c_str());
                }
                break;
            }
        }
        const size_t end = expected.find('\0');  // the result is a zero-terminated text
        expected = expected.substr(0, std::min<size_t>(end, 255));
        const std::string expression = "prn(\"" + format + "\", " + argument + ")";
        ASSERT_EQ(Text(c, expression), expected) << expression;
    }
}

// The routine on its own: a null format, a buffer that ends at 255 characters,
// and the count it returns.
TEST(PrintfBuiltin, CalledDirectly) {
    char out[calculator::text_size];
    value args[2];
    args[0].type = type_integer;
    args[0].integer = 42;
    EXPECT_EQ(PrintfBuiltin(out, nullptr, 1, args), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(PrintfBuiltin(out, "n=%d", 1, args), 4);
    EXPECT_STREQ(out, "n=42");
    EXPECT_EQ(PrintfBuiltin(out, "%400d", 1, args), 255);
    EXPECT_EQ(out[255], '\0');
    EXPECT_EQ(std::string(out), std::string(255, ' '));
    args[1].type = type_integer;
    args[1].integer = 0;
    EXPECT_EQ(PrintfBuiltin(out, "%c|", 1, args + 1), 1);  // a character 0 is written and counted
}
