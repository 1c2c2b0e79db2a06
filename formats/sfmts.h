// Number, time and text formatters: pure routines that render one number or
// character as a short text for the result display and the printf built-in.
//
// Every text routine writes into a buffer the caller owns and never past the
// `size` bytes it is given: when size > 0 the text is always zero-terminated
// inside the buffer, cut to size - 1 characters when it does not fit. Each returns
// the number of characters actually stored (the cut count, never more than
// size - 1, and 0 when size is 0), so buffer[result] is the terminator.
// A cut text is the leading part of the whole one. The buffer may be null only
// when size is 0.
//
// Numbers are written with the C library's printf in the C locale; "extended" is
// long double (80-bit, 64-bit mantissa). Infinities and NaNs come out as the
// library writes them ("inf", "-nan", ...). No routine keeps state or allocates.
#pragma once

#include <cstddef>
#include <cstdint>

// True for an infinity or a NaN: all 15 exponent bits set and a non-zero
// mantissa (the explicit integer bit of an infinity counts), either sign.
bool IsNotFinite(long double x);

// x with a metric suffix "yzafpnum kMGTPEZY" chosen before rounding to four
// digits ("%.4Lg%c"): 1234 gives 1.234k, 999960 gives 1000k, 0.000012 gives 12u.
// 1 <= |x| < 1000 and 0 give "%.4Lg" of x; beyond the letters "%.2Le" of x.
// Scaling multiplies by the double 0.001 widened to extended.
int EngineeringText(char* buffer, size_t size, long double x);

// x as a mantissa and an exponent that is a multiple of 3, "%.4Lge%i":
// 12345 gives 12.35e3, 0.00012 gives 120e-6; exponent 0 gives "%.4Lg" of x.
int ExponentText(char* buffer, size_t size, long double x);

// x in steps of 1024 with a size letter and B, "%.4Lg%cB": 1536 gives 1.5KB;
// below 1024 and from 1024^9 up "%.4Lg" of x.
int ComputingSizeText(char* buffer, size_t size, long double x);

// v read as unsigned seconds, split into 6000-year, year (365.25 days), day,
// hour, minute and second parts, from the first to the last non-zero part, each
// "%d:<unit> " (c y d h m s): 90061 gives "1:d 1:h 1:m 1:s "; 0 gives "0s".
int TimeSpanText(char* buffer, size_t size, int64_t v);

// x radians as degrees, minutes and seconds truncated toward zero, each "%d" and
// its mark ` ' ", from the first to the last non-zero part: 0.5 gives 28`38'52".
// All parts zero gives 0". A part whose quotient is NaN or outside 32 bits shows
// as -2147483648 (the x87 conversion's value).
int DegreesText(char* buffer, size_t size, long double x);

// The pattern with each binary conversion ("%", then anything, then "b") replaced
// by the binary digits of v read as unsigned; the digits of the conversion's
// text before the 'b' (dashes skipped) give the minimum digit count, which never
// cuts significant bits: "%8b" of 5 gives 00000101. Counts above 64 are padded with
// leading zeros. "%%" and the other characters of a conversion write nothing.
// A null pattern counts as empty.
int BinaryText(char* buffer, size_t size, const char* pattern, int64_t v);

// Code c as text: controls 0..31 as name and escape (10 gives LF '\n'), the
// backslash as '\' '\', 255 as '\f' and the byte quoted, others quoted ('A').
int CharText(char* buffer, size_t size, unsigned char c);

// The UTF-16 unit w converted to the OEM code page (codepage::utf16_to_oem),
// written as "'%s'W": 65 gives 'A'W, 0 gives ''W.
int WideCharText(char* buffer, size_t size, char16_t w);

// A simple fraction numerator/denominator within tolerance of a (meant for
// 0 <= a < 1), searched over numerators 1..20001, each with the two neighbouring
// denominators, from below first; quotients are formed in extended, rounded to
// double, and compared in extended. 0/0 when not (a >= tolerance), when no
// numerator succeeds, or when the denominator would pass the 32-bit range.
void ApproximateFraction(double a, double tolerance, int32_t& numerator, int32_t& denominator);

// x as whole part plus fraction, "%.0f+%d/%d" ("-%.0f-%d/%d" when not x > 0), or
// "%d/%d" below 1; the tolerance is 10^-digits (from the double exp) for digits
// 1..6, else 0.001. Without a fraction "%f" of x, which for huge x has hundreds of
// digits: the text is then cut at the buffer's size.
int FractionText(char* buffer, size_t size, long double x, int32_t digits);
