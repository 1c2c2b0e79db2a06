// The expression engine: one `calculator` turns one line of text into one result.
//
// Contract in short:
// - Construct a calculator with an options word (the applications pass 7); the
//   built-in library registers itself unless another library routine is given.
// - `evaluate` reads the whole text and returns an 80-bit result; on failure the
//   result is a quiet NaN and `error_text` / `error_position` say why and where.
//   An empty text gives NaN with an empty `error_text`.
// - After `evaluate` the caller reads `options` (with the evaluation hints the
//   scanner set), `error_text`, `error_position` and `result_text` directly.
// - Functions are registered with `lookup` (or the typed `define_function`);
//   a name that exists already keeps its first meaning.
// Everything runs on the caller's thread; one evaluation at a time per object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the engine needs the 80-bit extended long double (64-bit mantissa)");

struct symbol;

// Value types.
enum : uint8_t { type_integer = 0, type_real = 1, type_percent = 2, type_text = 3 };

// One computed value. `text` is an owned buffer of 256 bytes (at most 255
// characters and the terminator) or null; the engine copies it for every holder,
// so routines only read it.
struct value {
    uint8_t type = type_integer;
    symbol* variable = nullptr;  // the variable the value was loaded from: assignable
    int32_t end = 0;             // position just after the value's token
    int64_t integer = 0;
    long double real = 0;
    char* text = nullptr;
};

// Registration kinds: how arguments and result pass between evaluator and routine.
// Each function kind has its routine type below; kind_of pairs them.
enum : uint8_t {
    kind_variable = 0,
    kind_int1 = 1,
    kind_int2 = 2,
    kind_float1 = 3,
    kind_float2 = 4,
    kind_float3 = 5,
    kind_double2_int = 6,
    kind_format = 7,
    kind_text = 8,
};

using routine_int1 = int64_t (*)(int64_t);
using routine_int2 = int64_t (*)(int64_t, int64_t);
using routine_float1 = long double (*)(long double);
using routine_float2 = long double (*)(long double, long double);
using routine_float3 = long double (*)(long double, long double, long double);
using routine_double2_int = int64_t (*)(double, double, int64_t);
// `format` is null when the first argument is not a text; `args` are the further
// arguments in call order; the result text goes into `out` (256 bytes).
using routine_format = int64_t (*)(char* out, const char* format, int count, const value* args);
// `text` is null when the argument is not a text.
using routine_text = int64_t (*)(const char* text);
// A kind-3 routine of an application that needs its own state (a window, say):
// it receives the context given at registration.
using routine_float1_bound = long double (*)(void* context, long double);

// Untyped routine address, cast back by kind.
using routine_address = void (*)();

// The routine type of each function kind, in kind order from kind_int1: the one
// place that pairs kinds and types.
using routine_types = std::tuple<routine_int1, routine_int2, routine_float1, routine_float2,
                                 routine_float3, routine_double2_int, routine_format, routine_text>;

// The routine type of a function kind.
template <uint8_t kind>
using routine_of = std::tuple_element_t<kind - kind_int1, routine_types>;

// The kind of a routine type; kind_variable for any other type.
template <class Routine>
inline constexpr uint8_t kind_of = []<size_t... i>(std::index_sequence<i...>) {
    uint8_t kind = kind_variable;
    ((kind =
          std::is_same_v<Routine, std::tuple_element_t<i, routine_types>> ? kind_int1 + i : kind),
     ...);
    return kind;
}
(std::make_index_sequence<std::tuple_size_v<routine_types>>{});
static_assert(kind_of<routine_of<kind_text>> == kind_text);

template <class Routine>
concept registrable_routine = kind_of<Routine>
!= kind_variable;

// One entry of the symbol table.
struct symbol {
    uint8_t kind = kind_variable;
    routine_address routine = nullptr;
    void* context = nullptr;  // non-null: a bound kind-3 routine that takes it first
    struct value value;       // a variable's value
    char* name = nullptr;     // private copy
    symbol* next = nullptr;   // next entry of the same bucket
};

