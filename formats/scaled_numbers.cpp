// Numbers scaled into a short mantissa with a suffix or an exponent: metric
// suffixes, exponents in steps of three, and sizes in steps of 1024.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formats/bounded_text.h"
#include "formats/sfmts.h"

namespace {

// The metric letters; index i stands for 1000^(i - 8), index 8 (a space) is unused.
constexpr char kMetricLetters[] = "yzafpnum kMGTPEZY";
constexpr int kNoMetricSuffix = 8;
constexpr int kLastMetricSuffix = 16;

// The size letters; index i stands for 1024^i, index 0 (a space) is unused.
constexpr char kSizeLetters[] = " KMGTPEZY";
constexpr int kLastSizeLetter = 8;

// Scaling down multiplies by the double 0.001 widened to extended. It lies just
// above a thousandth, so every exact power of 1000 lands on 1 or a hair above
// (1000 gives 1k, not 1000); the extended constant nearest 0.001 lies below and
// would leave 1e6 as 1000k.
constexpr long double kThousandth = static_cast<long double>(0.001);

// The library's own text for an infinity or a NaN.
int NotFiniteText(char* buffer, size_t size, long double x) {
    return FormatBounded(buffer, size, "%Le", x);
}

}  // namespace

bool IsNotFinite(long double x) {
    // x87 extended: 64-bit mantissa (explicit integer bit), then sign and 15-bit exponent.
    unsigned char bytes[sizeof x];
    std::memcpy(bytes, &x, sizeof bytes);
    uint64_t mantissa;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    uint16_t sign_exponent;
    std::memcpy(&sign_exponent, bytes + 8, sizeof sign_exponent);
    return (sign_exponent & 0x7FFF) == 0x7FFF && mantissa != 0;
}

int EngineeringText(char* buffer, size_t size, long double x) {
    if (IsNotFinite(x)) return NotFiniteText(buffer, size, x);
    long double c = std::fabs(x);
    int i = kNoMetricSuffix;
    if (c > 0) {
        while (c >= 1000) {
            ++i;
            c *= kThousandth;
            if (i > kLastMetricSuffix) break;
        }
        while (c < 1) {
            --i;
            c *= 1000;
            if (i < 0) break;
        }
    }
    if (x < 0) c = -c;
    if (i == kNoMetricSuffix) return FormatBounded(buffer, size, "%.4Lg", x);
    if (i >= 0 && i <= kLastMetricSuffix)
        return FormatBounded(buffer, size, "%.4Lg%c", c, kMetricLetters[i]);
    return FormatBounded(buffer, size, "%.2Le", x);
}

int ExponentText(char* buffer, size_t size, long double x) {
    if (IsNotFinite(x)) return NotFiniteText(buffer, size, x);
    long double c = std::fabs(x);
    int n = 0;  // at most about 1650 steps either way across the extended range
    if (c > 0) {
        while (c >= 1000) {
            ++n;
            c *= kThousandth;
        }
        while (c < 1) {
            --n;
            c *= 1000;
        }
    }
    if (x < 0) c = -c;
    if (n == 0) return FormatBounded(buffer, size, "%.4Lg", x);
    return FormatBounded(buffer, size, "%.4Lge%i", c, 3 * n);
}

int ComputingSizeText(char* buffer, size_t size, long double x) {
    if (IsNotFinite(x)) return NotFiniteText(buffer, size, x);
    long double c = std::fabs(x);
    int i = 0;
    if (c > 0) {
        while (c >= 1024) {
            ++i;
            c /= 1024;  // exact in binary
        }
    }
    if (x < 0) c = -c;
    if (i >= 1 && i <= kLastSizeLetter)
        return FormatBounded(buffer, size, "%.4Lg%cB", c, kSizeLetters[i]);
    return FormatBounded(buffer, size, "%.4Lg", x);
}
