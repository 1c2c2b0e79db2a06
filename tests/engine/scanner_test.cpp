// Literal forms, operator tokens and scanner messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/codepage.h"
#include "tests/engine/engine_test_support.h"

namespace {

constexpr uint32_t kSuffixes = option_suffixes;
constexpr uint32_t kForced = option_forced_float;
constexpr uint32_t kInch = option_inch;

// Multipliers as the rules give them: the double nearest each number, widened.
const long double pi_ = 3.14159265358979323846264338327950288L;
const long double kDegree = static_cast<double>(pi_ / 180);
const long double kMinute = static_cast<double>(pi_ / 10800);
const long double kSecond = static_cast<double>(pi_ / 648000);
long double widened(double x) {
    return x;
}
// x * unit + q * unit / 10^k, the suffix digit rule, in extended precision.
long double suffixed(long double x, long double unit, long double q, long double ten_power) {
    return x * unit + q * unit / ten_power;
}
long double gauge(long double n) {
    return std::exp(static_cast<double>(widened(2.1104) - widened(0.11594) * n));
}

struct literal_case {
    const char* input;
    uint32_t options;
    char type;  // as `fmt` sees it: 'i', 'r', 's'
    long double value;
    uint32_t hints;
    const char* text = "";  // result_text
};

void check(const literal_case& c) {
    SCOPED_TRACE(c.input);
    const outcome r = evaluate(c.input, c.options);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(same_number(r.value, c.value)) << r.value << " vs " << c.value;
    EXPECT_EQ(r.hints, c.hints) << std::hex << r.hints;
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(type_of(c.input, c.options), c.type);
}

TEST(Scanner, IntegerLiteralsAndPrefixes) {
    const literal_case cases[] = {
        {"12", 0, 'i', 12, 0},
        {"0x1F", 0, 'i', 31, hint_hex},
        {"0X1f", 0, 'i', 31, hint_hex},
        {"$1F", 0, 'i', 31, hint_hex},
        {"$", 0, 'i', 0, 0},
        {"0b11111", 0, 'i', 31, hint_binary},
        {"0B101", 0, 'i', 5, hint_binary},
        {"0o37", 0, 'i', 31, hint_octal},
        {"0O37", 0, 'i', 31, hint_octal},
        {"017", 0, 'i', 15, 0},       // C octal, no hint
        {"0x", 0, 'i', 0, hint_hex},  // the C conversion takes "0x" as 0
        {"0b", 0, 'i', 0, 0},         // no digit: 0, and no hint
        // Digit runs wrap silently in 64 bits.
        {"0b1111111111111111111111111111111111111111111111111111111111111111", 0, 'i', -1,
         hint_binary},
        {"0o777777777777777777777777", 0, 'i', -1, hint_octal},
        {"$FFFFFFFFFFFFFFFF", 0, 'i', -1, hint_hex},
        {"9223372036854775807", 0, 'i', 9223372036854775807.0L, 0},
        // Beyond 64 bits the C conversion saturates.
        {"99999999999999999999", 0, 'i', 9223372036854775807.0L, 0},
        {"0x8000000000000000", 0, 'i', 9223372036854775807.0L, hint_hex},
        // Forced float: decimal literals from 1-9 or "." become reals, others stay.
        {"12", kForced, 'r', 12, 0},
        {"012", kForced, 'i', 10, 0},
        {"$C", kForced, 'i', 12, hint_hex},
        {"0", kForced, 'i', 0, 0},
    };
    for (const auto& c : cases) check(c);
}

TEST(Scanner, FloatLiterals) {
    const literal_case cases[] = {
        {"12.0", 0, 'r', 12, 0},
        {"1e3", 0, 'r', 1000, 0},
        {"09", 0, 'r', 9, 0},  // the octal reading stops after 0, the float goes further
        {".5", 0, 'r', 0.5L, 0},
        {"1.", 0, 'r', 1, 0},
        {"0.1", 0, 'r', widened(0.1), 0},  // strtod's double, widened
        {"0x1p3", 0, 'r', 8, hint_hex},
        {"0x1.8p1", 0, 'r', 3, hint_hex},
        {"1e400", 0, 'r', HUGE_VALL, 0},  // the integer reading of 1 did not fail
        {"1e-400", 0, 'r', 0, 0},
        {"0.1e-400", 0, 'r', 0, 0},
        {".1e400", kForced, 'r', HUGE_VALL, 0},  // no integer reading to fail
    };
    for (const auto& c : cases) check(c);
}

// Scale letters and binary sizes with the multiplier the rules give each.
struct scale_suffix {
    const char* letters;
    long double unit;
    bool binary;  // a binary size: no digits follow
};
const scale_suffix kScaleSuffixes[] = {
    {"Y", widened(1e24), false},
    {"Z", widened(1e21), false},
    {"P", widened(1e15), false},
    {"T", widened(1e12), false},
    {"G", widened(1e9), false},
    {"M", widened(1e6), false},
    {"K", widened(1e3), false},
    {"k", widened(1e3), false},
    {"h", 100, false},
    {"D", 10, false},
    {"da", 10, false},
    {"d", widened(0.1), false},
    {"c", widened(0.01), false},
    {"m", widened(0.001), false},
    {"u", widened(1e-6), false},
    {"n", widened(1e-9), false},
    {"p", widened(1e-12), false},
    {"f", widened(1e-15), false},
    {"a", widened(1e-18), false},
    {"z", widened(1e-21), false},
    {"y", widened(1e-24), false},
    {"R", 1, false},
    {"KB", 0x1p10L, true},
    {"MB", 0x1p20L, true},
    {"EB", 0x1p60L, true},
    {"YB", 0x1p80L, true},
};

// Plain decimals take a shorter way than other literals, also when a scale
// letter follows; they must read as strtod reads them, whatever their digits,
// and forced-float digits too, and a suffix must apply its rule to that reading.
TEST(Scanner, PlainDecimalsReadAsStrtodReadsThem) {
    std::mt19937 rng(11);
    // `number` followed by a random suffix, up to three digits after it and
    // sometimes a character that cannot follow a number.
    auto check_suffixed = [&](const std::string& number) {
        const scale_suffix& u = kScaleSuffixes[rng() % std::size(kScaleSuffixes)];
        const long double x = std::strtod(number.c_str(), nullptr);
        std::string literal = number + u.letters;
        long double expected = x * u.unit;
        uint32_t hints = hint_binary_size;
        if (!u.binary) {
            const int k = static_cast<int>(rng() % 4);
            long double q = 0;
            long double ten_power = 1;
            for (int i = 0; i < k; ++i) {
                const int d = static_cast<int>(rng() % 10);
                literal += static_cast<char>('0' + d);
                q = q * 10 + d;
                ten_power *= 10;
            }
            expected = suffixed(x, u.unit, q, ten_power);
            hints = hint_suffix | (k > 0 ? uint32_t{hint_suffix_digits} : 0u);
        }
        const bool spoiled = rng() % 4 == 0;
        const std::string input = spoiled ? literal + ".k"[rng() % 2] : literal;
        for (uint32_t options : {kSuffixes, kSuffixes | kForced | kInch, kInch}) {
            const outcome r = evaluate(input, options);
            if (spoiled) {
                ASSERT_EQ(r.error, error_line("operator expected", literal.size())) << input;
                continue;
            }
            ASSERT_EQ(r.error, "") << input;
            ASSERT_EQ(r.value, expected) << input;
            ASSERT_EQ(r.hints, hints) << input;
            ASSERT_EQ(type_of(input, options), 'r') << input;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        std::string digits;
        for (int i = 0, n = 1 + static_cast<int>(rng() % 19); i < n; ++i)
            digits += static_cast<char>('0' + rng() % 10);
        const std::size_t point = rng() % (digits.size() + 1);
        const std::string decimal = digits.substr(0, point) + "." + digits.substr(point);
        const long double expected = std::strtod(decimal.c_str(), nullptr);
        for (uint32_t options : {0u, kSuffixes | kForced | kInch}) {
            ASSERT_EQ(evaluate(decimal, options).value, expected) << decimal;
            ASSERT_EQ(type_of(decimal, options), 'r') << decimal;
        }
        if (digits[0] != '0') {
            ASSERT_EQ(evaluate(digits, kForced).value, std::strtod(digits.c_str(), nullptr))
                << digits;
            ASSERT_EQ(type_of(digits, kForced), 'r') << digits;
        }
        if (decimal != ".") check_suffixed(decimal);
        check_suffixed(digits);
    }
    // Around 2^53, where one division is no longer exact.
    for (const char* decimal : {"9007199254740993.", "900719925474099.35", "9007199254740992.5"})
        EXPECT_EQ(evaluate(decimal).value, std::strtod(decimal, nullptr)) << decimal;
    // A forced-float number is a share where an arithmetic operator precedes it,
    // also with a scale letter.
    EXPECT_EQ(evaluate("200+10%", kForced).value, 220);
    EXPECT_EQ(evaluate("200+1D%", kSuffixes).value, 220);
}

TEST(Scanner, EscapesAndCharacters) {
    const literal_case cases[] = {
        {"'\\n'", 0, 'i', 10, hint_letter_escape},
        {"'\\f'", 0, 'i', 255, hint_letter_escape},
        {"'\\e'", 0, 'i', 27, hint_letter_escape},
        {"'\\\\'", 0, 'i', 92, hint_letter_escape},
        {"'\\x41'", 0, 'i', 65, hint_hex},
        {"'\\x'", 0, 'i', 0, hint_hex},
        {"'\\101'", 0, 'i', 65, hint_octal},
        {"'\\377'", 0, 'i', 255, hint_octal},
        {"'A'", 0, 'i', 65, hint_char, "A"},
        {"'''", 0, 'i', 39, hint_char, "'"},
        {"'\xe9'", 0, 'i', 0xe9, hint_char, "\xe9"},  // unsigned code
        {"'A'W", 0, 'i', 65, hint_wide_char},
        {"'\x82'W", 0, 'i', 0xe9, hint_wide_char},  // e-acute in code page 437
        {"L'A'", 0, 'i', 65, hint_wide_char},
        {"L'\xe1'", 0, 'i', 0xdf, hint_wide_char},
        {"L'\\x263A'", 0, 'i', 9786, hint_wide_char | hint_hex},
        {"L'\\177777'", 0, 'i', 65535, hint_wide_char | hint_octal},
        {"L'\\n'", 0, 'i', 10, hint_wide_char | hint_letter_escape},
        // A backslash starts a number too.
        {"\\n", 0, 'i', 10, hint_letter_escape},
        {"\\x41", 0, 'i', 65, hint_hex},
        {"\\101", 0, 'i', 65, hint_octal},
    };
    for (const auto& c : cases) check(c);
}

TEST(Scanner, WideCharactersFollowTheOemCodePage) {
    ASSERT_TRUE(codepage::set_oem_code_page(866));
    const outcome cyrillic = evaluate("L'\x80' + '\x80'W");
    ASSERT_TRUE(codepage::set_oem_code_page(437));
    EXPECT_EQ(cyrillic.value, 2 * 0x410);        // Cyrillic capital A, twice
    EXPECT_EQ(evaluate("L'\x80'").value, 0xC7);  // C cedilla in code page 437
}

TEST(Scanner, QuotedTexts) {
    const literal_case cases[] = {
        {"'ab'", 0, 's', 0, hint_text, "ab"},           {"''", 0, 's', 0, 0, ""},
        {"\"abc\"", 0, 's', 0, hint_text, "abc"},       {"\"\"", 0, 's', 0, 0, ""},
        {"\"a'b\\n\"", 0, 's', 0, hint_text, "a'b\\n"},  // no escapes inside quotes
        {"'a\"b'", 0, 's', 0, hint_text, "a\"b"},
    };
    for (const auto& c : cases) check(c);
    const std::string longest(255, 'q');
    check({("'" + longest + "'").c_str(), 0, 's', 0, hint_text, longest.c_str()});
    check({("\"" + longest + "\"").c_str(), 0, 's', 0, hint_text, longest.c_str()});
}

TEST(Scanner, DegreesAndTimes) {
    const literal_case cases[] = {
        {"30`", 0, 'r', 30 * kDegree, hint_degrees},
        {"1`30'", 0, 'r', 1 * kDegree + 30 * kMinute, hint_degrees},
        {"1`30'15\"", 0, 'r', 1 * kDegree + 30 * kMinute + 15 * kSecond, hint_degrees},
        {"10`30", 0, 'r', 10 * kDegree, hint_degrees},  // 30 without a sign is not added
        // A range error counts only when the integer reading failed.
        {"1`.1e999", 0, 'r', 1 * kDegree, hint_degrees},
        {"12\"", 0, 'r', 12 * kSecond, hint_degrees},
        // In inch mode a seconds sign after other signs is still a seconds sign.
        {"1`30'15\"", kInch, 'r', 1 * kDegree + 30 * kMinute + 15 * kSecond, hint_degrees},
        {"5'", 0, 'r', 5 * kMinute, hint_degrees},
        {"1:d12:h", 0, 'r', 129600, hint_time},
        {"1:h30:m", 0, 'r', 5400, hint_time},
        {"2:c", 0, 'r', 2 * 189345600000.0L, hint_time},
        {"1:y1:s", 0, 'r', 31557601, hint_time},
        {"1.5:m", 0, 'r', 90, hint_time},
    };
    for (const auto& c : cases) check(c);
}

TEST(Scanner, ScaleLettersBinarySizesAndInches) {
    const literal_case cases[] = {
        {"4k7", kSuffixes, 'r', suffixed(4, 1e3, 7, 10), hint_suffix | hint_suffix_digits},
        {"4k700", kSuffixes, 'r', suffixed(4, 1e3, 700, 1000), hint_suffix | hint_suffix_digits},
        {"1M5", kSuffixes, 'r', suffixed(1, 1e6, 5, 10), hint_suffix | hint_suffix_digits},
        {"2R2", kSuffixes, 'r', suffixed(2, 1, 2, 10), hint_suffix | hint_suffix_digits},
        {"1KB", kSuffixes, 'r', 1024, hint_binary_size},
        {"2MB", kSuffixes, 'r', 2097152, hint_binary_size},
        {"2EB", kSuffixes, 'r', 2 * 0x1p60L, hint_binary_size},
        {"1YB", kSuffixes, 'r', 0x1p80L, hint_binary_size},
        {"3m", kSuffixes, 'r', 3 * widened(0.001), hint_suffix},
        {"5h", kSuffixes, 'r', 500, hint_suffix},
        {"5da", kSuffixes, 'r', 50, hint_suffix},
        {"5d", kSuffixes, 'r', 5 * widened(0.1), hint_suffix},
        {"5D", kSuffixes, 'r', 50, hint_suffix},
        {"5E", kSuffixes, 'r', 5 * widened(1e18), hint_suffix},
        {"1.5k", kSuffixes, 'r', 1500, hint_suffix},
        {"2u", kSuffixes, 'r', 2 * widened(1e-6), hint_suffix},
        {"7y", kSuffixes, 'r', 7 * widened(1e-24), hint_suffix},
        {"7Y", kSuffixes, 'r', 7 * widened(1e24), hint_suffix},
        {"3a", kSuffixes, 'r', 3 * widened(1e-18), hint_suffix},
        {"1e3k", kSuffixes, 'r', 1e6, hint_suffix},
        // "E" without exponent digits ends the float; it is the exa letter.
        {"2E+", kSuffixes, '?', 0, 0},
        // 0x1E reads as an integer; the float's trailing E still counts as a suffix.
        {"0x1E", kSuffixes, 'i', 30, hint_hex | hint_suffix},
        // Inch mode: the double quote is a suffix, and suffixes are on.
        {"12\"", kInch, 'r', suffixed(12, widened(0.0254), 0, 1), hint_suffix},
        {"1\"5", kInch, 'r', suffixed(1, widened(0.0254), 5, 10), hint_suffix | hint_suffix_digits},
        {"4k7", kInch, 'r', suffixed(4, 1e3, 7, 10), hint_suffix | hint_suffix_digits},
        {"12", kSuffixes, 'i', 12, 0},
    };
    for (const auto& c : cases) {
        if (c.type == '?') continue;
        check(c);
    }
    // "2E+" is 2e18 followed by a binary plus that finds no right operand.
    const outcome r = evaluate("2E+", kSuffixes);
    EXPECT_EQ(r.error, error_line("Unexpected end of expression", 3));
}

TEST(Scanner, WireGauge) {
    const literal_case cases[] = {
        {"#24", 0, 'r', gauge(24), 0},
        {"# 24", 0, 'r', gauge(24), 0},  // strtod skips the blank
        {"#-2", 0, 'r', gauge(-2), 0},
        {"#0.5", 0, 'r', gauge(0.5L), 0},
    };
    for (const auto& c : cases) check(c);
    EXPECT_NEAR(static_cast<double>(gauge(24)), 0.511, 0.001);
    // After an operand "#" is exclusive or.
    EXPECT_EQ(evaluate("5 # 3").value, 6);
    // Nothing read counts as gauge 0, and the cursor stays after "#".
    const outcome r = evaluate("#x");
    EXPECT_EQ(r.error, error_line("operator expected", 1));
}

TEST(Scanner, NamesAreVariablesOrFunctions) {
    for (const char* name : {"@1", "_x", "?q", "a1_b@?", "L", "Lx", "e"}) {
        const outcome r = evaluate(name);
        EXPECT_EQ(r.error, "") << name;
        EXPECT_EQ(r.value, 0) << name;
    }
    // A name without "(" is a function waiting for its list.
    EXPECT_EQ(evaluate("half").error, error_line("'(' expected", 4));
}

TEST(Scanner, OperatorStyleSwitches) {
    calculator c(0, test_library);
    // "=" assigns in C style and compares in Pas style; ":=" and "==" switch.
    EXPECT_EQ(evaluate_in(c, "a := 1; b = 2").value, 0);
    EXPECT_TRUE(c.options & option_pas_style);
    EXPECT_EQ(evaluate_in(c, "b").value, 0);
    EXPECT_EQ(evaluate_in(c, "2 ^ 3").value, 8);  // power in Pas style
    EXPECT_EQ(evaluate_in(c, "x := 2; x ^= 3; x").value, 8);
    EXPECT_EQ(evaluate_in(c, "a == 1").value, 1);
    EXPECT_FALSE(c.options & option_pas_style);
    EXPECT_EQ(evaluate_in(c, "2 ^ 3").value, 1);  // exclusive or in C style
    EXPECT_EQ(evaluate_in(c, "x = 6; x ^= 3; x").value, 5);
    EXPECT_EQ(evaluate_in(c, "x = 6; x #= 3; x").value, 5);
    EXPECT_EQ(evaluate_in(c, "y = 4").value, 4);
    EXPECT_EQ(evaluate_in(c, "y").value, 4);
}

TEST(Scanner, OperatorSpellings) {
    const struct {
        const char* input;
        long double value;
    } cases[] = {
        {"5!=3", 1},
        {"5!", 120},
        {"1<>2", 1},
        {"1<>1", 0},
        {"6&&3", 2},
        {"6&3", 2},
        {"4||1", 5},
        {"4|1", 5},
        {"2**3", 8},
        {"4//4", 2},
        {"150%%100", 50},
        {"7%4", 3},
        {"1<<3", 8},
        {"-16>>2", -4},
        {"-1>>>63", 1},
        {"2>=2", 1},
        {"2<=1", 0},
        {"2 - -1", 3},
        {"2+ +1", 3},
        {"!0", 1},
        {"~0", -1},
        {"x=1;x+=2;x-=1;x*=6;x/=4;x%=2;x", 1},
        {"x=1;x<<=4;x>>=1;x>>>=1;x&=6;x|=1;x**=2;x", 25},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_EQ(r.error, "") << c.input;
        EXPECT_EQ(r.value, c.value) << c.input;
    }
}

struct error_case {
    const char* input;
    uint32_t options;
    const char* message;
    int position;
};

TEST(Scanner, Messages) {
    const std::string long_text(256, 'q');
    const std::string too_long(257, 'q');
    const std::string quoted256 = "'" + long_text + "'";
    const std::string dquoted256 = "1 + \"" + long_text + "\"";
    const std::string quoted257 = "'" + too_long + "'";
    const error_case cases[] = {
        {"12:30", 0, "syntax error", 2},
        {"1:m1:h", 0, "syntax error", 4},  // units in order: h after m is not read
        {"a : b", 0, "syntax error", 2},
        {"#", 0, "bad numeric constant", 0},
        {"2 + #", 0, "bad numeric constant", 4},
        {".1e400", 0, "bad numeric constant", 0},
        {"1 + .5e-400", 0, "bad numeric constant", 4},
        {".5`.1e999", 0, "bad numeric constant", 0},  // the degrees reader's range error
        {"\"abc", 0, "bad char constant", 0},
        {"\"", 0, "bad char constant", 0},
        {"'abc", 0, "bad char constant", 0},
        {"'", 0, "bad char constant", 0},
        {"'a", 0, "bad char constant", 0},
        {"1+'\\n", 0, "bad char constant", 2},
        {"'\\400'", 0, "bad char constant", 0},  // 4 starts no escape
        {"'\\xfff'", 0, "bad char constant", 0},
        {"'\\q'", 0, "bad char constant", 0},
        {"L'", 0, "bad char constant", 0},
        {"L'a", 0, "bad char constant", 0},
        {"L''", 0, "bad char constant", 0},
        {"L'\\x41", 0, "bad char constant", 0},
        {"L'\\200000'", 0, "bad char constant", 0},      // 65536 gives back its last digit
        {quoted256.c_str(), 0, "bad char constant", 0},  // 256 characters do not fit
        {dquoted256.c_str(), 0, "bad char constant", 4},
        {quoted257.c_str(), 0, "bad char constant", 0},
        {"[", 0, "Bad character", 0},
        {"1 + {", 0, "Bad character", 4},
        {"a\x80", 0, "Bad character", 1},
        {"5k", 0, "operator expected", 1},   // no suffixes: the name k follows
        {"\\q", 0, "operator expected", 1},  // the escape is empty; q is a name
        {".", 0, "operator expected", 0},    // a point reads as 0 without moving
        {"2--1", 0, "operator expected", 3},
        {"4k7000", kSuffixes, "operator expected", 5},
        {"$10000000000000000", 0, "operator expected", 17},
        {"1e", 0, "operator expected", 1},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input, c.options);
        EXPECT_TRUE(std::isnan(r.value)) << c.input;
        EXPECT_EQ(r.error, error_line(c.message, c.position)) << c.input;
        EXPECT_EQ(r.position, c.position) << c.input;
    }
}

}  // namespace
