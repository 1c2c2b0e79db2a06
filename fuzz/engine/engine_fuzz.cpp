// Evaluates arbitrary text: the first byte picks an options word, the rest is the
// expression (up to its first zero byte), evaluated twice in one calculator so
// that variables made by the first run meet the second. Whatever the text, the
// buffers stay terminated and an error comes with a NaN and a position inside
// the text.
//
// The same text, and a random expression made from the same bytes, are also
// evaluated with and without the engine's short ways, which must not differ in
// anything an evaluation shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/calculator.h"
#include "tests/engine/random_expression.h"
#include "tests/engine/test_library.h"
#include "tests/engine/two_ways.h"

namespace {

constexpr uint32_t kOptions[] = {
    0,
    7,
    option_pas_style | option_suffixes | option_forced_float,
    option_inch | option_history,
    option_ignore_case | option_history | option_forced_float,
    option_inch | option_pas_style,
};

void require(bool condition) {
    if (!condition) __builtin_trap();
}

void require_same_ways(two_ways::pair& both, const std::string& text) {
    const std::string difference = both.difference(text);
    if (difference.empty()) return;
    std::fprintf(stderr, "the short and the general ways differ:\n%s", difference.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint32_t options = kOptions[data[0] % (sizeof kOptions / sizeof *kOptions)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t length = std::strlen(text.c_str());
    calculator c(options, test_library);
    for (int round = 0; round < 2; ++round) {
        int64_t out = 0;
        const long double r = c.evaluate(text.c_str(), &out);
        require(strnlen(c.error_text, sizeof c.error_text) < sizeof c.error_text);
        require(strnlen(c.result_text, sizeof c.result_text) < sizeof c.result_text);
        if (c.error_text[0]) {
            require(r != r);
            require(c.error_position >= 0 && static_cast<size_t>(c.error_position) <= length);
        }
    }
    two_ways::pair both(options);
    require_same_ways(both, text.c_str());
    random_expression::byte_choices choices{data + 1, data + size};
    random_expression::maker<random_expression::byte_choices> make(choices);
    require_same_ways(both, random_expression::kPreparation);
    require_same_ways(both, make.expression(6));
    return 0;
}
