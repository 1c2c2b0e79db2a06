#include "apps/tovak/refresh.h"

#include "apps/tovak/output_lines.h"
#include "engine/calculator.h"

namespace tovak {

RefreshResult Refresh(calculator& calc, DisplayState& state, const std::string& input) {
    RefreshResult result;
    int64_t integer = 0;
    result.lastResult = calc.evaluate(input.c_str(), &integer);
    const CalculatorOutputs outputs = ReadOutputs(calc, result.lastResult, integer);
    result.lines = BuildOutputLines(input, outputs, state.Options, state.BinWide,
                                    state.Checked(MenuItem::Auto));
    ApplyOptions(state, calc.options, false);
    return result;
}

}  // namespace tovak
