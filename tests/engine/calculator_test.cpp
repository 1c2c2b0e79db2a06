// The calculator object: symbol table, registration, variables, history,
// result buffers and the variable walk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/engine_test_support.h"

namespace {

using variables = std::vector<std::pair<std::string, long double>>;

variables walk(const calculator& c) {
    variables seen;
    c.for_each_variable([&](const char* name, long double v) { seen.emplace_back(name, v); });
    return seen;
}

// The bucket of a name by the table's rule: PJW/ELF hash of the upper-cased bytes
// taken as signed 8-bit values, modulo 1013.
uint32_t bucket_of(const std::string& name) {
    uint32_t h = 0;
    for (char byte : name) {
        int c = static_cast<signed char>(byte);
        if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
        h = (h << 4) + static_cast<uint32_t>(c);
        const uint32_t g = h & 0xF0000000u;
        if (g) h ^= g >> 24;
        h &= ~g;
    }
    return h % 1013;
}

long double minus_one(long double x) {
    return x - 1;
}
long double bound_add(void* context, long double x) {
    return x + *static_cast<long double*>(context);
}

TEST(Calculator, ReadingANameCreatesAVariable) {
    calculator c(0, test_library);
    EXPECT_EQ(evaluate_in(c, "foo + 1").value, 1);
    EXPECT_EQ(walk(c), (variables{{"foo", 0}}));
    symbol* foo = c.lookup(kind_float1, "foo", nullptr);
    EXPECT_EQ(foo->kind, kind_variable);
    EXPECT_EQ(foo->value.type, type_integer);
}

TEST(Calculator, AnExistingNameKeepsItsFirstMeaning) {
    calculator c(0, test_library);
    symbol* twice = c.lookup(kind_int1, "twice", nullptr);
    EXPECT_EQ(c.define_function("twice", minus_one), twice);
    EXPECT_EQ(twice->kind, kind_int1);
    EXPECT_EQ(evaluate_in(c, "twice(2)").value, 4);
    // A variable the user made stays a variable.
    evaluate_in(c, "v = 3");
    symbol* v = c.define_function("v", minus_one);
    EXPECT_EQ(v->kind, kind_variable);
    EXPECT_EQ(evaluate_in(c, "v").value, 3);
    // A bound routine keeps its first context.
    long double one = 1, hundred = 100;
    c.define_function("add", bound_add, &one);
    c.define_function("add", bound_add, &hundred);
    EXPECT_EQ(evaluate_in(c, "add(1)").value, 2);
    // define_real and define_integer give any variable a new value.
    c.define_real("v", 0.5L);
    EXPECT_EQ(evaluate_in(c, "v * 2").value, 1);
    c.define_integer("v", 7);
    EXPECT_EQ(evaluate_in(c, "v / 2").value, 3);
    EXPECT_EQ(evaluate_in(c, "v = 9; v").value, 9);  // predefined variables are assignable
}

TEST(Calculator, NameCaseFollowsOption) {
    calculator c(option_ignore_case, test_library);
    c.define_real("pi", 3.25L);
    c.define_real("Mixed", 1.5L);
    EXPECT_EQ(evaluate_in(c, "PI").value, 3.25L);
    EXPECT_EQ(evaluate_in(c, "mIXED").value, 1.5L);
    EXPECT_EQ(evaluate_in(c, "HALF(3)").value, 1.5L);
    c.options &= ~uint32_t{option_ignore_case};
    // Exact comparison now: PI is a new variable, pi and Mixed are still found.
    EXPECT_EQ(evaluate_in(c, "PI").value, 0);
    EXPECT_EQ(evaluate_in(c, "pi").value, 3.25L);
    EXPECT_EQ(evaluate_in(c, "Mixed").value, 1.5L);
    EXPECT_EQ(evaluate_in(c, "HALF(3)").error, error_line("operator expected", 4));
}

TEST(Calculator, HistoryVariables) {
    calculator c(option_history, test_library);
    EXPECT_EQ(evaluate_in(c, "2").value, 2);
    EXPECT_EQ(evaluate_in(c, "3").value, 3);
    EXPECT_EQ(c.history_count, 2);
    evaluate_in(c, "1 +");  // a failure makes no history variable
    evaluate_in(c, "");     // nor does an empty input
    EXPECT_EQ(c.history_count, 2);
    EXPECT_EQ(evaluate_in(c, "'ab' + 'c'").text, "abc");
    EXPECT_EQ(evaluate_in(c, "@1 * 10 + @2").value, 23);
    EXPECT_EQ(c.history_count, 4);
    c.options &= ~uint32_t{option_history};
    EXPECT_EQ(evaluate_in(c, "@3").text, "abc");  // the text was copied
    EXPECT_EQ(evaluate_in(c, "@4").value, 23);
    EXPECT_EQ(evaluate_in(c, "@5").value, 0);  // not made: a new variable
}

TEST(Calculator, VariablesKeepTheirTexts) {
    calculator c(0, test_library);
    EXPECT_EQ(evaluate_in(c, "s = 'abc'").text, "abc");
    EXPECT_EQ(evaluate_in(c, "s").text, "abc");
    EXPECT_EQ(evaluate_in(c, "s").text, "abc");
    evaluate_in(c, "t = s");
    EXPECT_EQ(evaluate_in(c, "s = 'xy'").text, "xy");
    EXPECT_EQ(evaluate_in(c, "t").text, "abc");
    EXPECT_EQ(evaluate_in(c, "s").text, "xy");
    EXPECT_EQ(evaluate_in(c, "s = 5; s").text, "");  // the text went with the value
    EXPECT_EQ(evaluate_in(c, "t + 'd'").text, "abcd");
    EXPECT_EQ(evaluate_in(c, "t").text, "abc");
}

TEST(Calculator, VariableWalkOrder) {
    calculator c(0, test_library);
    // Two names of one bucket, found by the table's hash rule.
    const std::string first = "first";
    std::string second;
    for (int i = 0; second.empty(); ++i) {
        std::string name = std::string("v").append(std::to_string(i));
        if (bucket_of(name) == bucket_of(first)) second = name;
    }
    std::string low = "a", high = "a";
    for (int i = 0; i < 1000; ++i) {
        std::string name = std::string("w").append(std::to_string(i));
        if (bucket_of(name) < bucket_of(low)) low = name;
        if (bucket_of(name) > bucket_of(high)) high = name;
    }
    ASSERT_LT(bucket_of(low), bucket_of(first));
    ASSERT_GT(bucket_of(high), bucket_of(first));
    evaluate_in(c, high + " = 3; " + first + " = 1.5; " + second + " = 2; " + low + " = 'st'");
    // Buckets first to last; within one, the newest first. A text passes its number.
    EXPECT_EQ(walk(c), (variables{{low, 0}, {second, 2}, {first, 1.5L}, {high, 3}}));
    c.for_each_variable(nullptr, nullptr);  // no callback, no calls
}

TEST(Calculator, ErrorLine) {
    calculator c(0, test_library);
    c.set_error(12, "first");
    c.set_error(3, "second");
    EXPECT_STREQ(c.error_text, "Error: second at 3\n\n");
    EXPECT_EQ(c.error_position, 3);
    // A message too long for the buffer is cut; the line keeps its end.
    const std::string long_message(400, 'm');
    c.set_error(12, long_message.c_str());
    const std::string line = c.error_text;
    EXPECT_EQ(line.size(), 255u);
    EXPECT_EQ(line.substr(0, 8), "Error: m");
    EXPECT_EQ(line.substr(line.size() - 9), "m at 12\n\n");
}

TEST(Calculator, HintsStayUntilTheCallerClearsThem) {
    calculator c(0, test_library);
    evaluate_in(c, "0x10");
    evaluate_in(c, "'A'");
    evaluate_in(c, "1 +");
    EXPECT_EQ(c.options, uint32_t{hint_hex | hint_char});
    c.options = option_suffixes;
    evaluate_in(c, "2");
    EXPECT_EQ(c.options, uint32_t{option_suffixes});
}

TEST(Calculator, OutIsOptional) {
    calculator c(0, test_library);
    EXPECT_EQ(c.evaluate("6 * 7"), 42);
    EXPECT_EQ(c.evaluate("6 * 7", nullptr), 42);
}

TEST(Calculator, IsNanLooksAtTheDouble) {
    EXPECT_TRUE(is_nan(std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_TRUE(is_nan(-std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(is_nan(0));
    EXPECT_FALSE(is_nan(HUGE_VALL));
    EXPECT_FALSE(is_nan(1e4000L));  // infinite as a double, not a NaN
}

}  // namespace
