// Circular functions in extended precision, in radians and in degrees.
#include <cmath>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"

using namespace builtin_detail;

namespace {

// Degrees to radians as the calculator has always done it: the double pi,
// not the extended one, times x, then times the extended 1/180.
long double radians_of_degrees(long double degrees) {
    constexpr long double one_180th = 1.0L / 180;
    return (static_cast<long double>(pi_double) * degrees) * one_180th;
}

// 1/tan with the calculator's convention for the pole at 0 (and for NaN).
long double cotangent(long double x, long double radians) {
    if (x == 0 || std::isnan(x)) return plus_infinity;
    return 1 / std::tan(radians);
}

bool outside_unit_interval(long double x) {
    return !(x >= -1 && x <= 1);
}

}  // namespace

long double builtin_sin(long double x) {
    return std::sin(x);
}
long double builtin_cos(long double x) {
    return std::cos(x);
}
long double builtin_tan(long double x) {
    return std::tan(x);
}
long double builtin_ctg(long double x) {
    return cotangent(x, x);
}

long double builtin_sing(long double degrees) {
    return std::sin(radians_of_degrees(degrees));
}
long double builtin_cosg(long double degrees) {
    return std::cos(radians_of_degrees(degrees));
}
long double builtin_tgg(long double degrees) {
    return std::tan(radians_of_degrees(degrees));
}
long double builtin_ctgg(long double degrees) {
    return cotangent(degrees, radians_of_degrees(degrees));
}

long double builtin_asin(long double x) {
    return outside_unit_interval(x) ? nan_result : std::asin(x);
}
long double builtin_acos(long double x) {
    return outside_unit_interval(x) ? nan_result : std::acos(x);
}
long double builtin_atan(long double x) {
    return std::atan(x);
}

long double builtin_atan2(long double y, long double x) {
    // Either coordinate 0 (or NaN) counts as undefined here, even atan2(1, 0).
    if (y == 0 || x == 0 || std::isnan(y) || std::isnan(x)) return nan_result;
    return std::atan2(y, x);
}
