#include "apps/tovak/fraction_texts.h"

#include <cmath>
#include <cstdint>

#include "formats/sfmts.h"
#include "formats/strutils.h"

namespace tovak {
namespace {

constexpr double kTolerance = 0.001;
// Inches per metre as the display has always used it; its 17th and later digits
// differ from 5000/127, which shows in the last bits of the products.
constexpr long double kInchesPerMetre = 39.370078740157481916L;

struct Fraction {
    int32_t numerator = 0;
    int32_t denominator = 0;
};

Fraction Approximate(double a) {
    Fraction f;
    ApproximateFraction(a, kTolerance, f.numerator, f.denominator);
    return f;
}

// "w+n/d" or "-w-n/d" (w > 0), "n/d" or "-n/d" (w = 0).
std::string SignedFraction(bool positive, double whole, Fraction f) {
    if (whole > 0)
        return positive ? text_printf("%.0f+%d/%d", whole, f.numerator, f.denominator)
                        : text_printf("-%.0f-%d/%d", whole, f.numerator, f.denominator);
    return positive ? text_printf("%d/%d", f.numerator, f.denominator)
                    : text_printf("-%d/%d", f.numerator, f.denominator);
}

}  // namespace

std::optional<std::string> FractionLineText(long double x) {
    const double magnitude = static_cast<double>(std::fabs(x));
    const double whole = std::floor(magnitude);
    const Fraction f = Approximate(whole > 0 ? magnitude - whole : magnitude);
    if (f.denominator == 0) return std::nullopt;
    return SignedFraction(x > 0, whole, f);
}

std::string InchLineText(long double metres) {
    const double inches = static_cast<double>(std::fabs(metres) * kInchesPerMetre);
    const double whole = std::floor(inches);
    const Fraction f = Approximate(whole > 0 ? inches - whole : inches);
    if (f.numerator == 0 || f.denominator == 0) {
        // A whole number of inches carries no sign; below one inch that is 0
        // rather than a signed 0/0.
        return text_printf("%.0f", whole);
    }
    return SignedFraction(metres > 0, whole, f);
}

}  // namespace tovak
