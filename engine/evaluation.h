// One run of `calculator::evaluate`: the scanner, the two-stack evaluator and the
// operator semantics, working on the calculator's stacks, cursor and options.
//
// The scanner (scanner.cpp, number_literal.cpp) turns the text into tokens and
// pushes operands straight onto the value stack; the evaluator (evaluator.cpp)
// applies operators by precedence and calls routines; operators.cpp says what
// each operator computes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/calculator.h"
#include "engine/text_buffers.h"
#include "engine/tokens.h"

class evaluation {
  public:
    explicit evaluation(calculator& c) : c_(c) {}

    // Evaluates `c.source_` from the entry state; the result or a quiet NaN.
    long double run(int64_t* out);

  private:
    enum class step { compare_again, next_token, finished, stopped };

    // Scanner: reads one token at the cursor and returns its code (tokens.h).
    int next_token(bool expect_operand, bool after_arith);
    int scan_name(int t);
    int scan_quoted_text(int t);
    int scan_apostrophe(int t);
    int scan_wide_char(int t);
    int scan_wire_gauge(int t);
    int scan_number(int t, bool expect_operand, bool after_arith);
    [[gnu::noinline]] int scan_number_by_rule(int t, bool share);

    struct escape {
        int64_t value = 0;
        int length = 0;
    };
    escape read_escape(int at, bool wide);
    void read_degrees(int t, long double& x, int& end, bool& range_error);
    void read_time(int t, long double& x, int& end, bool& range_error);
    long double read_suffix(long double x, int& end);
    long double read_suffix_digits(long double unit, long double x, int& end);

    // Value stack pushes of the scanner (inline below: a number goes straight from
    // its reading into the slot); null after "stack overflow" at `position`.
    value* push(int position);
    int push_integer(int t, int64_t n, int end);
    // `Real`: double or long double, widened into the slot.
    template <class Real>
    int push_real(int t, Real x, int end, uint8_t type = type_real);
    // A real, or with `share` and a "%" after it, a percentage.
    template <class Real>
    int push_float(int t, Real x, int end, bool share);
    int push_text(int t, const char* chars, int length, int end);

    // Evaluator.
    step apply(int op, int token);
    step call_function();
    long double finish(int64_t* out);

    // Operator semantics; false after an error was recorded.
    bool apply_prefix_or_postfix(int op);
    bool apply_binary(int op);
    bool arithmetic(int op, value& a, const value& b);
    bool bitwise(int op, value& a, const value& b);
    void compare(int op, value& a, const value& b);
    bool sequence(value& a, const value& b);
    bool assign(value& a, const value& b);
    bool store_variable(value& v);

    bool fail(int position, const char* message);
    void add_hint(uint32_t bits) { c_.options |= bits; }
    const char* text() const { return c_.source_; }

    calculator& c_;
    int argument_count_ = 1;
};

inline value* evaluation::push(int position) {
    if (c_.stack_count_ >= calculator::stack_size) {
        c_.set_error(position, "stack overflow");
        return nullptr;
    }
    value* v = &c_.stack_[c_.stack_count_++];
    v->variable = nullptr;
    return v;
}

// A fresh integer operand; `end` becomes the cursor.
inline int evaluation::push_integer(int t, int64_t n, int end) {
    value* v = push(t);
    if (!v) return tok_error;
    v->type = type_integer;
    v->integer = n;
    // +0, written as the zero bits it is: an 80-bit store by the x87 unit is slow.
    std::memset(&v->real, 0, sizeof v->real);
    release_text(c_.spare_texts_, v->text);
    v->end = c_.cursor_ = end;
    return tok_operand;
}

// Stores x widened to the 80-bit type. A value stored by the x87 unit makes the
// next load of its bytes wait until the store has left the processor, and the
// operator after a number loads it at once; integer stores of the same bits do
// not hold it up. Zero and normal doubles, all that a plain number can be, are
// widened by hand, anything else by the x87 unit.
inline void store_real(long double& to, long double x) {
    to = x;
}
inline void store_real(long double& to, double x) {
    const auto bits = std::bit_cast<uint64_t>(x);
    const auto biased = static_cast<uint16_t>(bits >> 52 & 0x7FF);
    const auto sign = static_cast<uint16_t>(bits >> 63 << 15);
    uint64_t mantissa = 0;
    uint16_t exponent = sign;
    if (biased != 0 && biased != 0x7FF) {
        mantissa = bits << 11 | uint64_t{1} << 63;  // the integer bit is explicit
        exponent |= static_cast<uint16_t>(biased - 1023 + 16383);
    } else if (bits << 1 != 0) {
        to = x;  // subnormal, infinite or NaN
        return;
    }
    std::memcpy(&to, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<char*>(&to) + sizeof mantissa, &exponent, sizeof exponent);
}

// A fresh real (or, with type_percent, percentage) operand; `end` becomes the cursor.
template <class Real>
inline int evaluation::push_real(int t, Real x, int end, uint8_t type) {
    value* v = push(t);
    if (!v) return tok_error;
    v->type = type;
    v->integer = 0;
    store_real(v->real, x);
    release_text(c_.spare_texts_, v->text);
    v->end = c_.cursor_ = end;
    return tok_operand;
}
