// Helpers of the engine tests: one evaluation in a calculator with the test
// library, and what came back.
#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/calculator.h"
#include "tests/engine/test_library.h"

struct outcome {
    long double value = 0;
    int64_t integer = 0;
    std::string text;    // result_text
    std::string error;   // error_text
    int position = -1;   // error_position when there was an error
    uint32_t hints = 0;  // hint bits the evaluation added to the options word
};

inline outcome evaluate_in(calculator& c, const std::string& input) {
    outcome r;
    const uint32_t before = c.options;
    r.value = c.evaluate(input.c_str(), &r.integer);
    r.text = c.result_text;
    r.error = c.error_text;
    if (!r.error.empty()) r.position = c.error_position;
    r.hints = c.options & ~before & ~uint32_t{option_pas_style};
    return r;
}

// Evaluates `input` in a fresh calculator with the test library.
inline outcome evaluate(const std::string& input, uint32_t options = 0) {
    calculator c(options, test_library);
    return evaluate_in(c, input);
}

// The type of the value of `input` as the kind-7 routine `fmt` sees it:
// 'i' integer, 'r' real, 'p' percent, 's' text; '?' when that fails.
inline char type_of(const std::string& input, uint32_t options = 0) {
    const outcome r = evaluate("fmt('', " + input + ")", options);
    return r.error.empty() && r.text.size() > 3 && r.text.compare(0, 3, "|1|") == 0 ? r.text[3]
                                                                                    : '?';
}

// The line that evaluate writes for a message at a position.
inline std::string error_line(const std::string& message, int position) {
    return "Error: " + message + " at " + std::to_string(position) + "\n\n";
}

// Exact equality of extended values, NaN equal to NaN.
inline bool same_number(long double a, long double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
