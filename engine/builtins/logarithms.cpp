// Exponentials, logarithms and decibel conversions in extended precision.
#include <cmath>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"

using namespace builtin_detail;

namespace {

bool not_positive(long double x) {
    return !(x > 0);
}  // NaN included

}  // namespace

long double builtin_exp(long double x) {
    return std::exp(x);
}

long double builtin_exp10(long double x) {
    // 10^x is taken as e^(x ln 10), so x = 2 gives exp(4.605...), which is 100 up to rounding.
    return std::exp(x * std::log(10.0L));
}

long double builtin_log(long double x) {
    return not_positive(x) ? nan_result : std::log(x);
}

long double builtin_log10(long double x) {
    return not_positive(x) ? nan_result : std::log10(x);
}

long double builtin_log2(long double x) {
    return not_positive(x) ? nan_result : std::log(x) / std::log(2.0L);
}

// The factor 20 pairs with the 0.05 in builtin_anp: a ratio of 10 gives 20 here, and 10^(20 *
// 0.05) gives 10 back there.
long double builtin_np(long double x) {
    return not_positive(x) ? nan_result : 20 * std::log10(x);
}

long double builtin_db(long double x) {
    return not_positive(x) ? nan_result : 10 * std::log10(x);
}

long double builtin_anp(long double x) {
    return builtin_exp10(x * 0.05L);
}

long double builtin_adb(long double x) {
    return builtin_exp10(x * 0.1L);
}

// Change of base, with the base as first argument: logn(2, 8) = ln 8 / ln 2 = 3. NaN results if
// either argument is zero, negative or NaN.
long double builtin_logn(long double base, long double x) {
    if (not_positive(base) || not_positive(x)) return nan_result;
    return std::log(x) / std::log(base);
}
