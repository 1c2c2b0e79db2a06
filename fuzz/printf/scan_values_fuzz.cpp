// ScanValues with arbitrary formats and data. Whatever the format asks of the
// scanner, it stores only inside the zero-filled blocks it is given, allocates
// nothing (leaks would show) and takes no positional arguments; the result holds
// at most 4095 characters and the scan assigns at most 127 fields.
//
// Input layout: the format up to a zero byte, the data up to the next zero byte
// or the end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "apps/pemrix/scan_values.h"
#include "fuzz/printf/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const std::string format = in.Text();
    const std::string text = in.Text();
    int assigned = -2;
    const std::string result = ScanValues(format.c_str(), text.c_str(), &assigned);
    Require(result.size() <= 4095);
    Require(assigned >= EOF && assigned <= 127);
    return 0;
}
