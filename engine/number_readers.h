// Readers of numeric text with exactly the results of the C library's conversions
// in the C locale, but without their cost (the scanner reads every number twice
// on every keystroke) and without depending on the process locale.
#pragma once

#include <cstdint>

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

// A run of digits of one base, at most `max_digits` of them, accumulated in 64
// bits with silent wrapping.
struct digits_reading {
    uint64_t value = 0;
    int length = 0;
};
digits_reading read_binary_digits(const char* text);  // "0" "1", at most 64
digits_reading read_octal_digits(const char* text);   // "0" to "7", at most 24
digits_reading read_hex_digits(const char* text);     // either case, at most 16
