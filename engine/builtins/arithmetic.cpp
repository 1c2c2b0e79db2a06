// Plain arithmetic built-ins: magnitude, parts, rounding, minimum and maximum,
// the error function and the voltage divider.
#include <cmath>
#include <cstdint>

#include "engine/builtins/builtins.h"
#include "engine/numeric.h"

long double builtin_abs(long double x) {
    return std::fabs(x);
}

long double builtin_float(long double x) {
    return x;
}

long double builtin_frac(long double x) {
    long double whole;
    return std::modf(x, &whole);
}

// x + 0.5 truncated to 64 bits, then only the low 32 bits as a signed number:
// halves go up (-2.5 gives -2) and results wrap outside the 32-bit range.
long double builtin_round(long double x) {
    const int64_t t = truncate_to_int64(x + 0.5L);
    return static_cast<int32_t>(static_cast<uint32_t>(t));
}

// Abramowitz and Stegun 7.1.26, absolute error below 1.5e-7. The constants are
// the doubles nearest the published decimals; erf(0) comes out as 1e-9.
long double builtin_erf(long double x) {
    constexpr long double p = 0.3275911;
    constexpr long double a1 = 0.254829592, a2 = -0.284496736, a3 = 1.421413741;
    constexpr long double a4 = -1.453152027, a5 = 1.061405429;
    const long double sign = x >= 0 ? 1 : -1;  // NaN counts as negative
    const long double y = std::fabs(x);
    const long double t = 1 / (1 + p * y);
    const long double e = std::exp(-y * y);
    return sign * (1 - (((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t) * e);
}

// A NaN in either place gives b for min and a for max, by the comparisons' order.
long double builtin_min(long double a, long double b) {
    return a < b ? a : b;
}
long double builtin_max(long double a, long double b) {
    return b >= a ? b : a;
}

// Output voltage of a regulator with reference vref and divider upper/lower:
// vref (1 + upper/lower), evaluated as ((upper + lower) vref) / lower.
long double builtin_vout(long double vref, long double upper, long double lower) {
    return ((upper + lower) * vref) / lower;
}
