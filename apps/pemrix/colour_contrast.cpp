/*
 * Moves a colour towards black or white just far enough to reach a wanted contrast. ReadableOn
 * measures with ContrastRatio, which compares the luminances of linearised channels, and blends
 * with Mix, taking the first step that passes.
 */
#include "apps/pemrix/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace pemrix {
namespace {

constexpr Rgb kBlack = 0x000000, kWhite = 0xffffff;
// Steps from the colour to black or white.
constexpr int kSteps = 32;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Channel(Rgb colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xff);
}

// colour moved `step` of kSteps of the way to target.
Rgb Mix(Rgb colour, Rgb target, int step) {
    Rgb mixed = 0;
    for (int shift : {16, 8, 0}) {
        const int from = Channel(colour, shift), to = Channel(target, shift);
        // Integer division drops the fraction, so half of kSteps is added with the sign of the
        // difference to round to the nearest value: from 0 to 255, step 1 gives 271 / 32 = 8,
        // where 255 / 32 would give 7.
        const int channel =
            from + ((to - from) * step + (to > from ? kSteps / 2 : -kSteps / 2)) / kSteps;
        mixed |= static_cast<Rgb>(std::clamp(channel, 0, 255)) << shift;
    }
    return mixed;
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(Channel(colour, 16)) + 0.7152 * Linear(Channel(colour, 8)) +
           0.0722 * Linear(Channel(colour, 0));
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb colour, Rgb background, double minimum) {
    if (ContrastRatio(colour, background) >= minimum) return colour;
    const Rgb target =
        ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
    for (int step = 1; step <= kSteps; ++step) {
        const Rgb moved = Mix(colour, target, step);
        if (ContrastRatio(moved, background) >= minimum) return moved;
    }
    // Step kSteps has already tried the target itself, so here even that misses the minimum.
    return target;
}

}  // namespace pemrix
