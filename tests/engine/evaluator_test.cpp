// Grammar, precedence, calls of every registration kind, results and messages.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace {

struct value_case {
    const char* input;
    long double value;
};

void expect_values(std::initializer_list<value_case> cases, uint32_t options = 0) {
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input, options);
        EXPECT_EQ(r.error, "") << c.input;
        EXPECT_TRUE(same_number(r.value, c.value)) << c.input << ": " << r.value;
    }
}

TEST(Evaluator, PrecedenceAndGrouping) {
    expect_values({
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"2 ** 3 ** 2", 512},  // power groups from the
                               // right
        {"-2 ** 2", 4},        // prefix operators bind tighter than power
        {"10 - 4 - 3", 3},     // equal precedence groups from the left
        {"2 ** 3!", 64},
        {"100 / 10 / 5", 2},
        {"1 + 2 << 3", 24},
        {"1 << 2 + 3", 32},
        {"3 > 2 == 1", 1},
        {"6 & 3 ^ 1", 3},  // & before ^ (exclusive or) before |
        {"4 | 1 ^ 1", 4},
        {"1 + 2 > 2 & 1", 1},
        {"x = y = 3", 3},
        {"a = 1; b = 2; a + b", 3},
        {"((((7))))", 7},
        {"-(-(3))", 3},
        {"!!5", 1},
        {"~-1", 0},
        {"2 * -3", -6},
    });
}

TEST(Evaluator, AssignmentsKeepTheirVariables) {
    calculator c(0, test_library);
    EXPECT_EQ(evaluate_in(c, "x = y = 3").value, 3);
    EXPECT_EQ(evaluate_in(c, "x + y").value, 6);
    EXPECT_EQ(evaluate_in(c, "a = 1; b = 2; a + b").value, 3);
    EXPECT_EQ(evaluate_in(c, "a * 10 + b").value, 12);
    EXPECT_EQ(evaluate_in(c, "(x) = 1").value, 1);  // (x) is still assignable
    EXPECT_EQ(evaluate_in(c, "x").value, 1);
}

TEST(Evaluator, CallsOfEveryKind) {
    test_scale = 2.5L;
    expect_values({
        {"twice(21)", 42},
        {"twice(2.9)", 4},  // kind 1 takes the argument as an integer: truncated
        {"twice(-2.9)", -4},
        {"isub(10, 3)", 7},  // arguments in call order
        {"half(3)", 1.5L},
        {"half(7.5)", 3.75L},
        {"fsub(10, 0.5)", 9.5L},
        {"max(1, 2)", 2},
        {"digits3(1, 2, 3)", 123},
        {"digits3(isub(5, 2), max(1, 2), 3)", 323},
        {"fsub(max(1, 2), 3)", -1},  // f(g(1, 2), 3): two arguments each
        {"len('abc')", 3},
        {"len(\"\")", 0},
        {"len(5)", -1},    // not a text: none
        {"len('a')", -1},  // a character constant is an integer
        {"scaled(2)", 5},  // bound to its context
        {"dpick(0, 0, 7)", 7},
        {"twice(max(3, 4)) + 1", 9},
        {"-half(4)", -2},
        {"half(4)!", 2},
    });
    // Kind 6 gets its first two arguments rounded to double.
    const outcome r = evaluate("dpick(1.0/3, 0, 0)");
    EXPECT_EQ(r.integer, std::bit_cast<int64_t>(static_cast<double>(1.0L / 3)));
    EXPECT_EQ(evaluate("dpick(0, 0.1, 1)").integer, std::bit_cast<int64_t>(0.1));
}

TEST(Evaluator, FormatCallsMakeTexts) {
    const struct {
        const char* input;
        const char* text;
        long double value;
    } cases[] = {
        {"fmt('%d', 5)", "%d|1|i5", 0},
        {"fmt(\"f\", 5, 2.5, 'ab')", "f|3|i5|r2.5|sab", 0},
        {"fmt(\"x\")", "x|0", 0},
        {"fmt(5)", "-|0", 0},               // the format is none when the first argument is no text
        {"fmt('', 2.5)", "|1|r2.5", 2.5L},  // the slot takes the argument's real
        {"fmt('', -'ab')", "|1|sab", -0.0L},  // unary minus does not test texts
        {"fmt(\"f\", !x)", "f|1|i1", 0},      // only the operand of "!" is tested
        {"fmt('', 1.7976931348623155e308)", "|1|r1.79769e+308",
         static_cast<long double>(1.7976931348623155e308)},
        // A real beyond the double just below the largest becomes NaN.
        {"fmt('', 1.7976931348623157e308)", "|1|r1.79769e+308", NAN},
        {"fmt('', 1e308 * 10)", "|1|r1e+309", NAN},
        {"len(fmt('abc'))", "", 5},            // a text result elsewhere leaves no text
        {"fmt('a') + fmt('b')", "-|0-|0", 0},  // 'a' is a character, not a text
        {"fmt(\"a\") + fmt(\"b\")", "a|0b|0", 0},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_EQ(r.error, "") << c.input;
        EXPECT_EQ(r.text, c.text) << c.input;
        EXPECT_TRUE(same_number(r.value, c.value)) << c.input << ": " << r.value;
    }
    // The slot takes the first further argument's integer and real fields.
    EXPECT_EQ(evaluate("fields('', fmt('%d', 5))").text, "3:5:0;");
    EXPECT_EQ(evaluate("fields('', fmt('', 2.5, 7))").text, "3:0:2.5;");
    EXPECT_EQ(evaluate("fields('', fmt(''))").text, "3:0:0;");
    // A routine that fills all 256 bytes without a terminator is cut to 255.
    EXPECT_EQ(evaluate("overfill('')").text, std::string(255, 'y'));
}

