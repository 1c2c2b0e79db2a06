/*
 * Turns one evaluation into text lines for display. ReadOutputs copies what is needed out of the
 * calculator, and BuildOutputLines first sorts out NaN results, which get error or NaN lines, then
 * walks kCatalogue for numbers. Each table row names the option bit that turns a line on, whether
 * a hint may do so too, and the function that renders it. A renderer may return nothing, which
 * leaves its line out. ValueOf cuts the finished line back to the part worth copying.
 */
#include "apps/tovak/output_lines.h"

#include <algorithm>
#include <optional>

#include "apps/tovak/display_options.h"
#include "apps/tovak/fraction_texts.h"
#include "apps/tovak/unix_time_text.h"
#include "engine/calculator.h"
#include "formats/sfmts.h"
#include "formats/strutils.h"

namespace tovak {
namespace {

// Errors at or beyond this column get no caret line: it would not fit the pane.
constexpr int32_t kCaretColumns = 64;
// Room for any formatter's text here: the longest, the binary digits, is 64.
constexpr size_t kTextRoom = 96;

struct LineInput {
    const CalculatorOutputs& out;
    int32_t binWide;  // within 1..64
    bool autoChecked;
};

using Line = std::optional<std::string>;

// The text of a formatter that writes into a buffer.
template <typename Write>
std::string TextOf(Write write) {
    char buffer[kTextRoom];
    // The writer must end its text with a zero byte within the buffer, since the returned string
    // is made by reading up to it.
    write(buffer, sizeof buffer);
    return buffer;
}

// With Auto checked an empty text shows nothing; otherwise the text in single
// quotes, cut to 64 characters.
Line StringLine(const std::string& text, bool autoChecked) {
    if (text.empty() && autoChecked) return std::nullopt;
    // The quotes count towards the 64 characters, so a text of more than 62 loses its closing
    // quote.
    return text_printf("%65.64s", ("'" + text + "'").c_str());
}

Line FloatLine(const LineInput& in) {
    return text_printf("%65.16Lg f", in.out.result);
}

Line EngineeringLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { EngineeringText(b, n, in.out.result); });
    return text_printf("%65.64s S", text.c_str());
}

Line ExponentLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { ExponentText(b, n, in.out.result); });
    return text_printf("%65.64s n", text.c_str());
}

Line ComputingLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { ComputingSizeText(b, n, in.out.result); });
    return text_printf("%65.64s c", text.c_str());
}

Line SignedLine(const LineInput& in) {
    return text_printf("%65Ld i", static_cast<long long>(in.out.integer));
}

Line UnsignedLine(const LineInput& in) {
    return text_printf("%65Lu u", static_cast<unsigned long long>(in.out.integer));
}

Line FractionLine(const LineInput& in) {
    auto text = FractionLineText(in.out.result);
    if (!text) return std::nullopt;
    return text_printf("%65.64s F", text->c_str());
}

Line InchLine(const LineInput& in) {
    return text_printf("%65.64s \"", InchLineText(in.out.result).c_str());
}

// The zero-padded digits of the hexadecimal and octal lines: BinWide / 4 and / 3, at least
// one, so that a width below 4 (or 3) still shows the digit of a zero.
int MinimumDigits(int32_t binWide, int bitsPerDigit) {
    // A width of 16 gives 4 hexadecimal and 5 octal digits. As a printf precision this is a
    // minimum, so a value that needs more digits is still shown whole.
    return std::max(binWide / bitsPerDigit, 1);
}

Line HexLine(const LineInput& in) {
    return text_printf("%64.*Lxh", MinimumDigits(in.binWide, 4),
                       static_cast<unsigned long long>(in.out.integer));
}

Line OctalLine(const LineInput& in) {
    return text_printf("%64.*Loo", MinimumDigits(in.binWide, 3),
                       static_cast<unsigned long long>(in.out.integer));
}

Line BinaryLine(const LineInput& in) {
    // Builds the format in two steps: the doubled percent sign comes out as one, so a width of 16
    // yields "%16b" for BinaryText.
    const std::string pattern = text_printf("%%%ib", in.binWide);
    auto text =
        TextOf([&](char* b, size_t n) { BinaryText(b, n, pattern.c_str(), in.out.integer); });
    return text_printf("%64.64sb", text.c_str());
}

Line CharLine(const LineInput& in) {
    // Only the low byte counts: 0x141 shows the character of 0x41, and -1 that of 0xFF.
    const auto code = static_cast<unsigned char>(in.out.integer & 0xFF);
    auto text = TextOf([&](char* b, size_t n) { CharText(b, n, code); });
    return text_printf("%64.64s  c", text.c_str());
}

Line WideCharLine(const LineInput& in) {
    const auto unit = static_cast<char16_t>(in.out.integer & 0xFFFF);
    auto text = TextOf([&](char* b, size_t n) { WideCharText(b, n, unit); });
    return text_printf("%64.64s  c", text.c_str());
}

Line TimeSpanLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { TimeSpanText(b, n, in.out.integer); });
    return text_printf("%65.64s", text.c_str());
}

Line UnixTimeLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { UnixTimeText(b, n, in.out.integer); });
    return text_printf("%65.64s", text.c_str());
}

Line DegreesLine(const LineInput& in) {
    auto text = TextOf([&](char* b, size_t n) { DegreesText(b, n, in.out.result); });
    return text_printf("%65.64s", text.c_str());
}

Line TextLine(const LineInput& in) {
    return StringLine(in.out.resultText, in.autoChecked);
}

// Where a line's bit may also come from the expression's own literals.
enum Source { kOptionsOnly, kOptionsOrHint };

