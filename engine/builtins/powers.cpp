// Powers and roots by the extended power function, with the calculator's
// domain rules for negative and zero bases.
#include <cmath>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"

using namespace builtin_detail;

long double builtin_sqrt(long double x) {
    return x < 0 || std::isnan(x) ? nan_result : std::sqrt(x);
}

long double builtin_root3(long double x) {
    // The double nearest 1/3: the power function gives NaN for a negative x.
    return std::pow(x, static_cast<long double>(1.0 / 3.0));
}

long double builtin_rootn(long double x, long double n) {
    return std::pow(x, 1 / n);
}

// pow(a, b):
//   a > 0          a^b
//   a = 0          a^b when b > 0, else NaN (0^0 included)
//   a < 0 or NaN   a^b when b, rounded to double, is whole; else NaN
long double builtin_pow(long double a, long double b) {
    if (a > 0) return std::pow(a, b);
    if (a == 0) return b > 0 ? std::pow(a, b) : nan_result;
    const double whole_test = static_cast<double>(b);
    if (whole_test - std::floor(whole_test) != 0) return nan_result;  // also inf and NaN
    return std::pow(a, b);
}

long double builtin_hypot(long double a, long double b) {
    return builtin_sqrt(a * a + b * b);
}
