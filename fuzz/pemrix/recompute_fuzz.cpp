// Recompute with arbitrary texts in every mode, as the window runs it: the texts
// are taken as UTF-8 (invalid sequences included), cut to 4095 characters of the
// code page, and in RegExp mode searched and expanded into the 18 rows. The rows
// shown follow the mode, and every value holds at most 4095 characters of the
// code page and no zero byte.
//
// Input layout: byte 0 (bits 0-1: the mode, none, RegExp, Printf or Scanf; bit 2:
// the Calc box), then the source, the expression and the replacement, each up to
// a zero byte or the end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "apps/pemrix/recompute.h"
#include "engine/calculator.h"
#include "fuzz/printf/fuzz_input.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t flags = in.Read<uint8_t>();
    pemrix::RecomputeInput input;
    input.mode = static_cast<pemrix::Mode>(flags & 3);
    input.calc = (flags & 4) != 0;
    input.source = in.Text();
    input.expr = in.Text();
    input.replace = in.Text();
    const std::unique_ptr<calculator> engine = pemrix::MakeCalculator();
    input.engine = engine.get();

    const pemrix::RecomputeView view = pemrix::Recompute(input);
    Require(view.applies == (input.mode != pemrix::Mode::None));
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        const pemrix::ResultRow& r = view.rows[row];
        Require(r.shown == (input.mode == pemrix::Mode::RegExp || (view.applies && row == 0)));
        Require(r.shown || r.value.empty());
        Require(r.value.find('\0') == std::string::npos);
        Require(codepage::utf8_to_ansi(r.value).size() <= pemrix::kMaxText);
    }
    return 0;
}
