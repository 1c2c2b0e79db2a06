// Colours that stay readable whatever the palette: the contrast ratio between
// two colours as accessibility guidelines measure it, and a colour moved
// towards black or white until it reads on a given background.
#pragma once

#include <cstdint>

namespace pemrix {

// 0xRRGGBB.
using Rgb = std::uint32_t;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);

// Ordinary text wants 4.5 against its background; large marks and the edges of
// coloured areas 3.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

// colour itself when it has at least `minimum` contrast against background;
// otherwise the least step of it towards black or white (whichever of the two
// contrasts more with background) that has. Black or white when no step does.
Rgb ReadableOn(Rgb colour, Rgb background, double minimum);

}  // namespace pemrix