// Evaluation hints: bits the scanner sets in `options` while reading.
enum : uint32_t {
    option_pas_style = 0x1,
    option_suffixes = 0x2,
    option_ignore_case = 0x4,
    option_history = 0x8,
    option_forced_float = 0x10,
    hint_degrees = 0x20,
    hint_suffix = 0x40,
    hint_suffix_digits = 0x80,
    hint_text = 0x100,
    hint_hex = 0x200,
    hint_octal = 0x400,
    hint_binary = 0x800,
    hint_time = 0x1000,
    hint_char = 0x2000,
    hint_wide_char = 0x4000,
    hint_letter_escape = 0x8000,
    hint_binary_size = 0x10000,
    option_inch = 0x2000000,
};

class calculator;
using library_routine = void (*)(calculator&);

class calculator {
  public:
    static constexpr int stack_size = 256;
    static constexpr int bucket_count = 1013;
    static constexpr int text_size = 256;

    // Registers the built-in functions and predefined variables.
    explicit calculator(uint32_t options);
    // Registers `library` instead (none when null): for tests and tools.
    calculator(uint32_t options, library_routine library);
    ~calculator();
    calculator(const calculator&) = delete;
    calculator& operator=(const calculator&) = delete;

    // Evaluates a zero-terminated text. Returns the result (NaN on failure); `out`,
    // when given, receives the result as a 64-bit integer.
    long double evaluate(const char* text, int64_t* out = nullptr);

    // Finds the symbol of `name`, creating it with `kind` and `routine` when new.
    symbol* lookup(int kind, const char* name, routine_address routine);

    // Registers a routine under the kind of its type (kind_of).
    template <registrable_routine Routine>
    symbol* define_function(const char* name, Routine f) {
        return lookup(kind_of<Routine>, name, reinterpret_cast<routine_address>(f));
    }
    symbol* define_function(const char* name, routine_float1_bound f, void* context);

    void define_real(const char* name, long double x);
    void define_integer(const char* name, int64_t n);

    // Records an error of the current evaluation; a later call overwrites it.
    void set_error(int position, const char* message);

    // Calls back for every variable: buckets first to last, newest to oldest within one.
    using variable_callback = void (*)(void* context, const char* name, long double value);
    void for_each_variable(variable_callback callback, void* context) const;
    template <class F>
    void for_each_variable(F&& f) const {
        using callable = std::remove_reference_t<F>;
        for_each_variable(
            [](void* c, const char* name, long double v) { (*static_cast<callable*>(c))(name, v); },
            const_cast<void*>(static_cast<const void*>(&f)));
    }

    // Test hook: false makes every evaluation take the general way where the
    // engine has a shorter one for a common case (plain decimal numbers; "+",
    // "-" and "*" on two plain numbers). Results never depend on it, only the
    // time they take.
    void set_short_paths(bool on) { short_paths_ = on; }

    uint32_t options = 0;
    int32_t history_count = 0;
    int32_t error_position = 0;
    char error_text[text_size] = {};
    char result_text[text_size] = {};

  private:
    friend class evaluation;
    symbol* find_symbol(const char* name, size_t length) const;
    // The same, with hash_name of the name computed already.
    symbol* find_symbol(const char* name, size_t length, uint32_t hash) const;
    symbol* add_symbol(int kind, const char* name, size_t length, routine_address routine);

    value stack_[stack_size];
    symbol* buckets_[bucket_count] = {};
    int32_t stack_count_ = 0;
    int32_t operators_[stack_size] = {};
    int32_t operator_count_ = 0;
    const char* source_ = nullptr;
    int32_t cursor_ = 0;
    char* spare_texts_ = nullptr;  // released text buffers, kept for reuse
    bool short_paths_ = true;
};

// True when x, narrowed to a 64-bit double, is a NaN.
bool is_nan(long double x);
