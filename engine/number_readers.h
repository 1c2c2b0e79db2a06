// Readers of numeric text with exactly the results of the C library's conversions
// in the C locale, but without their cost (the scanner reads every number twice
// on every keystroke) and without depending on the process locale.
#pragma once

#include <cstdint>
#include <iterator>

// sscanf(text, "%Li%n", &value, &length): leading white space, an optional sign,
// then 0x/0X hexadecimal, a leading 0 octal or decimal digits. `converted` is false
// when no digit follows the sign. Out-of-range magnitudes saturate to INT64_MAX or
// INT64_MIN as strtoll does. "0x" with no hexadecimal digit converts 0 and uses
// both characters.
struct integer_reading {
    int64_t value = 0;
    int length = 0;
    bool converted = false;
};
integer_reading read_c_integer(const char* text);

// strtod(text, &end) with errno: leading white space, an optional sign, then a
// decimal or 0x hexadecimal float, "inf", "infinity" or "nan" with an optional
// "(chars)". `length` is 0 when nothing was read (value 0). `range_error` is what
// ERANGE would say: an overflow to infinity, or a result below the normal range
// (judged after rounding) that is inexact.
struct float_reading {
    double value = 0;
    int length = 0;
    bool range_error = false;
};
float_reading read_c_double(const char* text);

// mantissa * 10^exponent in one correctly rounded operation, which is the
// correctly rounded value when the mantissa and the power of ten are both exact
// doubles: a mantissa up to 2^53 and a power from 10^-22 to 10^22.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kExactPowerLimit = 22;
inline constexpr uint64_t kExactMantissaLimit = uint64_t{1} << 53;
static_assert(std::size(kExactPowersOfTen) == kExactPowerLimit + 1);

inline constexpr bool is_exact_decimal(uint64_t mantissa, int64_t exponent) {
    return mantissa <= kExactMantissaLimit && exponent >= -kExactPowerLimit &&
           exponent <= kExactPowerLimit;
}
// Only where is_exact_decimal holds.
inline double exact_decimal(uint64_t mantissa, int64_t exponent) {
    const auto m = static_cast<double>(mantissa);
    return exponent < 0 ? m / kExactPowersOfTen[-exponent] : m * kExactPowersOfTen[exponent];
}

// A run of digits of one base, at most `max_digits` of them, accumulated in 64
// bits with silent wrapping.
struct digits_reading {
    uint64_t value = 0;
    int length = 0;
};
digits_reading read_binary_digits(const char* text);  // "0" "1", at most 64
digits_reading read_octal_digits(const char* text);   // "0" to "7", at most 24
digits_reading read_hex_digits(const char* text);     // either case, at most 16
