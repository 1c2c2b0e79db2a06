// Wire gauges and circle areas, all in millimetres.
//
// Standard Wire Gauge is a table (gauges -6 for 7/0 up to 50); American Wire
// Gauge is the exponential law of awg_diameter. The cross-sections and the
// circle functions work in double precision with the double pi.
#include <cmath>
#include <cstdint>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"
#include "engine/numeric.h"

using namespace builtin_detail;

const double SwgTable[swg_last_gauge - swg_first_gauge + 1] = {
    12.7,   11.786, 10.973, 10.16,  9.449,  8.839,  8.23,   7.62,   7.01,   6.401,   // -6 .. 3
    5.893,  5.385,  4.877,  4.47,   4.064,  3.658,  3.251,  2.946,  2.642,  2.337,   // 4 .. 13
    2.032,  1.829,  1.626,  1.422,  1.219,  1.016,  0.914,  0.813,  0.711,  0.61,    // 14 .. 23
    0.559,  0.508,  0.4572, 0.4166, 0.3759, 0.3454, 0.315,  0.2946, 0.2743, 0.254,   // 24 .. 33
    0.2337, 0.2134, 0.193,  0.1727, 0.1524, 0.1321, 0.1219, 0.1118, 0.1016, 0.0914,  // 34 .. 43
    0.0813, 0.0711, 0.061,  0.0508, 0.0406, 0.0305, 0.0254,                          // 44 .. 50
};

namespace {

constexpr int swg_count = swg_last_gauge - swg_first_gauge + 1;

// pi d^2 / 4 in double: the double square, times the double pi, times 0.25.
double circle_area(double d) {
    return std::pow(d, 2.0) * pi_double * 0.25;
}

// The gauge number: the low 32 bits, signed, of x truncated toward zero.
int32_t gauge_of(long double x) {
    return static_cast<int32_t>(static_cast<uint32_t>(truncate_to_int64(x)));
}

}  // namespace

long double builtin_swg(long double gauge) {
    const int32_t g = gauge_of(gauge);
    if (g < swg_first_gauge || g > swg_last_gauge) return 0;
    return SwgTable[g - swg_first_gauge];
}

long double builtin_sswg(long double gauge) {
    return circle_area(static_cast<double>(builtin_swg(gauge)));
}

// The gauge of the table diameter nearest d; a tie goes to the thicker wire.
long double builtin_aswg(long double diameter) {
    const long double thinnest = SwgTable[swg_count - 1], thickest = SwgTable[0];
    if (diameter < thinnest || diameter > thickest || std::isnan(diameter)) return nan_result;
    int i = 0;  // first entry thinner than d; never 0, since d <= the first entry
    while (i < swg_count && !(SwgTable[i] < diameter)) ++i;
    if (i == swg_count) return swg_last_gauge;  // d is the thinnest entry itself
    const double d = static_cast<double>(diameter);
    const double to_thinner = std::fabs(SwgTable[i] - d);
    const double to_thicker = std::fabs(SwgTable[i - 1] - d);
    return to_thinner < to_thicker ? i + swg_first_gauge : i - 1 + swg_first_gauge;
}

long double builtin_sawg(long double gauge) {
    return circle_area(static_cast<double>(awg_diameter(gauge)));
}

// The (unrounded) gauge of diameter d: (2.1104 - ln d) / 0.11594, the logarithm
// in double, the division as a product with the extended 1/0.11594. No domain
// test: d <= 0 gives what the logarithm gives.
long double builtin_aawg(long double diameter) {
    constexpr long double inverse_step = 8.6251509401414524754183198205968604L;
    constexpr long double offset = 2.1104;
    return (offset - std::log(static_cast<double>(diameter))) * inverse_step;
}

long double builtin_cs(long double diameter) {
    return circle_area(static_cast<double>(diameter));
}

// Diameter of a circle of area a: sqrt(a * 4 * (1/pi)) in double.
long double builtin_acs(long double area) {
    constexpr double inverse_pi = 1 / pi_double;
    return std::sqrt(static_cast<double>(area) * 4 * inverse_pi);
}
