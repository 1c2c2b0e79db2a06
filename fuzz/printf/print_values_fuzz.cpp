// PrintValues with arbitrary formats and parameter lists, with and without a
// calculator (set up as Pemrix sets it up). The result holds at most 4095
// characters and, being made of zero-terminated pieces, no zero byte.
//
// Input layout: byte 0 (bit 0: with a calculator), the format up to a zero byte,
// the parameters up to the next zero byte or the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "apps/pemrix/print_values.h"
#include "engine/calculator.h"
#include "fuzz/printf/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const bool with_calculator = (in.Read<uint8_t>() & 1) != 0;
    const std::string format = in.Text();
    const std::string parameters = in.Text();
    std::string result;
    if (with_calculator) {
        calculator c(7);
        c.options = 22;
        result = PrintValues(format.c_str(), parameters.c_str(), &c);
    } else {
        result = PrintValues(format.c_str(), parameters.c_str(), nullptr);
    }
    Require(result.size() <= 4095);
    Require(result.find('\0') == std::string::npos);
    return 0;
}
