// Simple fractions: the search for p/q near a value, and whole part plus fraction.
#include <cmath>
#include <cstdint>

#include "formats/bounded_text.h"
#include "formats/sfmts.h"

namespace {

constexpr int64_t kLastNumerator = 20001;
constexpr int64_t kLargestDenominator = INT32_MAX;
constexpr double kDefaultTolerance = 0.001;

// i/m as the search compares it: formed in extended, then rounded to double.
double Quotient(int64_t i, int64_t m) {
    return static_cast<double>(static_cast<long double>(i) / static_cast<long double>(m));
}

// a - i/m, the difference taken in extended.
long double Difference(double a, int64_t i, int64_t m) {
    return static_cast<long double>(a) - static_cast<long double>(Quotient(i, m));
}

// The first m of from, from + 1, ... with a - i/m >= 0, or 0 when there is none up
// to the largest denominator. The rounded quotient never grows with m, so the
// condition, once true, stays true: starting near i/a and correcting by single
// steps finds the same m as trying every denominator from `from` upward, without
// stepping through about i/a of them.
int64_t FirstDenominatorNotAbove(double a, int64_t i, int64_t from) {
    // Every quotient is positive, so a value of 0 or below has no such m.
    if (from > kLargestDenominator || !(a > 0)) return 0;
    auto fits = [&](int64_t m) { return Difference(a, i, m) >= 0; };
    long double estimate = std::ceil(static_cast<long double>(i) / static_cast<long double>(a));
    int64_t m = from;
    if (estimate >= static_cast<long double>(kLargestDenominator)) {
        m = kLargestDenominator;
    } else if (estimate > static_cast<long double>(from)) {
        m = static_cast<int64_t>(estimate);
    }
    while (m > from && fits(m - 1)) --m;
    while (!fits(m)) {
        if (m == kLargestDenominator) return 0;
        ++m;
    }
    return m;
}

}  // namespace

void ApproximateFraction(double a, double tolerance, int32_t& numerator, int32_t& denominator) {
    numerator = 0;
    denominator = 0;
    auto found = [&](int64_t p, int64_t q) {
        numerator = static_cast<int32_t>(p);
        denominator = static_cast<int32_t>(q);
    };
    // Below the tolerance (zero and negative values too, for a positive one) or NaN.
    if (!(a >= tolerance)) return;
    const long double tol = tolerance;

    // The unit fractions 1/d just below and 1/(d - 1) just above a.
    int64_t d = FirstDenominatorNotAbove(a, 1, 2);
    if (d == 0) return;
    if (Difference(a, 1, d) < tol) return found(1, d);
    if (-tol < Difference(a, 1, d - 1)) return found(1, d - 1);

    // For each further numerator i the same pair of neighbours, i/m below and
    // i/(m - 1) above; i/(base i) = 1/(d - 1) lies above a, so m starts past it.
    const int64_t base = d - 1;
    for (int64_t i = 2; i <= kLastNumerator; ++i) {
        int64_t m = FirstDenominatorNotAbove(a, i, base * i + 1);
        if (m == 0) return;  // the denominators have left the 32-bit range
        if (Difference(a, i, m) < tol) return found(i, m);
        if (-tol < Difference(a, i, m - 1)) return found(i, m - 1);
    }
}

int FractionText(char* buffer, size_t size, long double x, int32_t digits) {
    // 10^-digits through the double exponential; it may lie an ulp or two off.
    const double tolerance =
        digits >= 1 && digits <= 6 ? std::exp(-digits * std::log(10.0)) : kDefaultTolerance;
    const double c = static_cast<double>(std::fabs(x));
    const double whole = std::floor(c);
    int32_t p, q;
    if (whole > 0) {
        ApproximateFraction(c - whole, tolerance, p, q);
        if (q != 0) {
            return x > 0 ? FormatBounded(buffer, size, "%.0f+%d/%d", whole, p, q)
                         : FormatBounded(buffer, size, "-%.0f-%d/%d", whole, p, q);
        }
    } else {
        // Below 1, and also 0 and NaN.
        ApproximateFraction(c, tolerance, p, q);
        if (q != 0) {
            return x > 0 ? FormatBounded(buffer, size, "%d/%d", p, q)
                         : FormatBounded(buffer, size, "-%d/%d", p, q);
        }
    }
    // No fraction: fixed-point with six decimals, cut at the buffer's size.
    return FormatBounded(buffer, size, "%Lf", x);
}
