// The two-stack evaluator: operands go onto the value stack as the scanner reads
// them; operators wait on the operator stack until one of lower precedence, a
// closing parenthesis or the end forces them to be applied.
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/evaluation.h"
#include "engine/numeric.h"
#include "engine/text_buffers.h"
#include "engine/tokens.h"
#include "engine/value_conversions.h"

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Copies a text into a 256-byte result buffer, zero-filling the rest.
void copy_into(char* buffer, const char* text) {
    const size_t length = strnlen(text, calculator::text_size - 1);
    std::memcpy(buffer, text, length);
    std::memset(buffer + length, 0, calculator::text_size - length);
}

bool is_postfix(int code) {
    return code >= tok_post_increment && code <= tok_factorial;
}

// Arguments required by each registration kind, and the message when they differ.
struct arity {
    int count;  // exactly this many; -1: at least one
    const char* message;
};
constexpr arity kArity[] = {
    {0, nullptr},
    {1, "Function should take one argument"},
    {2, "Function should take two arguments"},
    {1, "Function should take one argument"},
    {2, "Function should take two arguments"},
    {3, "Function should take three arguments"},
    {3, "Function should take three arguments"},
    {-1, "Function should take one or more arguments"},
    {1, "Function should take one argument"},
};
static_assert(std::size(kArity) == kind_int1 + std::tuple_size_v<routine_types>);

template <class Result, class... Parameters>
constexpr int parameter_count(Result (*)(Parameters...)) {
    return sizeof...(Parameters);
}
// A kind of fixed arity takes as many arguments as its routine has parameters.
template <uint8_t kind>
constexpr bool arity_matches_routine() {
    return kind == kind_format ? kArity[kind].count == -1
                               : kArity[kind].count == parameter_count(routine_of<kind>{});
}
static_assert([]<size_t... i>(std::index_sequence<i...>) {
    return (arity_matches_routine<kind_int1 + i>() && ...);
}(std::make_index_sequence<std::tuple_size_v<routine_types>>{}));

}  // namespace

bool evaluation::fail(int position, const char* message) {
    c_.set_error(position, message);
    return false;
}

long double evaluation::run(int64_t* out) {
    bool expect_operand = true;
    bool after_arith = false;
    for (;;) {
        const int p = c_.cursor_;
        const int tok = next_token(expect_operand, after_arith);
        if (tok == tok_error) return kNaN;
        after_arith = is_arithmetic(tok);
        if (!expect_operand) {
            // An operand is complete: an operator, ")" or the end must follow.
            if (tok != tok_end && tok != tok_close && !is_postfix(tok) && tok < tok_power) {
                fail(p, "operator expected");
                return kNaN;
            }
            if (tok != tok_close && !is_postfix(tok)) expect_operand = true;
        } else {
            if (tok == tok_operand) {
                expect_operand = false;
                continue;
            }
            if (tok == tok_close || tok >= tok_power) {
                fail(p, "operand expected");
                return kNaN;
            }
        }
        argument_count_ = 1;
        for (;;) {
            const int top = c_.operators_[c_.operator_count_ - 1];
            if (kPrecedence[top].stack < kPrecedence[tok].input) {
                if (c_.operator_count_ >= calculator::stack_size) {
                    fail(c_.cursor_ - 1, "operator stack overflow");
                    return kNaN;
                }
                c_.operators_[c_.operator_count_++] = tok;
                break;
            }
            --c_.operator_count_;
            const step s = apply(top, tok);
            if (s == step::compare_again) continue;
            if (s == step::next_token) break;
            if (s == step::finished) return finish(out);
            return kNaN;
        }
    }
}

// Applies the operator `op` just popped, while `token` waits to be processed.
evaluation::step evaluation::apply(int op, int token) {
    const int last = c_.cursor_ - 1;
    if ((op >= tok_power && c_.stack_count_ < 2) ||
        (op >= tok_post_increment && op < tok_power && c_.stack_count_ == 0)) {
        fail(last, "Unexpected end of expression");
        return step::stopped;
    }
    switch (op) {
        case tok_bottom:
            if (c_.stack_count_ == 1) return step::finished;
            if (c_.stack_count_ > 1) fail(last, "Unexpected end of expression");
            return step::stopped;  // nothing at all: NaN without a message
        case tok_open:
            if (token != tok_close) {
                fail(last, "')' expected");
                return step::stopped;
            }
            if (c_.operators_[c_.operator_count_ - 1] == tok_function) return call_function();
            if (argument_count_ != 1) {
                fail(last, "Function call expected");
                return step::stopped;
            }
            return step::next_token;  // (x) keeps its variable: still assignable
        case tok_close: fail(last, "mismatched ')'"); return step::stopped;
        case tok_function: fail(last, "'(' expected"); return step::stopped;
        case tok_comma: ++argument_count_; return step::compare_again;
        default: break;
    }
    const bool ok = op < tok_power ? apply_prefix_or_postfix(op) : apply_binary(op);
    if (!ok) return step::stopped;
    c_.stack_[c_.stack_count_ - 1].variable = nullptr;
    return step::compare_again;
}

