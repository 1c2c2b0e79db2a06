// A stand-in for the engine's calculator that only records what a library
// registers, so the registration can be checked without the evaluator. Only
// the members the library uses are defined.
#include "tests/builtins/recording_calculator.h"

#include <deque>

namespace {

std::deque<symbol> symbols;  // stable addresses for the returned entries

}  // namespace

std::vector<recorded_entry> recorded;

calculator::calculator(uint32_t options_word, library_routine library) {
    options = options_word;
    recorded.clear();
    if (library != nullptr) library(*this);
}

calculator::~calculator() = default;

symbol* calculator::lookup(int kind, const char* name, routine_address routine) {
    recorded.push_back({kind, name, routine, {}});
    symbols.emplace_back();
    symbols.back().kind = static_cast<uint8_t>(kind);
    symbols.back().routine = routine;
    return &symbols.back();
}

void calculator::define_real(const char* name, long double x) {
    recorded.push_back({kind_variable, name, nullptr, {}});
    recorded.back().value.type = type_real;
    recorded.back().value.real = x;
}

void calculator::define_integer(const char* name, int64_t n) {
    recorded.push_back({kind_variable, name, nullptr, {}});
    recorded.back().value.integer = n;
}
