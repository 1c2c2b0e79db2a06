// What each operator computes on integers, reals, percents and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace {

long double widened(double x) {
    return x;
}
// The share a percent operand stands for: a * b * 0.01 in extended.
long double share(long double a, long double b) {
    return a * b * 0.01L;
}

struct typed_case {
    const char* input;
    char type;  // 'i' integer, 'r' real, 's' text
    long double value;
    const char* text = "";
};

void expect_typed(std::initializer_list<typed_case> cases, uint32_t options = 0) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const outcome r = evaluate(c.input, options);
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(same_number(r.value, c.value)) << r.value << " vs " << c.value;
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(type_of(std::string("(") + c.input + ")", options), c.type);
    }
}

struct error_case {
    const char* input;
    const char* message;
    int position;
};

void expect_errors(std::initializer_list<error_case> cases, uint32_t options = 0) {
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input, options);
        EXPECT_TRUE(std::isnan(r.value)) << c.input;
        EXPECT_EQ(r.error, error_line(c.message, c.position)) << c.input;
    }
}

TEST(Operators, Arithmetic) {
    expect_typed({
        {"7 / 2", 'i', 3},
        {"-7 / 2", 'i', -3},
        {"-7 % 2", 'i', -1},
        {"7 % -2", 'i', 1},
        {"7.0 / 2", 'r', 3.5L},
        {"2 ** 10", 'i', 1024},
        {"2 ** -1", 'i', 0},
        {"2 ** 0.5", 'r', widened(std::sqrt(2.0))},  // computed in double
        {"2 ** 64", 'i', static_cast<long double>(INT64_MIN)},
        {"2.5 ** 2", 'r', 6.25L},
        {"9223372036854775807 + 1", 'i', static_cast<long double>(INT64_MIN)},  // wraps
        {"-9223372036854775807 - 2", 'i', static_cast<long double>(INT64_MAX)},
        {"4294967296 * 4294967296", 'i', 0},
        {"(-9223372036854775807 - 1) / -1", 'i', static_cast<long double>(INT64_MIN)},
        {"(-9223372036854775807 - 1) % -1", 'i', 0},
        {"7.5 % 2", 'r', 1.5L},
        {"0.1 % 0.03", 'r', widened(std::fmod(0.1, 0.03))},  // fmod in double
        {"1 + 0.5", 'r', 1.5L},
        {"1 - 0.5", 'r', 0.5L},
        {"3 * 0.5", 'r', 1.5L},
        {"150 %% 100", 'r', 50},
        {"100 %% 150", 'r', (100 - 150) * 100 / 150.0L},
        {"6 // 3", 'r', 1 / (1 / 3.0L + 1 / 6.0L)},
        {"4700 // 10000", 'r', 1 / (1 / 10000.0L + 1 / 4700.0L)},
        {"1 / 3.0", 'r', 1 / 3.0L},  // extended precision
    });
}

TEST(Operators, PercentOperands) {
    expect_typed({
        {"200 + 10.0%", 'r', 200 + share(200, 10)},  // 220
        {"200 - 10.0%", 'r', 200 - share(200, 10)},  // 180
        {"200 * 10.0%", 'r', 200 * share(200, 10)},  // 200 times 20
        {"200 / 10.0%", 'r', 200 / share(200, 10)},  // 10
        {"200 ** 1.0%", 'r', widened(std::pow(200.0, static_cast<double>(share(200, 1))))},
        {"200 % 30.0%", 'r', widened(std::fmod(200.0, static_cast<double>(share(200, 30))))},
        {"200 // 10.0%", 'r', 1 / (1 / share(200, 10) + 1 / 200.0L)},
        {"200 + 10.5%", 'r', 200 + share(200, widened(10.5))},
        {"50 + 200 * 10.0%", 'r', 50 + 200 * share(200, 10)},
        // Each share is of the value before it.
        {"200 + 10.0% + 10.0%", 'r', (200 + share(200, 10)) + share(200 + share(200, 10), 10)},
        // A percent as a left operand is a plain real: 2 * (10 ** 2).
        {"2 * 10.0% ** 2", 'r', 200},
    });
    expect_typed({{"200 + 10%", 'r', 200 + share(200, 10)}}, option_forced_float);
    expect_typed({{"200 % 10", 'i', 0}});
    expect_errors({
        {"200 + 10%", "Unexpected end of expression", 9},  // 10 is an integer: "%" is remainder
        {"200 + 10.0%3", "operator expected", 11},
        {"10.0%", "Unexpected end of expression", 5},  // no arithmetic before it
        // After "+=" the percent sign is the remainder: x % 10.0 goes first, and
        // the result of x = 5 cannot take the "+=".
        {"x = 5; x += 10.0%", "variable expected", 5},
        // "%%" is no arithmetic token for a percent literal after it.
        {"200 %% 10.0%", "Unexpected end of expression", 12},
    });
}

