// The printf built-in with arbitrary formats and arguments, twice: through the
// engine as a call of prn, fprn or printf, and called directly with raw values
// (any 80-bit pattern, texts of any bytes, formats longer than a text value).
// The output stays inside its 256 bytes, terminated, at most 255 characters.
//
// Input layout (missing bytes read as zero):
//   byte 0     name (prn, fprn, printf) and argument count (0..7)
//   then       the format, up to a zero byte
//   then       per argument: a tag byte, then 8 bytes of integer, 10 bytes of
//              an 80-bit real, one byte picking a special real, or a text up
//              to a zero byte
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/printf_builtin.h"
#include "fuzz/printf/fuzz_input.h"

namespace {

constexpr size_t kTextLimit = calculator::text_size - 1;

// A text literal of the expression language for s (at most 255 characters):
// double quotes, or apostrophes when s holds a double quote (and is no escape
// or single character between them); otherwise the double quotes become '?'.
std::string Quoted(std::string s) {
    if (s.size() > kTextLimit) s.resize(kTextLimit);
    if (s.find('"') == std::string::npos) return '"' + s + '"';
    if (s.find('\'') == std::string::npos && s.size() >= 2 && s[0] != '\\') {
        return '\'' + s + '\'';
    }
    for (char& c : s) {
        if (c == '"') c = '?';
    }
    return '"' + s + '"';
}

struct Argument {
    value v;
    std::string expression;
    std::unique_ptr<char[]> text;
};

const long double kSpecials[] = {
    std::numeric_limits<long double>::quiet_NaN(),
    -std::numeric_limits<long double>::quiet_NaN(),
    std::numeric_limits<long double>::infinity(),
    -std::numeric_limits<long double>::infinity(),
    std::numeric_limits<long double>::max(),
    std::numeric_limits<long double>::denorm_min(),
    -0.0L,
    1e300L * 1e300L,
};
const char* const kSpecialExpressions[] = {
    "sqrt(-1)",          "-sqrt(-1)",     "fact(1755)", "-fact(1755)",
    "1e300*1e300*1e300", "1e-300*1e-300", "-0.0",       "1e300*1e300",
};

Argument ReadArgument(FuzzInput& in) {
    Argument a;
    switch (in.Read<uint8_t>() % 4) {
        case 0: {
            a.v.type = type_integer;
            a.v.integer = in.Read<int64_t>();
            a.expression = a.v.integer == INT64_MIN ? "(-9223372036854775807 - 1)"
                                                    : std::to_string(a.v.integer);
            break;
        }
        case 1: {
            a.v.type = type_real;
            a.v.real = in.Read<long double>();
            // The engine reads literals within the double range; others by arithmetic.
            const long double magnitude = std::fabs(a.v.real);
            if (a.v.real == 0 || (magnitude >= DBL_MIN && magnitude <= DBL_MAX)) {
                char text[64];
                std::snprintf(text, sizeof text, "%.21Lg", a.v.real);
                a.expression = text;
            } else {
                a.expression = std::isnan(a.v.real) ? "sqrt(-1)" : "1e300*1e300";
            }
            break;
        }
        case 2: {
            const size_t k = in.Read<uint8_t>() % std::size(kSpecials);
            a.v.type = type_real;
            a.v.real = kSpecials[k];
            a.expression = kSpecialExpressions[k];
            break;
        }
        default: {
            std::string s = in.Text();
            if (s.size() > kTextLimit) s.resize(kTextLimit);
            a.v.type = type_text;
            a.text = std::make_unique<char[]>(calculator::text_size);
            std::memcpy(a.text.get(), s.c_str(), s.size() + 1);
            a.v.text = a.text.get();
            a.expression = Quoted(s);
            break;
        }
    }
    return a;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t head = in.Read<uint8_t>();
    const char* const names[] = {"prn", "fprn", "printf"};
    const char* name = names[(head & 3) % 3];
    const int count = (head >> 2) % 8;
    const std::string format = in.Text();
    std::vector<Argument> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ReadArgument(in));

    // Directly, into a heap block of exactly 256 bytes.
    std::vector<value> values;
    for (const Argument& a : arguments) values.push_back(a.v);
    const std::unique_ptr<char[]> out(new char[calculator::text_size]);
    const int64_t n = PrintfBuiltin(out.get(), format.c_str(), count, values.data());
    Require(n >= 0 && n <= static_cast<int64_t>(kTextLimit) && out[n] == '\0');

    // Through the engine.
    std::string expression = std::string(name) + "(" + Quoted(format);
    for (const Argument& a : arguments) expression += ", " + a.expression;
    expression += ")";
    calculator c(0);
    c.evaluate(expression.c_str());
    Require(strnlen(c.result_text, sizeof c.result_text) < sizeof c.result_text);
    Require(c.error_text[0] == '\0');
    return 0;
}
