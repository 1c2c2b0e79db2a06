// Small shared pieces of the built-in routines.
#pragma once

#include <limits>

namespace builtin_detail {

// The quiet NaN the routines give for domain errors.
inline constexpr long double nan_result = std::numeric_limits<long double>::quiet_NaN();
inline constexpr long double plus_infinity = std::numeric_limits<long double>::infinity();

// The double nearest pi, widened: the value of the predefined variable `pi`,
// which the degree functions and the circle areas use as well.
inline constexpr double pi_double = 3.141592653589793;

}  // namespace builtin_detail
