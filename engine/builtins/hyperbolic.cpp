// Hyperbolic and area (inverse hyperbolic) functions by their logarithmic
// formulas, with the precision steps the calculator has always used.
#include <cmath>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"

using namespace builtin_detail;

namespace {

// ln(2|x|) + 1/(4x^2): arsh and arch of a large |x|, exact there to the last bit.
// Used only where the plain formula overflows.
long double area_of_large(long double x) {
    const long double ax = std::fabs(x);
    return std::log(2 * ax) + 1 / (4 * ax * ax);
}

}  // namespace

long double builtin_sinh(long double x) {
    return std::sinh(x);
}
long double builtin_cosh(long double x) {
    return std::cosh(x);
}
long double builtin_tanh(long double x) {
    return std::tanh(x);
}

long double builtin_ctanh(long double x) {
    if (!(x > 0)) return nan_result;
    const long double e2x = std::exp(2 * x);
    // For x above about 5678, e^2x overflows and inf/inf would give NaN;
    // the quotient is 1 to every bit long before that.
    if (std::isinf(e2x)) return 1;
    return (e2x + 1) / (e2x - 1);
}

long double builtin_arsh(long double x) {
    // Below -1 the formula cancels: x + root loses a digit per factor of ten
    // of |x| and below about -1e8 is 0 or negative (the rounded root falls
    // short of |x|), giving -Inf, NaN or a positive number. arsh is odd, so
    // those arguments take the formula at -x; from -1 up it stays as written.
    if (x < -1) return -builtin_arsh(-x);
    // The square root is taken in double, as it always was.
    const double root = std::sqrt(static_cast<double>(x * x + 1));
    const long double r = std::log(x + root);
    // x^2 + 1 overflows a double above about 1.3e154.
    if (std::isinf(r) && std::isfinite(x)) return area_of_large(x);
    return r;
}

long double builtin_arch(long double x) {
    // No domain test: x < 1 gives what the square root and logarithm give.
    const long double r = std::log(x + std::sqrt(x * x - 1));
    // x^2 overflows even the extended range above about 1e2466.
    if (r == plus_infinity && std::isfinite(x)) return area_of_large(x);
    return r;
}

long double builtin_arth(long double x) {
    if (x == 1 || x == -1 || std::isnan(x)) return nan_result;
    return 0.5L * std::log((1 + x) / (1 - x));
}

long double builtin_arcth(long double x) {
    if (x == 1 || x == -1 || std::isnan(x)) return nan_result;
    return 0.5L * std::log((x + 1) / (x - 1));
}
