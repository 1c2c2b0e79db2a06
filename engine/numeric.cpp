#include "engine/numeric.h"

#include <cmath>

int64_t truncate_to_int64(long double x) {
    // 2^63 is exact in extended; the range check also rejects NaN.
    constexpr long double limit = 9223372036854775808.0L;
    if (!(x > -limit - 1 && x < limit)) return INT64_MIN;
    return static_cast<int64_t>(x);
}

long double factorial(long double x) {
    auto n = static_cast<int32_t>(static_cast<uint32_t>(truncate_to_int64(x)));
    long double r = 1;
    // Once the product is infinite no further factor can change it, so the
    // largest arguments return at once.
    while (n > 1 && !std::isinf(r)) {
        r = n * r;
        --n;
    }
    return r;
}

long double awg_diameter(long double n) {
    const long double exponent =
        static_cast<long double>(2.1104) - static_cast<long double>(0.11594) * n;
    return std::exp(static_cast<double>(exponent));
}
