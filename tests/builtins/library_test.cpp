// The built-in library as a calculator registers it: every name with its kind,
// the predefined variables, and calls through evaluate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/builtins/builtins.h"
#include "engine/builtins/library.h"
#include "engine/calculator.h"
#include "tests/builtins/test_support.h"

namespace {

constexpr uint32_t c_style = 0;

std::string error_line(const char* message, int position) {
    return "Error: " + std::string(message) + " at " + std::to_string(position) + "\n\n";
}

// Sets TZ for the calculators made in one test and puts the old zone back.
class time_zone {
  public:
    explicit time_zone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~time_zone() {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved_;
    bool had_ = false;
};

}  // namespace

// Every built-in name answers to its own argument count and to no other; the
// message for a wrong count stands just after the name. The formatting names
// take any count from one up (no call can pass none), so they are checked by a
// call with a format and by one without.
TEST(Library, EveryNameHasItsKind) {
    constexpr int one_or_more = -1;
    const struct {
        int arguments;
        const char* message;
        std::vector<const char*> names;
    } kinds[] = {
        {1,
         "Function should take one argument",
         {"abs",  "erf",   "acos",  "asin", "atan", "arctg", "cos",    "cosh",    "ch",
          "exp",  "log",   "log10", "np",   "db",   "anp",   "adb",    "sin",     "sinh",
          "sh",   "tan",   "tanh",  "th",   "sqrt", "ctanh", "cth",    "arsh",    "arch",
          "arth", "arcth", "float", "ln",   "lg",   "exp10", "arcsin", "arccos",  "sing",
          "cosg", "tg",    "root2", "tgg",  "ctg",  "ctgg",  "frac",   "round",   "log2",
          "fact", "root3", "cbrt",  "swg",  "sswg", "aswg",  "awg",    "sawg",    "aawg",
          "cs",   "acs",   "rnd",   "int",  "not",  "prime", "now",    "datatime"}},
        {2,
         "Function should take two arguments",
         {"atan2", "hypot", "pow", "min", "max", "logn", "rootn", "ee", "gcd", "invmod"}},
        {3, "Function should take three arguments", {"vout"}},
        {one_or_more, nullptr, {"fprn", "prn", "printf"}},
    };
    size_t total = 0;
    for (const auto& kind : kinds) {
        for (const char* name : kind.names) {
            ++total;
            calculator calc(c_style);
            if (kind.arguments == one_or_more) {
                const std::string formatted = std::string(name) + "(\"%g|%d\", 0.5, 2)";
                calc.evaluate(formatted.c_str());
                EXPECT_STREQ(calc.error_text, "") << formatted;
                EXPECT_STREQ(calc.result_text, "0.5|2") << formatted;
                const std::string unformatted = std::string(name) + "(0.5)";
                calc.evaluate(unformatted.c_str());
                EXPECT_STREQ(calc.error_text, "") << unformatted;
                EXPECT_STREQ(calc.result_text, "") << unformatted;
                continue;
            }
            const std::string wrong = std::string(name) + (kind.arguments == 1 ? "(1, 2)" : "(1)");
            EXPECT_TRUE(std::isnan(calc.evaluate(wrong.c_str()))) << wrong;
            EXPECT_EQ(calc.error_text,
                      error_line(kind.message, static_cast<int>(std::strlen(name))))
                << wrong;
            std::string right = std::string(name) + "(0.5";
            for (int i = 1; i < kind.arguments; ++i) right += ", 2";
            right += ")";
            calc.evaluate(right.c_str());
            EXPECT_STREQ(calc.error_text, "") << right;
        }
    }
    EXPECT_EQ(total, 76u);
}

TEST(Library, IntegerKindsGiveIntegers) {
    calculator calc(c_style);
    const struct {
        const char* text;
        long double result;
    } cases[] = {
        {"int(7.9) / 2", 3},  // integer division
        {"float(7) / 2", 3.5L},
        {"prime(24) / 2", 14},
        {"gcd(12, 18) / 4", 1},
        {"not(0)", -1},
        {"datatime(\"2000.1.1 0:0:0\")", 946684800},
        {"datatime(\"\")", 0},
        {"datatime(5)", 0},    // not a text
        {"datatime('x')", 0},  // a character is an integer
        {"prime(9223372036854775782)", 9223372036854775783.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc.evaluate(c.text), c.result) << c.text;
        EXPECT_STREQ(calc.error_text, "") << c.text;
    }
}

TEST(Library, CallsThroughEvaluate) {
    calculator calc(c_style);
    const struct {
        const char* text;
        long double result;
    } cases[] = {
        {"sin(pi)", 0x8.d313198a2e03707p-56L},  // the double pi
        {"round(3e9)", -1294967296},
        {"ee(12, -0.0047)", -0.004700000000000001},
        {"ee(12, 4500)", 4700},
        {"fact(5)", 120},
        {"fact(1755)", HUGE_VALL},
        {"fact(2147483647)", HUGE_VALL},
        {"ctg(0)", HUGE_VALL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc.evaluate(c.text), c.result) << c.text;
        EXPECT_STREQ(calc.error_text, "") << c.text;
    }
    EXPECT_TRUE(
        test_support::library_value(calc.evaluate("atan2(1, 1) * 4"), test_support::pi_extended));
    // Domain errors are NaN without a message.
    for (const char* text : {"sqrt(-1)", "log(0)", "pow(0, 0)", "ee(5, 1)", "asin(2)"}) {
        EXPECT_TRUE(std::isnan(calc.evaluate(text))) << text;
        EXPECT_STREQ(calc.error_text, "") << text;
    }
}

TEST(Library, PredefinedVariables) {
    calculator calc(c_style);
    const struct {
        const char* name;
        long double result;
        int64_t integer;
    } cases[] = {
        {"pi", 3.141592653589793, 3},
        {"e", 2.718281828459045, 2},
        {"max32", 2147483647, 2147483647},
        {"maxint", 2147483647, 2147483647},
        {"maxu32", 4294967295.0L, 4294967295},
        {"maxuint", 4294967295.0L, 4294967295},
        {"max64", 9223372036854775807.0L, INT64_MAX},
        {"maxlong", 9223372036854775807.0L, INT64_MAX},
        {"maxu64", -1, -1},
        {"maxulong", -1, -1},
    };
    for (const auto& c : cases) {
        int64_t integer = 0;
        EXPECT_EQ(calc.evaluate(c.name, &integer), c.result) << c.name;
        EXPECT_EQ(integer, c.integer) << c.name;
    }
    EXPECT_EQ(calc.evaluate("not(0) == maxu64"), 1);
    EXPECT_EQ(calc.evaluate("maxu64 + 1"), 0);
    // Ordinary variables: assignable, and only in this calculator.
    EXPECT_EQ(calc.evaluate("pi = 3"), 3);
    EXPECT_EQ(calc.evaluate("pi"), 3);
    calculator fresh(c_style);
    EXPECT_EQ(fresh.evaluate("pi"), static_cast<long double>(3.141592653589793));  // the double π
}

TEST(Library, NamesIgnoreCaseWhenAsked) {
    calculator calc(option_ignore_case);
    EXPECT_EQ(calc.evaluate("SIN(PI)"), 0x8.d313198a2e03707p-56L);
    EXPECT_STREQ(calc.error_text, "");
}

TEST(Library, TimeZoneVariablesAtConstruction) {
    const struct {
        const char* zone;
        long double timezone, daylight, tz;
    } cases[] = {
        {"UTC0", 0, 0, 0},     {"EST5EDT", -5, 1, -4},
        {"JST-9", 9, 0, 9},    {"NST3:30NDT", -3, 1, -2},  // whole hours, truncated toward zero
        {"IST-5:30", 5, 0, 5},
    };
    for (const auto& c : cases) {
        time_zone zone(c.zone);
        calculator calc(c_style);
        EXPECT_EQ(calc.evaluate("timezone"), c.timezone) << c.zone;
        EXPECT_EQ(calc.evaluate("daylight"), c.daylight) << c.zone;
        EXPECT_EQ(calc.evaluate("tz"), c.tz) << c.zone;
    }
    // Read once: a later change of zone does not reach an existing calculator.
    time_zone eastern("EST5EDT");
    calculator calc(c_style);
    {
        time_zone tokyo("JST-9");
        EXPECT_EQ(calc.evaluate("timezone"), -5);
    }
}

// The walk meets buckets in order and, within one, the newest entry first:
// maxu64 and daylight share a bucket, and daylight is defined later.
TEST(Library, VariablesWalkInTableOrder) {
    calculator calc(c_style);
    std::vector<std::string> names;
    calc.for_each_variable([&](const char* name, long double) { names.push_back(name); });
    const std::vector<std::string> expected = {
        "e",        "pi",     "timezone", "tz",      "max32",    "max64",  "maxu32",
        "daylight", "maxu64", "maxuint",  "maxlong", "maxulong", "maxint",
    };
    EXPECT_EQ(names, expected);
}

// A name registered again keeps its built-in meaning.
TEST(Library, FirstRegistrationWins) {
    calculator calc(c_style);
    symbol* sin_symbol = calc.define_function(
        "sin", +[](long double) -> long double { return 42; });
    EXPECT_EQ(sin_symbol->kind, kind_float1);
    EXPECT_EQ(sin_symbol->routine, reinterpret_cast<routine_address>(builtin_sin));
    EXPECT_EQ(calc.evaluate("sin(0)"), 0);
}

TEST(Library, NowAndTheGeneratorFollowTheClock) {
    {
        const std::time_t before = std::time(nullptr);
        calculator calc(c_style);
        const long double difference = calc.evaluate("now(0) - now(-1)");
        if (std::time(nullptr) == before) {
            EXPECT_EQ(difference, 3600);
        }
    }
    // Every construction reseeds the one generator from the clock, so two
    // calculators made within one second draw the same numbers.
    const std::time_t before = std::time(nullptr);
    calculator first(c_style);
    const long double a = first.evaluate("rnd(32767)");
    calculator second(c_style);
    const long double b = second.evaluate("rnd(32767)");
    if (std::time(nullptr) == before) {
        EXPECT_EQ(a, b);
    }
    EXPECT_GE(a, 0);
    EXPECT_LE(a, 32767);
}
