// The texts of the fraction line ("F") and the inch line of tovak's display, both
// built on ApproximateFraction with the tolerance 0.001.
#pragma once

#include <optional>
#include <string>

namespace tovak {

// |x| as a double split into a whole part w and the first simple fraction within
// 0.001 of the rest: "%.0f+%d/%d", or "-%.0f-%d/%d" when not x > 0; below 1 just
// "%d/%d" or "-%d/%d". None when there is no such fraction (a rest below 0.001,
// zero included): the line is then left out. 2.5 gives 2+1/2, -0.75 gives -3/4.
std::optional<std::string> FractionLineText(long double x);

// metres as inches: |metres| times 39.370078740157481916 in extended precision,
// rounded to double, written as FractionLineText writes, with the sign of metres.
// A whole number of inches (no fraction within 0.001) is "%.0f" of it, unsigned;
// below one inch without a fraction, zero included, the text is "0".
// 0.0254 gives 1, 0.0381 gives 1+1/2.
std::string InchLineText(long double metres);

}  // namespace tovak
