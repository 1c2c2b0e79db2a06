// The result rows as texts beyond their values: all of them as lines to copy,
// and where the register behind a row lies in the source.
#pragma once

#include <string>

#include "apps/pemrix/recompute.h"

namespace pemrix {

// Every shown row as "caption<TAB>value\n", the caption as the window shows it:
// what pemrix-cli prints and what the window's "copy all" copies.
std::string RowsText(const RecomputeView& view);

// Where the register of row 1..17 (the whole match, groups 1 to 16) lies in the
// source on a match: "At 3, 4 characters", "Empty, at 3", or "No part in the
// match". Empty for row 0 and when there is no match.
std::string RowPlaceText(const MatchView& match, int row);

}  // namespace pemrix
