// The engine's own number readers against the C library's sscanf("%Li%n") and
// strtod over many generated literals: same values (bit for bit), same lengths,
// same range errors.
#include "engine/number_readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Both readers get the same text, and sscanf supplies the expected result at run time. The %n
// conversion stores the number of characters consumed so far, leading blanks and sign included, so
// r.length has to count them too; " \t12" gives 4.
void expect_integer_like_sscanf(const std::string& text) {
    long long expected = 0;
    int used = -1;
    const int converted = std::sscanf(text.c_str(), "%Li%n", &expected, &used);
    const integer_reading r = read_c_integer(text.c_str());
    // sscanf returns 0 when the text does not match and EOF when it ends first, as with "" or "
    // "; both count as not converted. A failed ASSERT leaves this helper only, so the calling
    // loops have to look at HasFailure themselves.
    ASSERT_EQ(r.converted, converted == 1) << '"' << text << '"';
    // Without a conversion `expected` and `used` still hold their initial values, so there is
    // nothing to compare.
    if (converted != 1) return;
    EXPECT_EQ(r.value, expected) << '"' << text << '"';
    EXPECT_EQ(r.length, used) << '"' << text << '"';
}

// Checks value, length and range error of one literal against strtod. When nothing can be
// converted, strtod sets `end` to the start of the text, so the expected length is 0 even if
// blanks or a sign came first.
void expect_double_like_strtod(const std::string& text) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale ERANGE from
    // an earlier literal would be taken for this one's.
    errno = 0;
    const double expected = std::strtod(text.c_str(), &end);
    const bool range_error = errno == ERANGE;
    const float_reading r = read_c_double(text.c_str());
    // Comparing bits tells -0.0 from 0.0 and compares the sign and payload of a NaN; with == those
    // zeros would pass as equal and a NaN would fail against itself.
    EXPECT_EQ(std::bit_cast<uint64_t>(r.value), std::bit_cast<uint64_t>(expected))
        << '"' << text << "\" " << r.value << " vs " << expected;
    EXPECT_EQ(r.length, end - text.c_str()) << '"' << text << '"';
    EXPECT_EQ(r.range_error, range_error) << '"' << text << '"';
}

// Literal generators, all from one seeded generator so that failures repeat.
class literal_maker {
  public:
    // The seed fixes the whole sequence of draws, and all generators share it: adding or removing
    // one draw changes every literal made after it.
    explicit literal_maker(uint64_t seed) : random_(seed) {}

    // Gives 0 to n - 1. n must be positive, since the remainder by 0 is undefined.
    int below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
    char pick(const std::string& set) {
        return set[static_cast<size_t>(below(static_cast<int>(set.size())))];
    }
    // The length is drawn once, from 0 to max_length inclusive, so the result can be empty. With
    // max_length 1 this makes an optional character, present about half the time.
    std::string run_of(const std::string& set, int max_length) {
        std::string s;
        for (int n = below(max_length + 1); n > 0; --n) s += pick(set);
        return s;
    }
    // Random bits rather than a random value spread the results over all binary exponents,
    // subnormals included. NaNs are drawn again: they print without the 'e' or 'p' at which
    // decimal() and hexadecimal() split the text.
    double any_double() {
        double x = 0;
        do x = std::bit_cast<double>(random_());
        while (std::isnan(x));
        return x;
    }
    std::string prefix() { return run_of(" \t\n", 1) + run_of("+-", 1); }
    // Up to two characters that may extend the literal or only seem to: after "12", a tail of "e+"
    // begins an exponent without digits, so strtod still stops after 2 characters.
    std::string tail() { return run_of("0123456789xXeEpP.+-_g(", 2); }

    // C integers of any base, any length, with junk before and after.
    std::string integer() {
        static const char* const heads[] = {"", "0", "0x", "0X", "00", "0x0"};
        // The head selects the base, but the digits come from the full hexadecimal set, so decimal
        // and octal numbers often end early: "12a" reads as 12. One time in three up to 30 digits
        // are allowed, far more than 64 bits hold.
        return prefix() + heads[below(6)] + run_of("0123456789abcdefABCDEF", below(3) ? 8 : 30) +
               tail();
    }