TEST(Evaluator, Results) {
    // The integer result is the value as an integer: truncated, -2^63 out of range.
    const struct {
        const char* input;
        long double value;
        int64_t integer;
    } cases[] = {
        {"7", 7, 7},
        {"2.9", static_cast<long double>(2.9), 2},
        {"-2.9", -static_cast<long double>(2.9), -2},
        // Extended does not overflow here.
        {"1e300 * 1e300", static_cast<long double>(1e300) * static_cast<long double>(1e300),
         INT64_MIN},
        {"9223372036854775807", 9223372036854775807.0L, INT64_MAX},
        {"'ab'", 0, 0},  // a text's accompanying number is 0
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_EQ(r.value, c.value) << c.input;
        EXPECT_EQ(r.integer, c.integer) << c.input;
    }
    // The value of an integer result is exact even beyond double precision.
    EXPECT_EQ(evaluate("2**62 + 1").value, 4611686018427387905.0L);
}

struct error_case {
    const char* input;
    const char* message;
    int position;
};

void expect_errors(std::initializer_list<error_case> cases) {
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_TRUE(std::isnan(r.value)) << c.input;
        EXPECT_EQ(r.error, error_line(c.message, c.position)) << c.input;
        EXPECT_EQ(r.position, c.position) << c.input;
    }
}

TEST(Evaluator, GrammarMessages) {
    expect_errors({
        {"1 2", "operator expected", 1},
        {"1 (2)", "operator expected", 1},
        {"x half(1)", "operator expected", 1},
        {"1 -- 2", "operator expected", 4},
        {"3 ~1", "operator expected", 1},
        {"5 +", "Unexpected end of expression", 3},
        {"-", "Unexpected end of expression", 1},
        {"~", "Unexpected end of expression", 1},
        {"1 ;", "Unexpected end of expression", 3},
        {"1, 2", "Unexpected end of expression", 4},
        {"* 2", "operand expected", 0},
        {"1 + * 2", "operand expected", 3},
        {")", "operand expected", 0},
        {"(1 + )", "operand expected", 4},
        {", 1", "operand expected", 0},
        {"half()", "operand expected", 5},
        {"max(1, )", "operand expected", 6},
        {"(1 + 2", "')' expected", 6},
        {"((1)", "')' expected", 4},
        {"max(1, 2", "')' expected", 8},
        {"1 + 2)", "mismatched ')'", 6},
        {"1) + 2", "mismatched ')'", 6},
        {"half 1", "'(' expected", 6},
        {"half + 1", "'(' expected", 8},
        {"(1, 2)", "Function call expected", 5},
        {"(1; 2, 3)", "Function call expected", 8},
        {"max(1)", "Function should take two arguments", 3},
        {"max(1, 2, 3)", "Function should take two arguments", 3},
        {"twice(1, 2)", "Function should take one argument", 5},
        {"half(1, 2)", "Function should take one argument", 4},
        {"isub(1)", "Function should take two arguments", 4},
        {"digits3(1, 2)", "Function should take three arguments", 7},
        {"dpick(1, 2)", "Function should take three arguments", 5},
        {"len('a', 'b')", "Function should take one argument", 3},
        {"scaled(1, 2)", "Function should take one argument", 6},
        {"1 + max(1)", "Function should take two arguments", 7},
        // ";" inside a call leaves more values than commas: the call is passed
        // over and the end finds the extra values.
        {"max(1, 2; 3)", "Unexpected end of expression", 12},
        {"max(x, 2; 3)", "Unexpected end of expression", 12},
    });
}

TEST(Evaluator, FailureKeepsWhatHappenedBefore) {
    calculator c(0, test_library);
    const outcome r = evaluate_in(c, "x = 5; 1/0");
    EXPECT_TRUE(std::isnan(r.value));
    EXPECT_EQ(r.error, error_line("Division by zero", 8));
    EXPECT_EQ(evaluate_in(c, "x").value, 5);
    // `out` is left alone; a text a routine made stays in result_text.
    int64_t out = 42;
    EXPECT_TRUE(std::isnan(c.evaluate("fmt(\"a\") ; 1/0", &out)));
    EXPECT_EQ(out, 42);
    EXPECT_STREQ(c.result_text, "a|0");
    // The next evaluation empties both buffers.
    EXPECT_EQ(evaluate_in(c, "2").text, "");
    EXPECT_STREQ(c.error_text, "");
}

TEST(Evaluator, EmptyInputIsNaNWithoutMessage) {
    for (const char* input : {"", " ", " \t\n\r\v\f"}) {
        calculator c(0, test_library);
        c.evaluate("1 2");
        const outcome r = evaluate_in(c, input);
        EXPECT_TRUE(is_nan(r.value)) << '"' << input << '"';
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(c.error_position, 1);  // not reset
    }
}

}  // namespace
