// The logic of one refresh of tovak's main window, shared with tovak-cli: evaluate
// the input, build the pane's lines, hand the options back to the calculator.
// The window renews its captions before (captions.h) and lays the lines out after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/tovak/display_options.h"

class calculator;

namespace tovak {

struct RefreshResult {
    long double lastResult = 0;  // what Enter copies into the input
    std::vector<std::string> lines;
    std::vector<std::string> values;  // each line's value, to copy (output_lines.h)
};

// Evaluates input (the engine's 8-bit text) with calc, builds the lines from the
// outputs, `Options`, `BinWide` and the Auto check as they stand after the
// evaluation (the expression may have changed them through the application
// functions), then calls ApplyOptions (not at start).
RefreshResult Refresh(calculator& calc, DisplayState& state, const std::string& input);

// The refresh of the input line's UTF-8 text. A byte that is not part of valid
// UTF-8 reaches the engine unchanged. A character that the engine's code page
// cannot hold is not evaluated as the '?' it would become (a name): the refresh
// shows the scanner's "Bad character" error at the first one's column.
RefreshResult RefreshUtf8(calculator& calc, DisplayState& state, std::string_view utf8);

}  // namespace tovak