    // Decimal floats: printed doubles of every magnitude, edited digit strings,
    // and texts near the ends of the range.
    std::string decimal() {
        char buffer[512];
        switch (below(6)) {
            case 0:
                // Precision runs from 1 to 25 significant digits; 17 are enough to identify a
                // double, so both shortened and overlong forms occur.
                std::snprintf(buffer, sizeof buffer, "%.*g", 1 + below(25), any_double());
                return prefix() + buffer + tail();
            case 1: {  // a printed value with its last digits changed or extended
                std::snprintf(buffer, sizeof buffer, "%.17e", any_double());
                std::string s = buffer;
                const size_t e = s.find('e');
                // Drops 0 to 2 digits before the 'e' and puts up to 30 others there, which lands
                // between neighbouring doubles and forces a rounding decision. For 1.25, dropping
                // two zeros and adding "37" gives 1.25000000000000037e+00, which rounds to the
                // second double above 1.25.
                return s.substr(0, e - static_cast<size_t>(below(3))) + run_of("0123456789", 30) +
                       s.substr(e);
            }
            case 2: {  // near the smallest normal, the subnormals and the largest value
                static const char* const edges[] = {"2.2250738585072",    "2.225073858507201",
                                                    "4.9406564584124654", "2.4703282292062327",
                                                    "1.7976931348623157", "1.797693134862315"};
                // Parallel to `edges`: entry i is the exponent that brings edges[i] to its limit,
                // so both arrays must keep the same order and length.
                static const int exponents[] = {-308, -308, -324, -324, 308, 308};
                const int i = below(6);
                // The exponent moves by -1, 0 or 1, so the same digits also fall a factor of ten
                // to either side of the limit: 309 instead of 308 overflows.
                std::snprintf(buffer, sizeof buffer, "%s%se%d", edges[i],
                              run_of("0123456789", 25).c_str(), exponents[i] + below(3) - 1);
                return buffer;
            }
            case 3:  // simple forms as typed
                // Every part may come out empty, so texts without any number, such as "." or "e5",
                // are produced as well.
                return run_of("0123456789", 6) + run_of(".", 1) + run_of("0123456789", 6) +
                       (below(2) ? "e" + run_of("+-", 1) + run_of("0123456789", 3) : "");
            case 4:  // huge or long exponents and mantissas
                // An exponent of up to 25 digits does not fit a 64-bit integer, and the mantissa
                // before it may still be zero, in which case the value is 0 without a range error.
                return prefix() + run_of("0", 3) + run_of("0123456789", 4) + "." +
                       run_of("0123456789", 40) + "e" + run_of("+-", 1) +
                       run_of("0123456789", below(2) ? 4 : 25);
            default: return prefix() + run_of("0123456789.eE+-", 12);
        }
    }

    // Hexadecimal floats: %a of every kind of double, with digits added.
    std::string hexadecimal() {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%a", any_double());
        std::string s = buffer;
        if (below(2)) {
            const size_t p = s.find('p');
            // Digits added before the 'p' go past the 52 fraction bits of a double and must be
            // rounded. 0x1.0000000000001p+0 with an added 8 is an exact tie and goes to the even
            // neighbour, 0x1.0000000000002p+0.
            s = s.substr(0, p) + run_of("0123456789abcdef", 20) + s.substr(p);
        }
        // One time in three the printed double is replaced by free digits with an exponent from
        // -1150 to 1149, beyond both ends of the double range. Both digit runs may be empty,
        // leaving "0x.p5", of which only the "0" is a number.
        if (below(3) == 0) {
            std::snprintf(buffer, sizeof buffer, "0x%s.%sp%d",
                          run_of("0123456789abcdef", 3).c_str(),
                          run_of("0123456789abcdef", 18).c_str(), below(2300) - 1150);
            s = buffer;
        }
        return prefix() + s + tail();
    }

    // Anything from the characters of every form.
    std::string noise() { return run_of(" +-0123456789.xXpPeEaAfFiInNtTyY()_", 14); }

  private:
    std::mt19937_64 random_;
};

TEST(NumberReaders, IntegerReaderMatchesSscanf) {
    const char* const fixed[] = {"0",
                                 "7",
                                 "09",
                                 "08",
                                 "0x",
                                 "0X",
                                 "0xg",
                                 "0x1F",
                                 "-0x10",
                                 "+0x",
                                 "-0x",
                                 "00x1",
                                 "0x-1",
                                 "-",
                                 "+",
                                 "- 5",
                                 "",
                                 "   ",
                                 " \t12",
                                 "+5",
                                 " -0",
                                 ".5",
                                 "x1",
                                 "9223372036854775807",
                                 "9223372036854775808",
                                 "-9223372036854775808",
                                 "-9223372036854775809",
                                 "99999999999999999999999",
                                 "0xFFFFFFFFFFFFFFFF",
                                 "0x8000000000000000",
                                 "-0x8000000000000000",
                                 "-0x8000000000000001",
                                 "01777777777777777777777",
                                 "02000000000000000000000",
                                 "0b101",
                                 "1e5",
                                 "12:30"};
    // Expected results are not listed, so a new edge case needs only its text in the table.
    for (const char* text : fixed) expect_integer_like_sscanf(text);
    literal_maker make(1);
    for (int i = 0; i < 60000; ++i) {
        expect_integer_like_sscanf(make.integer());
        expect_integer_like_sscanf(make.noise());
        // Stops after the first round with a failure, so that one defect does not print thousands
        // of messages. A failure among the fixed texts also ends the loop after one round.
        if (HasFailure()) return;
    }
}

