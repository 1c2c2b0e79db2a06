/*
 * Runs one calculation and gathers what the display needs from it. Refresh evaluates, RefreshUtf8
 * converts first and may report an error without evaluating, and both end in Build, which reads
 * the outputs, renders them and applies the options.
 */
#include "apps/tovak/refresh.h"

#include "apps/tovak/output_lines.h"
#include "engine/calculator.h"
#include "platform/codepage.h"

#include <limits>

namespace tovak {

namespace {

RefreshResult Build(calculator& calc, DisplayState& state, std::string_view input,
                    long double lastResult, int64_t integer) {
    RefreshResult result;
    result.lastResult = lastResult;
    const CalculatorOutputs outputs = ReadOutputs(calc, result.lastResult, integer);
    result.lines = BuildOutputLines(input, outputs, state.Options, state.BinWide, &result.values);
    // Comes last, since ReadOutputs takes the hints from calc.options and the lines depend on
    // state as the evaluation left it.
    ApplyOptions(state, calc.options, false);
    return result;
}

}  // namespace

RefreshResult Refresh(calculator& calc, DisplayState& state, const std::string& input) {
    int64_t integer = 0;
    const long double lastResult = calc.evaluate(input.c_str(), &integer);
    return Build(calc, state, input, lastResult, integer);
}

RefreshResult RefreshUtf8(calculator& calc, DisplayState& state, std::string_view utf8) {
    const codepage::AnsiText input = codepage::utf8_to_ansi_strict(utf8);
    if (input.unrepresentable.empty()) return Refresh(calc, state, input.bytes);
    // As the scanner reports a byte it refuses: at its column, counted from 0.
    calc.result_text[0] = '\0';
    calc.set_error(static_cast<int>(input.unrepresentable.front().column - 1), "Bad character");
    // The NaN sends BuildOutputLines down its error path with the message just set.
    return Build(calc, state, input.bytes, std::numeric_limits<long double>::quiet_NaN(), 0);
}

}  // namespace tovak