// ")" reached the "(" of a function name: the call's slot lies below the arguments,
// where the scanner pushed the function's value.
evaluation::step evaluation::call_function() {
    const int n = argument_count_;
    const int k = c_.stack_count_ - n - 1;
    symbol* f = k >= 0 ? c_.stack_[k].variable : nullptr;
    if (!f || f->kind == kind_variable || f->kind > kind_text || !f->routine) {
        // Only ";" inside the parentheses leaves more values than commas: the call
        // is passed over and the end then finds the extra values.
        if (f) c_.set_error(c_.cursor_ - 1, "Invalid expression");
        --c_.operator_count_;
        return step::next_token;
    }
    value& slot = c_.stack_[k];
    const value* a = &c_.stack_[k + 1];
    const arity need = kArity[f->kind];
    if (need.count < 0 ? n < 1 : n != need.count) {
        fail(slot.end, need.message);
        return step::stopped;
    }
    const routine_address r = f->routine;
    switch (f->kind) {
        case kind_int1:
            slot.integer = reinterpret_cast<routine_of<kind_int1>>(r)(as_integer(a[0]));
            slot.type = type_integer;
            break;
        case kind_int2:
            slot.integer =
                reinterpret_cast<routine_of<kind_int2>>(r)(as_integer(a[0]), as_integer(a[1]));
            slot.type = type_integer;
            break;
        case kind_float1:
            slot.real = f->context
                            ? reinterpret_cast<routine_float1_bound>(r)(f->context, as_float(a[0]))
                            : reinterpret_cast<routine_of<kind_float1>>(r)(as_float(a[0]));
            slot.type = type_real;
            break;
        case kind_float2:
            slot.real =
                reinterpret_cast<routine_of<kind_float2>>(r)(as_float(a[0]), as_float(a[1]));
            slot.type = type_real;
            break;
        case kind_float3:
            slot.real = reinterpret_cast<routine_of<kind_float3>>(r)(as_float(a[0]), as_float(a[1]),
                                                                     as_float(a[2]));
            slot.type = type_real;
            break;
        case kind_double2_int:
            slot.integer = reinterpret_cast<routine_of<kind_double2_int>>(r)(
                static_cast<double>(as_float(a[0])), static_cast<double>(as_float(a[1])),
                as_integer(a[2]));
            slot.type = type_integer;
            break;
        case kind_format: {
            // A fresh output buffer becomes the slot's text.
            release_text(c_.spare_texts_, slot.text);
            slot.text = take_text_buffer(c_.spare_texts_);
            std::memset(slot.text, 0, calculator::text_size);
            slot.type = type_text;
            slot.integer = 0;
            const char* format = a[0].type == type_text ? a[0].text : nullptr;
            reinterpret_cast<routine_of<kind_format>>(r)(slot.text, format, n - 1, a + 1);
            slot.text[calculator::text_size - 1] = '\0';
            copy_into(c_.result_text, slot.text);
            if (n >= 2) {
                // The number that goes with the text: the first further argument's.
                constexpr long double below_max = static_cast<long double>(1.7976931348623155e308);
                slot.integer = a[1].integer;
                slot.real = a[1].real > below_max ? kNaN : a[1].real;
            }
            break;
        }
        case kind_text:
            slot.integer = reinterpret_cast<routine_of<kind_text>>(r)(
                a[0].type == type_text ? a[0].text : nullptr);
            slot.type = type_integer;
            break;
        default: break;
    }
    c_.stack_count_ -= n;
    slot.variable = nullptr;
    --c_.operator_count_;  // the function name
    return step::next_token;
}

// Success: slot 0 is the result; with option 0x8 it is also kept as "@<n>".
long double evaluation::finish(int64_t* out) {
    value& r = c_.stack_[0];
    if (out) *out = as_integer(r);
    if (c_.options & option_history) {
        ++c_.history_count;
        char name[16] = "@";
        *std::to_chars(name + 1, name + sizeof name - 1, c_.history_count).ptr = '\0';
        symbol* h = c_.lookup(kind_variable, name, nullptr);
        copy_value(c_.spare_texts_, h->value, r);
        h->value.variable = nullptr;
    }
    if (r.text) {
        copy_into(c_.result_text, r.text);
        release_text(c_.spare_texts_, r.text);
    } else if (c_.result_text[0]) {
        std::memset(c_.result_text, 0, calculator::text_size);
    }
    // Read last, so that the 80-bit result need not wait in memory across the calls above.
    return as_float(r);
}
