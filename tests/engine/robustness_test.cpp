// Bad input is reported, never crashes, hangs or reads outside the text: full
// stacks, long and broken literals, huge numbers, arbitrary bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(Robustness, FullStacks) {
    // A call with ";" inside is passed over and leaves three values and no
    // operator; joined by right-grouping "=", 85 of them hold 255 values. The
    // next function slot is the 256th value, its first argument the 257th.
    const std::string leftovers = repeat("max(1,2;3)=", 85);  // 935 characters
    const struct {
        std::string input;
        const char* message;
        int position;
    } cases[] = {
        {leftovers + "max(1)", "stack overflow", 939},    // at the literal 1
        {leftovers + "max(abc)", "stack overflow", 941},  // at a name's last character
        {leftovers + "max('ab')", "stack overflow", 939},
        {leftovers + "max(\"ab\")", "stack overflow", 939},
        {leftovers + "max(#3)", "stack overflow", 939},
        {leftovers + "max(1`)", "stack overflow", 939},
        // Every "(" waits on the operator stack: the 256th entry is the last.
        {repeat("(", 300) + "1", "operator stack overflow", 255},
        {repeat("- ", 300) + "1", "operator stack overflow", 510},
        // A function name pushes a value and an operator.
        {repeat("max ", 300), "operator stack overflow", 1022},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_TRUE(std::isnan(r.value));
        EXPECT_EQ(r.error, error_line(c.message, c.position))
            << c.input.substr(c.input.size() > 20 ? c.input.size() - 20 : 0);
    }
    // 255 open parentheses still fit.
    EXPECT_EQ(evaluate(repeat("(", 255) + "7" + repeat(")", 255)).value, 7);
    EXPECT_EQ(evaluate(repeat("- ", 255) + "7").value, -7);
}

TEST(Robustness, LongInputs) {
    // A long sum, a long name, a long number.
    EXPECT_EQ(evaluate("1" + repeat("+1", 50000)).value, 50001);
    const std::string name(100000, 'n');
    EXPECT_EQ(evaluate(name + " = 4; " + name + " * 2").value, 8);
    const outcome big = evaluate(std::string(100000, '9'));
    EXPECT_EQ(big.error, "");
    // The integer reading saturates and goes as far as the (infinite) float: it wins.
    EXPECT_EQ(big.value, static_cast<long double>(INT64_MAX));
    EXPECT_EQ(evaluate("0." + std::string(100000, '0') + "1").value, 0);
}

TEST(Robustness, HugeExponents) {
    const struct {
        const char* input;
        long double value;
    } cases[] = {
        {"1e99999999999999999999999", HUGE_VALL},
        {"-1e99999999999999999999999", -HUGE_VALL},
        {"1e-99999999999999999999999", 0},
        {"0e99999999999999999999999", 0},
        {"0x1p99999999999999999999", HUGE_VALL},
        {"1e5000:h", HUGE_VALL},
        {"1e5000`", HUGE_VALL},
        {"#-1e5000", HUGE_VALL},
        {"#1e5000", 0},
    };
    for (const auto& c : cases) {
        const outcome r = evaluate(c.input);
        EXPECT_EQ(r.error, "") << c.input;
        EXPECT_EQ(r.value, c.value) << c.input;
    }
    EXPECT_EQ(evaluate(".5e-99999999999999999").error, error_line("bad numeric constant", 0));
    EXPECT_EQ(evaluate("1e5000k", option_suffixes).value, HUGE_VALL);
}

// What must hold after any evaluation, whatever the input. The text sits alone
// in a heap block of its exact size, so that the sanitizers see any read before
// its start or past its terminator.
void expect_sound(calculator& c, const std::string& input) {
    const std::unique_ptr<char[]> exact(new char[input.size() + 1]);
    std::memcpy(exact.get(), input.c_str(), input.size() + 1);
    const long double r = c.evaluate(exact.get());
    const std::string error = c.error_text;
    ASSERT_LT(error.size(), 256u);
    ASSERT_LT(std::string(c.result_text).size(), 256u);
    if (!error.empty()) {
        ASSERT_TRUE(std::isnan(r)) << input;
        ASSERT_EQ(error.substr(0, 7), "Error: ") << input;
        ASSERT_EQ(error.substr(error.size() - 2), "\n\n") << input;
        ASSERT_GE(c.error_position, 0) << input;
        ASSERT_LE(c.error_position, static_cast<int>(input.size())) << input;
    }
}

TEST(Robustness, ArbitraryText) {
    // Pieces of every token and literal form, glued at random.
    static const char* const pieces[] = {
        "1",   "0x",       "0b",    "0o",     "$",       ".",   "\\",  "e",    "E",    "k",
        "KB",  "'",        "\"",    "L'",     "`",       ":",   ":h",  ":=",   "=",    "==",
        "+",   "++",       "-",     "--",     "*",       "**",  "/",   "//",   "%",    "%%",
        "<<",  ">>>",      "<",     "!",      "~",       "&",   "|",   "^",    "#",    "(",
        ")",   ",",        ";",     " ",      "x",       "@1",  "max", "half", "fmt",  "fields",
        "len", "overfill", "twice", "dpick",  "digits3", "\\x", "\\1", "9",    "\xff", "\x80",
        "[",   "1e999",    "'ab'",  "\"cd\"", "'\\n'"};
    std::mt19937 random(7);
    const uint32_t options[] = {0, 7, option_suffixes | option_forced_float,
                                option_inch | option_history | option_pas_style};
    for (uint32_t o : options) {
        calculator c(o, test_library);
        for (int i = 0; i < 4000; ++i) {
            std::string input;
            for (int n = static_cast<int>(random() % 12); n > 0; --n)
                input += pieces[random() % (sizeof pieces / sizeof *pieces)];
            expect_sound(c, input);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(Robustness, LiteralsAtTheEdgesOfTheText) {
    // Every form cut short at the end, and forms that look back from their end
    // standing at the very start.
    const char* const inputs[] = {"'",     "L'",   "'a",   "'\\", "'\\x", "L'\\", "L'\\x26",
                                  "\"",    "\"ab", "#",    "1`",  "1:",   "1:h3", "0x",
                                  "0b",    "0o",   "$",    "\\",  "\\x",  "\\1",  ".",
                                  "1e",    "1e+",  "0x1p", "4k",  "1K",   "2d",   "nan",
                                  "1`nan", "#inf", "E.",   "E\\", "E$",   "12\"", "1.5%"};
    for (uint32_t options : {0u, uint32_t{option_suffixes}, uint32_t{option_inch}}) {
        calculator c(options, test_library);
        for (const std::string input : inputs) {
            expect_sound(c, input);
            expect_sound(c, "1+" + input);
        }
    }
}

TEST(Robustness, EveryPrefixOfTypicalInputs) {
    const char* const inputs[] = {"sin(0.5)*cos(0.25)+sqrt(2)",  "1:d12:h + 4k7 - 1`30'15\"",
                                  "fmt(\"%d\", 'x') + 'y'",      "L'\\x263A' + '\\377' + \"q\"",
                                  "x := 0x1p3; x ^= 2; x == 64", "#24 // 0b101 %% 3.0%"};
    calculator c(option_suffixes, test_library);
    for (const std::string input : inputs)
        for (size_t n = 0; n <= input.size(); ++n) expect_sound(c, input.substr(0, n));
}

}  // namespace
