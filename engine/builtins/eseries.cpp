// Preferred numbers: the IEC 60063 series E3 to E192 and ee(N, x), x rounded to
// the nearest value of the series EN.
#include <cmath>
#include <cstdint>

#include "engine/builtins/builtins.h"
#include "engine/builtins/domain.h"
#include "engine/numeric.h"

using namespace builtin_detail;

namespace {

// One decade of each series, ascending. Two significant digits up to E24,
// three from E48 on (E192 keeps the standard's 9.20 where 10^(185/192) would
// round to 9.19). E48 is every second value of E96, E96 of E192.
constexpr double e3[] = {1.0, 2.2, 4.7};
constexpr double e6[] = {1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr double e12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr double e24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                          3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
constexpr double e48[] = {
    1.00, 1.05, 1.10, 1.15, 1.21, 1.27, 1.33, 1.40, 1.47, 1.54, 1.62, 1.69, 1.78, 1.87, 1.96, 2.05,
    2.15, 2.26, 2.37, 2.49, 2.61, 2.74, 2.87, 3.01, 3.16, 3.32, 3.48, 3.65, 3.83, 4.02, 4.22, 4.42,
    4.64, 4.87, 5.11, 5.36, 5.62, 5.90, 6.19, 6.49, 6.81, 7.15, 7.50, 7.87, 8.25, 8.66, 9.09, 9.53,
};
constexpr double e96[] = {
    1.00, 1.02, 1.05, 1.07, 1.10, 1.13, 1.15, 1.18, 1.21, 1.24, 1.27, 1.30, 1.33, 1.37, 1.40, 1.43,
    1.47, 1.50, 1.54, 1.58, 1.62, 1.65, 1.69, 1.74, 1.78, 1.82, 1.87, 1.91, 1.96, 2.00, 2.05, 2.10,
    2.15, 2.21, 2.26, 2.32, 2.37, 2.43, 2.49, 2.55, 2.61, 2.67, 2.74, 2.80, 2.87, 2.94, 3.01, 3.09,
    3.16, 3.24, 3.32, 3.40, 3.48, 3.57, 3.65, 3.74, 3.83, 3.92, 4.02, 4.12, 4.22, 4.32, 4.42, 4.53,
    4.64, 4.75, 4.87, 4.99, 5.11, 5.23, 5.36, 5.49, 5.62, 5.76, 5.90, 6.04, 6.19, 6.34, 6.49, 6.65,
    6.81, 6.98, 7.15, 7.32, 7.50, 7.68, 7.87, 8.06, 8.25, 8.45, 8.66, 8.87, 9.09, 9.31, 9.53, 9.76,
};
constexpr double e192[] = {
    1.00, 1.01, 1.02, 1.04, 1.05, 1.06, 1.07, 1.09, 1.10, 1.11, 1.13, 1.14, 1.15, 1.17, 1.18, 1.20,
    1.21, 1.23, 1.24, 1.26, 1.27, 1.29, 1.30, 1.32, 1.33, 1.35, 1.37, 1.38, 1.40, 1.42, 1.43, 1.45,
    1.47, 1.49, 1.50, 1.52, 1.54, 1.56, 1.58, 1.60, 1.62, 1.64, 1.65, 1.67, 1.69, 1.72, 1.74, 1.76,
    1.78, 1.80, 1.82, 1.84, 1.87, 1.89, 1.91, 1.93, 1.96, 1.98, 2.00, 2.03, 2.05, 2.08, 2.10, 2.13,
    2.15, 2.18, 2.21, 2.23, 2.26, 2.29, 2.32, 2.34, 2.37, 2.40, 2.43, 2.46, 2.49, 2.52, 2.55, 2.58,
    2.61, 2.64, 2.67, 2.71, 2.74, 2.77, 2.80, 2.84, 2.87, 2.91, 2.94, 2.98, 3.01, 3.05, 3.09, 3.12,
    3.16, 3.20, 3.24, 3.28, 3.32, 3.36, 3.40, 3.44, 3.48, 3.52, 3.57, 3.61, 3.65, 3.70, 3.74, 3.79,
    3.83, 3.88, 3.92, 3.97, 4.02, 4.07, 4.12, 4.17, 4.22, 4.27, 4.32, 4.37, 4.42, 4.48, 4.53, 4.59,
    4.64, 4.70, 4.75, 4.81, 4.87, 4.93, 4.99, 5.05, 5.11, 5.17, 5.23, 5.30, 5.36, 5.42, 5.49, 5.56,
    5.62, 5.69, 5.76, 5.83, 5.90, 5.97, 6.04, 6.12, 6.19, 6.26, 6.34, 6.42, 6.49, 6.57, 6.65, 6.73,
    6.81, 6.90, 6.98, 7.06, 7.15, 7.23, 7.32, 7.41, 7.50, 7.59, 7.68, 7.77, 7.87, 7.96, 8.06, 8.16,
    8.25, 8.35, 8.45, 8.56, 8.66, 8.76, 8.87, 8.98, 9.09, 9.20, 9.31, 9.42, 9.53, 9.65, 9.76, 9.88,
};

template <int N>
constexpr e_series series_of(const double (&values)[N]) {
    return {N, values};
}

}  // namespace

const e_series e_series_tables[7] = {series_of(e3),  series_of(e6),  series_of(e12), series_of(e24),
                                     series_of(e48), series_of(e96), series_of(e192)};

namespace {

// The decade factor: the double 0.1, widened. With it ee(12, -0.0047) gives
// -0.004700000000000001, as the calculator always has.
constexpr long double tenth = 0.1;

// Rounds an extended product to double, as every decade step does.
double to_double(long double x) {
    return static_cast<double>(x);
}

// The series value for a mantissa 1 <= m < 10 and N <= 192: a table entry
// (or 10, the first value of the next decade), NaN for N not a table size.
double value_from_table(int32_t n, double m) {
    const auto k =
        static_cast<int32_t>(truncate_to_int64(static_cast<long double>(std::log10(m)) * n + 0.5L));
    for (const e_series& s : e_series_tables) {
        if (s.size != n) continue;
        return k < n ? s.values[k] : 10.0;
    }
    return static_cast<double>(nan_result);
}

// For N above 192: the nearest 10^(j/N), rounded to two decimals.
double value_from_steps(int32_t n, double m) {
    const double step = series_step_value(nearest_series_step(n, m), n);
    const double hundredths = std::floor(to_double(static_cast<long double>(step) * 100 + 0.5L));
    return to_double(hundredths * 0.01L);
}

}  // namespace

double series_step_value(int32_t j, int32_t n) {
    const long double ln10 = std::log(10.0);
    return std::exp(to_double(ln10 * j / n));
}

// The values 10^(j/N) rise by a factor of at least 10^(1/2^31), far more than
// their rounding, so the distance to m falls and then rises with j: the
// nearest lies at floor(N log10 m) or next to it, and a few neighbours decide
// with the same comparison as a scan over every j (the larger j on a tie).
int32_t nearest_series_step(int32_t n, double m) {
    const auto guess = static_cast<int64_t>(std::floor(std::log10(m) * n));
    const int64_t first = guess - 2 < 0 ? 0 : guess - 2;
    const int64_t last = guess + 3 > n ? n : guess + 3;
    int64_t best = first;
    long double best_distance = nan_result;
    for (int64_t j = first; j <= last; ++j) {
        const long double distance =
            std::fabs(static_cast<long double>(series_step_value(static_cast<int32_t>(j), n)) - m);
        if (j == first || distance <= best_distance) {
            best = j;
            best_distance = distance;
        }
    }
    return static_cast<int32_t>(best);
}

// ee(N, x): |x| split into a mantissa 1 <= m < 10 and a decade e by steps that
// round to double, m replaced by its series value, scaled back decade by decade
// (again rounding each step), the sign of x restored.
long double builtin_ee(long double series, long double x) {
    if (x == 0 || std::isnan(x)) return 0;
    const auto n = static_cast<int32_t>(static_cast<uint32_t>(truncate_to_int64(series)));
    double m = static_cast<double>(std::fabs(x));
    // Beyond the double range the decade loops below would never end: a
    // magnitude that rounds to 0 in double gives 0, one that rounds to
    // infinity gives infinity with the sign of x.
    if (m == 0) return 0;
    if (std::isinf(m)) return x < 0 ? -plus_infinity : plus_infinity;
    int e = 0;
    while (m >= 1) {
        m = to_double(m * tenth);
        ++e;
    }
    while (m < 1) {
        m = to_double(m * 10.0L);
        --e;
    }
    double v = n <= 192 ? value_from_table(n, m) : value_from_steps(n, m);
    for (; e > 0; --e) v = to_double(v * 10.0L);
    for (; e < 0; ++e) v = to_double(v * tenth);
    return x < 0 ? -static_cast<long double>(v) : v;
}