TEST(Operators, DivisionTests) {
    expect_errors({
        {"7 / 0", "Division by zero", 1},
        {"7 % 0", "Division by zero", 1},
        {"1.0 / 0.0", "Division by zero", 3},  // the test is on the value
        {"0.0 / 0.0", "Division by zero", 3},
        {"7 / 0.0", "Division by zero", 1},
        {"0 %% 5", "Division by zero", 1},
        {"5 %% 0", "Division by zero", 1},
        {"0 // 3", "Division by zero", 1},
        {"3 // 0", "Division by zero", 1},
        {"1 / sqrt(-1)", "Division by zero", 1},   // a NaN counts as 0
        {"sqrt(-1) %% 2", "Division by zero", 4},  // a call's end is its name's
        {"x = 1; x /= 0", "Division by zero", 8},
    });
    // A percent operand is tested itself, not its share.
    const outcome r = evaluate("0 / 10.0%");
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(std::isnan(r.value));
}

TEST(Operators, Texts) {
    expect_typed({
        {"'ab' + 'cd'", 's', 0, "abcd"},
        {"'ab' + ''", 's', 0, "ab"},
        {"'ab' == 'ab'", 'i', 1},
        {"'ab' != 'ab'", 'i', 0},
        {"'ab' < 'abc'", 'i', 1},    // a prefix orders first
        {"'a\xff' > 'ab'", 'i', 1},  // bytes compare unsigned
        {"'b' > 'a'", 'i', 1, "b"},  // characters are integers and keep their text
        {"'a' * 2", 'i', 194, "a"},
        // A text against a number compares its number, 0; the text stays.
        {"'ab' > 1", 'i', 0, "ab"},
        {"'ab'; 'cd'", 's', 0, "cd"},
        {"-'ab'", 's', -0.0L, "ab"},
        {"~'ab'", 'i', -1, "ab"},
        {"s = 'ab'; s += 'c'; s", 's', 0, "abc"},  // a character joins a text
        {"'c' + 'ab'", 's', 0, "cab"},
        {"'a' + 'b'", 'i', 195, "a"},  // two characters are two integers
        {"s = 'ab'", 's', 0, "ab"},
    });
    expect_errors({
        {"'ab' + 1", "Illegal string operation", 4},
        {"1 + 'ab'", "Illegal string operation", 1},
        {"'ab' - 'a'", "Illegal string operation", 4},
        {"'ab' * 'cd'", "Illegal string operation", 4},
        {"'ab' / 2", "Illegal string operation", 4},
        {"'ab' / 0", "Illegal string operation", 4},  // the text test comes first
        {"2 % 'ab'", "Illegal string operation", 1},
        {"'ab' %% 1", "Illegal string operation", 4},
        {"'ab' // 1", "Illegal string operation", 4},
        {"'ab' ** 2", "Illegal string operation", 4},
        {"'ab' & 1", "Illegal string operation", 4},
        {"1 << 'ab'", "Illegal string operation", 1},
        {"'ab'; 1", "Illegal string operation", 4},
        {"1; 'ab'", "Illegal string operation", 1},
        {"!'ab'", "Illegal string operation", 5},
        {"'ab'!", "Illegal string operation", 4},
        {"s = 'ab'; s++", "Illegal string operation", 11},
        {"s = 'ab'; --s", "Illegal string operation", 13},
    });
    // Concatenation beyond 255 characters is cut to 255.
    const std::string a(200, 'a');
    const std::string b(100, 'b');
    const outcome r = evaluate("'" + a + "' + '" + b + "'");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, a + std::string(55, 'b'));
}

TEST(Operators, BitsAndShifts) {
    expect_typed({
        {"6 & 3", 'i', 2},
        {"6 | 3", 'i', 7},
        {"6 ^ 3", 'i', 5},
        {"6 # 3", 'i', 5},
        {"6.7 & 3.9", 'i', 2},  // both as integers
        {"-1.5 | 0", 'i', -1},
        {"1 << 64", 'i', 0},
        {"1 << 63", 'i', static_cast<long double>(INT64_MIN)},
        {"-8 >> 1", 'i', -4},
        {"-8 >> 100", 'i', -1},
        {"8 >> 100", 'i', 0},
        {"-8 >>> 60", 'i', 15},
        {"-1 >>> 100", 'i', 0},
        {"1 << -1", 'i', 2147483648.0L},  // count byte 255: by 255 % 32 = 31
        {"1 << 256", 'i', 1},             // count byte 0
        {"1 << 130", 'i', 4},
        {"1 << 127", 'i', 0},
        {"1.9 << 2.9", 'i', 4},
        {"-1 >> 0", 'i', -1},
        {"~0", 'i', -1},
        {"~4294967296", 'i', -4294967297.0L},
        {"~4294967296.0", 'i', -1},  // low 32 bits complemented, sign-extended
        {"~1.5", 'i', -2},
        {"~2147483648.0", 'i', 2147483647},
    });
}

