// The engine's short ways checked against its general ones: two calculators
// alike but for `set_short_paths`, the same texts evaluated in both, and all
// that an evaluation shows compared: the result bit for bit, the integer, the
// type and the fields of the result value, the options word with its hints,
// the result text, the message and its position, and every variable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/calculator.h"
#include "tests/engine/test_library.h"

namespace two_ways {

// The 80-bit value's ten bytes in hexadecimal, highest first: equal texts are
// equal bits, NaNs and the sign of zero included.
inline std::string bits_of(long double x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, sizeof bytes);
    std::string out;
    char pair[3];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        out += pair;
    }
    return out;
}

// A text on one line: its line breaks written as "\\n".
inline std::string one_line(const char* text) {
    std::string out;
    for (; *text; ++text) {
        if (*text == '\n')
            out += "\\n";
        else
            out += *text;
    }
    return out;
}

// What one evaluation of `text` shows, as one line per item; the variables too
// unless `variables` is false.
inline std::string observe(calculator& c, const std::string& text, bool variables = true) {
    int64_t integer = 0;
    const long double x = c.evaluate(text.c_str(), &integer);
    std::string out = "value " + bits_of(x) + "\ninteger " + std::to_string(integer) +
                      "\noptions " + std::to_string(c.options) + "\nhistory " +
                      std::to_string(c.history_count) + "\nresult_text \"" +
                      one_line(c.result_text) + "\"\nerror_text \"" + one_line(c.error_text) +
                      "\"\n";
    if (c.error_text[0]) out += "error_position " + std::to_string(c.error_position) + "\n";
    if (!variables) return out;
    c.for_each_variable([&](const char* name, long double v) {
        out += std::string("variable ") + name + " " + bits_of(v) + "\n";
    });
    return out;
}

// The lines where two observations differ, each as the short and the general way saw it.
inline std::string differing_lines(const std::string& a, const std::string& b) {
    std::string out;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const size_t a_end = std::min(a.find('\n', i), a.size());
        const size_t b_end = std::min(b.find('\n', j), b.size());
        const std::string line_a = a.substr(i, a_end - i);
        const std::string line_b = b.substr(j, b_end - j);
        if (line_a != line_b) out += "  short:   " + line_a + "\n  general: " + line_b + "\n";
        i = a_end + 1;
        j = b_end + 1;
    }
    return out;
}

// Two calculators with the test library and the same options word, the first
// with its short ways, the second without.
class pair {
  public:
    explicit pair(uint32_t options)
        : short_(std::make_unique<calculator>(options, test_library)),
          general_(std::make_unique<calculator>(options, test_library)) {
        general_->set_short_paths(false);
    }

    // Evaluates `text` in both, and then the fields of its value (type, integer
    // and real as the kind-7 routine `fields` sees them, in parentheses so that
    // the text reads as it did alone); the two ways' observations, separated
    // by a line, when they differ in anything, otherwise empty.
    std::string difference(const std::string& text) {
        std::string a = observe(*short_, text);
        std::string b = observe(*general_, text);
        const std::string fields = "fields(0, (" + text + "))";
        a += observe(*short_, fields);
        b += observe(*general_, fields);
        if (a == b) return {};
        return "text: " + text + "\n" + differing_lines(a, b);
    }

  private:
    std::unique_ptr<calculator> short_;
    std::unique_ptr<calculator> general_;
};

}  // namespace two_ways