// The numeric catalogue in display order. A gated line is an integer rendering:
// Auto leaves it out for a result that is not integral.
// tag: what the line's format puts after the value.
struct CatalogueLine {
    uint32_t bit;
    Source source;
    bool gated;
    Line (*render)(const LineInput&);
    std::string_view tag;
};

// A row's tag must repeat the end of its renderer's format; if they drift apart, ValueOf leaves
// the letters in the copied value. A further numeric line needs its bit, renderer and tag here,
// and no change in BuildOutputLines.
constexpr CatalogueLine kCatalogue[] = {
    {kForcedFloat, kOptionsOnly, false, FloatLine, " f"},
    {kShowScientific, kOptionsOrHint, false, EngineeringLine, " S"},
    {kShowNormalized, kOptionsOnly, false, ExponentLine, " n"},
    {kShowComputing, kOptionsOrHint, false, ComputingLine, " c"},
    {kShowInteger, kOptionsOnly, true, SignedLine, " i"},
    {kShowUnsigned, kOptionsOnly, true, UnsignedLine, " u"},
    {kShowFraction, kOptionsOnly, false, FractionLine, " F"},
    {kShowInch, kOptionsOnly, false, InchLine, " \""},
    {kShowHex, kOptionsOrHint, true, HexLine, "h"},
    {kShowOctal, kOptionsOrHint, true, OctalLine, "o"},
    {kShowBinary, kOptionsOrHint, true, BinaryLine, "b"},
    {kShowChar, kOptionsOrHint, true, CharLine, "  c"},
    {kShowWideChar, kOptionsOrHint, true, WideCharLine, "  c"},
    {kShowDateTime, kOptionsOrHint, true, TimeSpanLine, ""},
    {kShowUnixTime, kOptionsOnly, true, UnixTimeLine, ""},
    {kShowDegrees, kOptionsOrHint, false, DegreesLine, ""},
    {kShowString, kOptionsOrHint, false, TextLine, ""},
};

// The value of a line: without its tag and the blanks that align it.
std::string ValueOf(std::string_view line, std::string_view tag) {
    // The tag goes first because it stands at the very end and may itself start with blanks; the
    // trimming then works on both sides. With the tag "h", "  00ffh" becomes "00ff". An empty tag
    // removes nothing.
    if (line.ends_with(tag)) line.remove_suffix(tag.size());
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return std::string(line);
}

std::vector<std::string> ErrorLines(const CalculatorOutputs& out) {
    std::vector<std::string> lines;
    // Position 3 draws "---^", and a negative position puts the mark in the first column. The last
    // position allowed, 63, fills the 64 columns exactly.
    if (out.errorPosition < kCaretColumns) {
        const std::string caret = std::string(std::max(out.errorPosition, 0), '-') + '^';
        lines.push_back(text_printf("%-64s", caret.c_str()));
    }
    lines.push_back(text_printf("%66.66s ", out.errorText.c_str()));
    return lines;
}

std::vector<std::string> NanLines(std::string_view input, const CalculatorOutputs& out,
                                  uint32_t options, bool autoChecked) {
    std::vector<std::string> lines;
    lines.push_back(text_printf("%66.66s ", input.empty() ? " " : "NaN"));
    if ((options | out.hints) & kShowString) {
        if (Line line = StringLine(out.resultText, autoChecked)) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace

CalculatorOutputs ReadOutputs(const calculator& calc, long double result, int64_t integer) {
    CalculatorOutputs out;
    out.result = result;
    out.integer = integer;
    out.hints = calc.options;
    out.errorText = calc.error_text;
    out.errorPosition = calc.error_position;
    out.resultText = calc.result_text;
    return out;
}

std::vector<std::string> BuildOutputLines(std::string_view input, const CalculatorOutputs& outputs,
                                          uint32_t options, int32_t binWide,
                                          std::vector<std::string>* values) {
    const bool autoChecked = options & kAutoMode;
    if (values) values->clear();
    // Has to come before the number lines, because a NaN has no digits to render and would fail
    // the integral test below. The error text then decides between the two kinds of NaN.
    if (is_nan(outputs.result)) {
        std::vector<std::string> lines = !outputs.errorText.empty()
                                             ? ErrorLines(outputs)
                                             : NanLines(input, outputs, options, autoChecked);
        // One empty value per line keeps values and lines the same length, so an index into one
        // fits the other.
        if (values) values->resize(lines.size());
        return lines;
    }
    const LineInput in{outputs, ClampBinWide(binWide), autoChecked};
    // Compares the float result with its integer counterpart: 2.5 with 2 leaves 0.5 and is not
    // integral. An infinite result is not integral either, since the difference stays infinite.
    const bool integral = outputs.result - static_cast<long double>(outputs.integer) == 0;
    std::vector<std::string> lines;
    for (const CatalogueLine& entry : kCatalogue) {
        // For a row marked kOptionsOnly the hints are ignored, so a literal in the expression
        // cannot bring up that line.
        const uint32_t shown = entry.source == kOptionsOrHint ? options | outputs.hints : options;
        if (!(shown & entry.bit)) continue;
        // Without Auto the integer lines stay even for 2.5, and then show the separate integer
        // output.
        if (entry.gated && autoChecked && !integral) continue;
        if (Line line = entry.render(in)) {
            // Must read the line before the next statement moves it away. Both vectors grow
            // together, so a renderer that returned nothing leaves no gap in either.
            if (values) values->push_back(ValueOf(*line, entry.tag));
            lines.push_back(std::move(*line));
        }
    }
    return lines;
}

}  // namespace tovak
