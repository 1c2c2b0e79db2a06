// The lines of tovak's output pane: what one evaluation shows, built from the
// calculator's outputs and the display options alone, with no window involved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class calculator;

namespace tovak {

// What the display reads from the calculator after one `evaluate`.
struct CalculatorOutputs {
    long double result = 0;  // the float result (LastResult), NaN on failure
    int64_t integer = 0;     // the integer out-value I
    uint32_t hints = 0;      // the calculator's options word, hints included (H)
    std::string errorText;   // empty unless the evaluation failed
    int32_t errorPosition = 0;
    std::string resultText;  // the text of a text result, else empty
};

// Collects the outputs of the evaluation that just returned result and integer.
CalculatorOutputs ReadOutputs(const calculator& calc, long double result, int64_t integer);

// The pane's lines, in order (each at most 79 characters plus, for an error, the
// two line ends the engine's message carries):
// - a failed evaluation: the caret line under column errorPosition (when below 64)
//   and the message, nothing else;
// - NaN without error (empty input or a domain error): "NaN" (a blank for an empty
//   input), then the string line when String is on or a text was read;
// - otherwise the numeric catalogue: float, engineering, exponent, size, signed and
//   unsigned integer, fraction, inch, hexadecimal, octal, binary, character, wide
//   character, time span, Unix time, degrees and string lines, each when its bit is
//   in `options` (some also when the hint is in outputs.hints). With Auto on in
//   `options`, the integer renderings are left out for a result that is not
//   integral (and an empty string line with them).
// binWide is brought into 1..64 for the hexadecimal, octal and binary widths.
// values, when given, receives each line's value as it would be copied: the
// rendering without its tag letters and aligning blanks ("00ff" of "...00ffh");
// empty for the lines of an error or a NaN, which have none.
std::vector<std::string> BuildOutputLines(std::string_view input, const CalculatorOutputs& outputs,
                                          uint32_t options, int32_t binWide,
                                          std::vector<std::string>* values = nullptr);

}  // namespace tovak
