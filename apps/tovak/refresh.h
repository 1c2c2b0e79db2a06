// The logic of one refresh of tovak's main window, shared with tovak-cli: evaluate
// the input, build the pane's lines, hand the options back to the calculator.
// The window renews its captions before (captions.h) and lays the lines out after.
#pragma once

#include <string>
#include <vector>

#include "apps/tovak/display_options.h"

class calculator;

namespace tovak {

struct RefreshResult {
    long double lastResult = 0;  // what Enter copies into the input
    std::vector<std::string> lines;
};

// Evaluates input (the engine's 8-bit text) with calc, builds the lines from the
// outputs, `Options`, `BinWide` and the Auto check as they stand after the
// evaluation (the expression may have changed them through the application
// functions), then calls ApplyOptions (not at start).
RefreshResult Refresh(calculator& calc, DisplayState& state, const std::string& input);

}  // namespace tovak
