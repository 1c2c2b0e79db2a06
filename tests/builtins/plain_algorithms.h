// The plain algorithms the built-ins are defined by, written out literally,
// for checking the fast paths against them (tests) and timing both (bench).
#pragma once

#include <cmath>
#include <cstdint>

namespace plain {

// True when odd n >= 5 has no odd divisor 3 <= i <= trunc(sqrt(n)) + 1.
inline bool trial_division_prime(int64_t n) {
    const int64_t limit = static_cast<int64_t>(std::sqrt(static_cast<double>(n))) + 1;
    for (int64_t i = 3; i <= limit; i += 2)
        if (n % i == 0) return false;
    return true;
}

// prime(n) by trial division: n <= 3 unchanged, else the lowest bit set and
// odd candidates tried upward. Only for n whose search stays below 2^63.
inline int64_t prime(int64_t n) {
    if (n <= 3) return n;
    n |= 1;
    while (!trial_division_prime(n)) n += 2;
    return n;
}

// ee for N above 192: the scan over every j = 0 .. N for the 10^(j/N) nearest
// to m (each the double exponential of ln 10 j / N), the larger j on a tie.
inline int32_t nearest_series_step(int32_t n, double m) {
    const long double ln10 = std::log(10.0);
    int32_t best = 0;
    long double best_distance = 0;
    for (int64_t j = 0; j <= n; ++j) {
        const double v = std::exp(static_cast<double>(ln10 * j / n));
        const long double distance = std::fabs(static_cast<long double>(v) - m);
        if (j == 0 || distance <= best_distance) {
            best = static_cast<int32_t>(j);
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace plain