TEST(NumberReaders, DoubleReaderMatchesStrtod) {
    // Several entries sit on or beside a rounding boundary. 0x1p-1075 is exactly half the smallest
    // subnormal and ties to 0, while 0x1.8p-1075 rounds up to 0x1p-1074. 0x1.fffffffffffff8p1023
    // lies halfway between the largest double and 2^1024 and overflows.
    const char* const fixed[] = {"0",
                                 "1",
                                 "1.",
                                 ".5",
                                 ".",
                                 "-.e1",
                                 "1e",
                                 "1e+",
                                 "1e5x",
                                 "12.375",
                                 "0.1",
                                 "1.5e-3",
                                 "4k7",
                                 "0x",
                                 "0x.",
                                 "0x.p1",
                                 "0x1p",
                                 "0x1.8p1",
                                 "0X1P-3",
                                 "0xA.8",
                                 "0x1p1024",
                                 "0x1.fffffffffffffp1023",
                                 "0x1.fffffffffffff8p1023",
                                 "0x1p-1074",
                                 "0x1p-1075",
                                 "0x1.8p-1075",
                                 "0x1.0000000000001p-1075",
                                 "0x1.fffffffffffffp-1023",
                                 "0x1.fffffffffffffcp-1023",
                                 "0x1.fffffffffffff8p-1023",
                                 "0x1.fffffffffffff4p-1023",
                                 "1e-310",
                                 "4.9406564584124654e-324",
                                 "2.4703282292062327e-324",
                                 "2.4703282292062328e-324",
                                 "1e-400",
                                 "0e-400",
                                 "0e99999999999999999999",
                                 "1e400",
                                 "1.7976931348623157e308",
                                 "1.7976931348623158e308",
                                 "1.7976931348623159e308",
                                 "2.2250738585072011e-308",
                                 "2.2250738585072014e-308",
                                 "2.225073858507201136e-308",
                                 "inf",
                                 "-INF",
                                 "infinity",
                                 "Infinit",
                                 "nan",
                                 "-nan",
                                 "NaN(123)",
                                 "nan(0x7b)",
                                 "nan()",
                                 "nan(abc",
                                 "nan(a b)",
                                 " \t+1.5",
                                 "- 1",
                                 "1e-99999999999999999999",
                                 "1e99999999999999999999",
                                 ".1e400",
                                 "0.000000000000000000000000000001e330"};
    for (const char* text : fixed) expect_double_like_strtod(text);
    // A long mantissa and a long run of zeros.
    expect_double_like_strtod("1" + std::string(5000, '7') + "e-5000");
    // The digits alone are 1e-401, below the double range, but the exponent brings the value back
    // to 0.1; underflow can be judged only after both are combined.
    expect_double_like_strtod("0." + std::string(400, '0') + "1e400");
    literal_maker make(2);
    for (int i = 0; i < 60000; ++i) {
        expect_double_like_strtod(make.decimal());
        expect_double_like_strtod(make.hexadecimal());
        expect_double_like_strtod(make.noise());
        if (HasFailure()) return;
    }
}

TEST(NumberReaders, DigitRunsStopAtTheirLimit) {
    struct {
        const char* text;
        // The three readers share one signature, so a single loop can run them all from the table.
        digits_reading (*reader)(const char*);
        uint64_t value;
        // Digits consumed, not the length of the text: reading ends at the first foreign character
        // or at the limit of 64 binary, 24 octal or 16 hexadecimal digits.
        int length;
    } const cases[] = {
        {"101", read_binary_digits, 5, 3},
        {"1012", read_binary_digits, 5, 3},
        {"", read_binary_digits, 0, 0},
        // 64 ones fill 64 bits; a 65th is not read.
        {"11111111111111111111111111111111111111111111111111111111111111111", read_binary_digits,
         ~uint64_t{0}, 64},
        {"778", read_octal_digits, 077, 2},
        // 24 octal digits are 72 bits: the top 8 wrap away.
        {"7777777777777777777777777", read_octal_digits, ~uint64_t{0}, 24},
        {"1000000000000000000000000", read_octal_digits, 0, 24},
        {"fF0g", read_hex_digits, 0xff0, 3},
        {"123456789abcdef01", read_hex_digits, 0x123456789abcdef0, 16},
    };
    for (const auto& c : cases) {
        const digits_reading r = c.reader(c.text);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.length, c.length) << c.text;
    }
}

}  // namespace