TEST(Operators, Comparisons) {
    expect_typed({
        {"1 < 2", 'i', 1},
        {"2 < 1", 'i', 0},
        {"-1 < 0", 'i', 1},  // signed
        {"2 <= 2", 'i', 1},
        {"1.5 == 1.5", 'i', 1},
        {"2 > 1.5", 'i', 1},
        {"9007199254740993 > 9007199254740992", 'i', 1},     // 64-bit integers exactly
        {"9007199254740993 == 9007199254740993.0", 'i', 0},  // the real is strtod's double
        {"1 != 1.0", 'i', 0},
    });
}

TEST(Operators, NaNThroughEveryOperator) {
    // n is a NaN without a message; as an integer it is -2^63.
    const struct {
        const char* input;
        long double value;
    } cases[] = {
        {"n + 1", NAN},       {"1 - n", NAN},
        {"n * 2", NAN},       {"n / 2", NAN},
        {"n % 2", NAN},       {"n ** 0", 1},
        {"1 ** n", 1},        {"2 ** n", NAN},
        {"n > 1", 1},         {"n >= 1", 1},
        {"n == 1", 1},        {"n < 1", 0},
        {"n <= 1", 0},        {"n != n", 0},
        {"1 > n", 1},         {"n & -1", INT64_MIN},
        {"n | 0", INT64_MIN}, {"n ^ 0", INT64_MIN},
        {"1 << n", 1},        {"n >> 63", -1},
        {"n >>> 63", 1},      {"!n", 1},
        {"~n", -1},           {"-n", NAN},
        {"+n", NAN},          {"n!", 1},
        {"n; 1", 1},          {"1; n", NAN},
        {"x = n", NAN},       {"x = n; x++; x", NAN},
        {"half(n)", NAN},     {"twice(n)", 0},
        {"n + 10.0%", NAN},   {"200 + n", NAN},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(std::string("n = sqrt(-1); ") + c.input);
        EXPECT_EQ(r.error, "") << c.input;
        EXPECT_TRUE(same_number(r.value, c.value)) << c.input << ": " << r.value;
    }
}

TEST(Operators, SequenceTakesTheRightOperand) {
    expect_typed({
        {"1; 2", 'i', 2},
        {"1.5; 2", 'r', 2},  // an integer after a real becomes a real
        {"1; 2.5", 'r', 2.5L},
        {"'a'; 2", 'i', 2, "a"},  // two integers: the character's text stays
    });
}

TEST(Operators, AssignmentsAndIncrements) {
    calculator c(0, test_library);
    EXPECT_EQ(evaluate_in(c, "x = 5; x++").value, 5);
    EXPECT_EQ(evaluate_in(c, "x").value, 6);
    EXPECT_EQ(evaluate_in(c, "++x").value, 7);
    EXPECT_EQ(evaluate_in(c, "x--").value, 7);
    EXPECT_EQ(evaluate_in(c, "--x").value, 5);
    EXPECT_EQ(evaluate_in(c, "x").value, 5);
    EXPECT_EQ(evaluate_in(c, "r = 1.5; r++; r").value, 2.5L);
    EXPECT_EQ(evaluate_in(c, "++r").value, 3.5L);
    EXPECT_EQ(evaluate_in(c, "m = 9223372036854775807; ++m").value,
              static_cast<long double>(INT64_MIN));
    EXPECT_EQ(evaluate_in(c, "(x) = 1").value, 1);
    EXPECT_EQ(evaluate_in(c, "x").value, 1);
    EXPECT_EQ(evaluate_in(c, "x = 7; x /= 2; x").value, 3);
    EXPECT_EQ(evaluate_in(c, "x = 2; x **= 3; x").value, 8);
    EXPECT_EQ(evaluate_in(c, "x = 5; x += 0.5; x").value, 5.5L);
    EXPECT_EQ(evaluate_in(c, "x = 3; (x) += 1; x").value, 4);
    // An assignment stores every field: a text, or a character with its text.
    EXPECT_EQ(evaluate_in(c, "t = 'A'; t + 1").value, 66);
    EXPECT_EQ(evaluate_in(c, "t").text, "A");
    expect_errors({
        {"5++", "Varaibale expected", 1},
        {"(x + 0)++", "Varaibale expected", 2},
        {"++5", "variable expected", 3},
        {"--(x + 1)", "variable expected", 4},
        {"5 += 1", "variable expected", 1},
        {"(x + 0) = 1", "Variabale expected", 2},
        {"5 = 3", "Variabale expected", 1},
        {"half(1) = 3", "Variabale expected", 4},
    });
}

TEST(Operators, Factorial) {
    expect_typed({
        {"5!", 'i', 120},
        {"0!", 'i', 1},
        {"1!", 'i', 1},
        {"-3!", 'i', -6},  // the postfix operator is applied first
        {"20!", 'i', 2432902008176640000.0L},
        {"21!", 'i', static_cast<long double>(INT64_MIN)},  // out of range
        {"3.5!", 'r', 6},
        {"1755.0!", 'r', HUGE_VALL},
        {"4294967301!", 'i', 120},  // the low 32 bits: 5
    });
}

}  // namespace
