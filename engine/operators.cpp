// What each operator computes. Integers stay integers where the operator has an
// integer form; everything else is computed in extended precision (or in double
// where the operation says so). A percent right operand stands for that share of
// the left operand. Results go into the left operand's slot; only the fields an
// operation names change.
#include <cmath>
#include <cstring>

#include "engine/evaluation.h"
#include "engine/numeric.h"
#include "engine/text_buffers.h"
#include "engine/tokens.h"
#include "engine/value_conversions.h"

namespace {

bool is_text(const value& v) {
    return v.type == type_text;
}
const char* text_of(const value& v) {
    return v.text ? v.text : "";
}

// The division tests and "!": a NaN counts as 0.
bool is_zero(long double x) {
    return x == 0 || std::isnan(x);
}

// A text, or a character constant: an integer that carries its one-character text.
bool joins_texts(const value& v) {
    return v.type == type_text || (v.type == type_integer && v.text);
}

// 64-bit two's complement arithmetic that wraps instead of overflowing.
int64_t wrapping_add(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t wrapping_subtract(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t wrapping_multiply(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
// Truncating division; -2^63 / -1 has no 64-bit result and stays -2^63.
int64_t truncating_divide(int64_t a, int64_t b) {
    return b == -1 ? wrapping_subtract(0, a) : a / b;
}
// C remainder, sign of a; x % -1 is 0 (also for -2^63, which has no quotient).
int64_t remainder_of(int64_t a, int64_t b) {
    return b == -1 ? 0 : a % b;
}

// Shift count: the low byte of b. Below 64 it shifts; 64 to 127 shift every bit
// out; from 128 on only the count modulo 32 is used (so -1 shifts by 31).
int64_t shift(int op, int64_t a, int64_t b) {
    unsigned count = static_cast<unsigned>(static_cast<uint64_t>(b) & 0xFF);
    if (count >= 128) count %= 32;
    const auto bits = static_cast<uint64_t>(a);
    if (count >= 64) {
        if (op == tok_shift_right) return a < 0 ? -1 : 0;
        return 0;
    }
    switch (op) {
        case tok_shift_left: return static_cast<int64_t>(bits << count);
        case tok_shift_right: return a >> count;
        default: return static_cast<int64_t>(bits >> count);
    }
}

}  // namespace

// The short way for two plain numbers tells them by one test of both types
// together: integers are the zero type, plain numbers the types up to type_real.
static_assert(type_integer == 0 && type_real == 1 && type_integer < type_real &&
                  type_real < type_percent && type_percent < type_text,
              "the short way for plain numbers relies on this order of the types");

bool evaluation::apply_binary(int op) {
    value& a = c_.stack_[c_.stack_count_ - 2];
    const value& b = c_.stack_[c_.stack_count_ - 1];
    --c_.stack_count_;
    // Sums, differences and products of two plain numbers, the common case, at
    // once: what `arithmetic` computes for them (the tests compare the two ways).
    if ((op == tok_add || op == tok_subtract || op == tok_multiply) &&
        (a.type | b.type) <= type_real && c_.short_paths_) {
        if ((a.type | b.type) == type_integer) {
            a.integer = op == tok_add        ? wrapping_add(a.integer, b.integer)
                        : op == tok_subtract ? wrapping_subtract(a.integer, b.integer)
                                             : wrapping_multiply(a.integer, b.integer);
        } else {
            const long double x = as_float(a);
            const long double y = as_float(b);
            a.real = op == tok_add ? x + y : op == tok_subtract ? x - y : x * y;
            a.type = type_real;
        }
        return true;
    }
    switch (op) {
        case tok_sequence: return sequence(a, b);
        case tok_assign: return assign(a, b);
        case tok_greater:
        case tok_greater_equal:
        case tok_less:
        case tok_less_equal:
        case tok_equal:
        case tok_not_equal: compare(op, a, b); return true;
        default: break;
    }
    const bool compound = op >= tok_add_assign && op <= tok_power_assign;
    const int base = compound ? compound_base(op) : op;
    const bool ok = (base >= tok_shift_left && base <= tok_shift_right_logical) ||
                            (base >= tok_and && base <= tok_or)
                        ? bitwise(base, a, b)
                        : arithmetic(base, a, b);
    if (!ok) return false;
    return compound ? store_variable(a) : true;
}

bool evaluation::arithmetic(int op, value& a, const value& b) {
    const bool integers = a.type == type_integer && b.type == type_integer;
    const bool texts = is_text(a) || is_text(b);
    const long double x = as_float(a);
    // The right operand as a float; a percent is that share of the left operand.
    const long double y = b.type == type_percent ? x * as_float(b) * 0.01L : as_float(b);
    auto illegal = [&] { return fail(a.end, "Illegal string operation"); };
    auto division_by_zero = [&] { return fail(a.end, "Division by zero"); };
    auto integer = [&](int64_t n) {
        a.integer = n;
        a.type = type_integer;
        return true;
    };
    auto real = [&](long double r) {
        a.real = r;
        a.type = type_real;
        return true;
    };
    switch (op) {
        case tok_add:
            if (integers) return integer(wrapping_add(a.integer, b.integer));
            if (texts) {
                // Concatenation, also with a character constant such as 'c'; what
                // does not fit 255 characters is cut off.
                if (!joins_texts(a) || !joins_texts(b)) return illegal();
                a.type = type_text;
                if (!a.text) set_text(c_.spare_texts_, a.text, "");
                const size_t length = std::strlen(a.text);
                const size_t room = calculator::text_size - 1 - length;
                const size_t added = strnlen(text_of(b), room);
                std::memcpy(a.text + length, text_of(b), added);
                a.text[length + added] = '\0';
                return true;
            }
            return real(x + y);
        case tok_subtract:
            if (texts) return illegal();
            if (integers) return integer(wrapping_subtract(a.integer, b.integer));
            return real(x - y);
        case tok_multiply:
            if (integers) return integer(wrapping_multiply(a.integer, b.integer));
            if (texts) return illegal();
            return real(x * y);
        case tok_divide:
            if (texts) return illegal();
            if (is_zero(as_float(b))) return division_by_zero();
            if (integers) return integer(truncating_divide(a.integer, b.integer));
            return real(x / y);
        case tok_remainder:
            if (texts) return illegal();
            if (is_zero(as_float(b))) return division_by_zero();
            if (integers) return integer(remainder_of(a.integer, b.integer));
            return real(std::fmod(static_cast<double>(x), static_cast<double>(y)));
        case tok_percent_difference:
            if (texts) return illegal();
            if (is_zero(x) || is_zero(as_float(b))) return division_by_zero();
            return real((x - y) * 100 / y);
        case tok_parallel:
            if (texts) return illegal();
            if (is_zero(x) || is_zero(as_float(b))) return division_by_zero();
            return real(1 / (1 / y + 1 / x));
        case tok_power:
            if (texts) return illegal();
            if (integers)
                return integer(truncate_to_int64(
                    std::pow(static_cast<double>(a.integer), static_cast<double>(b.integer))));
            return real(std::pow(static_cast<double>(x), static_cast<double>(y)));
        default: return true;
    }
}

bool evaluation::bitwise(int op, value& a, const value& b) {
    if (is_text(a) || is_text(b)) return fail(a.end, "Illegal string operation");
    const int64_t x = as_integer(a);
    const int64_t y = as_integer(b);
    switch (op) {
        case tok_and: a.integer = x & y; break;
        case tok_xor: a.integer = x ^ y; break;
        case tok_or: a.integer = x | y; break;
        default: a.integer = shift(op, x, y); break;
    }
    a.type = type_integer;
    return true;
}

// Comparisons give the integer 1 or 0. A NaN makes ">", ">=" and equal true and
// the others false.
void evaluation::compare(int op, value& a, const value& b) {
    int order = 0;  // <0, 0, >0
    bool unordered = false;
    if (a.type == type_integer && b.type == type_integer) {
        order = a.integer < b.integer ? -1 : a.integer > b.integer;
    } else if (is_text(a) && is_text(b)) {
        order = std::strcmp(text_of(a), text_of(b));  // unsigned bytes, prefix first
        release_text(c_.spare_texts_, a.text);
    } else {
        const long double x = as_float(a);
        const long double y = as_float(b);
        unordered = std::isnan(x) || std::isnan(y);
        order = x < y ? -1 : x > y;
    }
    bool holds = false;
    switch (op) {
        case tok_greater: holds = unordered || order > 0; break;
        case tok_greater_equal: holds = unordered || order >= 0; break;
        case tok_less: holds = !unordered && order < 0; break;
        case tok_less_equal: holds = !unordered && order <= 0; break;
        case tok_equal: holds = unordered || order == 0; break;
        default: holds = !unordered && order != 0; break;
    }
    a.integer = holds ? 1 : 0;
    a.type = type_integer;
}

// ";": the result is the right operand.
bool evaluation::sequence(value& a, const value& b) {
    if (a.type == type_integer && b.type == type_integer) {
        a.integer = b.integer;
    } else if (is_text(a) && is_text(b)) {
        set_text(c_.spare_texts_, a.text, text_of(b));
    } else if (is_text(a) || is_text(b)) {
        return fail(a.end, "Illegal string operation");
    } else {
        a.real = as_float(b);
        a.type = type_real;
    }
    return true;
}

// "=" (C style) or ":=": the right operand becomes the variable's value, and the
// result is a copy of what was stored.
bool evaluation::assign(value& a, const value& b) {
    symbol* v = a.variable;
    if (!v) return fail(a.end, "Variabale expected");
    copy_value(c_.spare_texts_, v->value, b);
    v->value.variable = nullptr;
    copy_value(c_.spare_texts_, a, v->value);
    return true;
}

// Compound assignments and prefix increments store their result back.
bool evaluation::store_variable(value& v) {
    if (!v.variable) return fail(v.end, "variable expected");
    symbol* s = v.variable;
    copy_value(c_.spare_texts_, s->value, v);
    s->value.variable = nullptr;
    return true;
}

bool evaluation::apply_prefix_or_postfix(int op) {
    value& v = c_.stack_[c_.stack_count_ - 1];
    const bool integer = v.type == type_integer;
    auto illegal = [&] { return fail(v.end, "Illegal string operation"); };
    switch (op) {
        case tok_plus: return true;
        case tok_minus:  // texts are not tested: their real is negated
            if (integer)
                v.integer = wrapping_subtract(0, v.integer);
            else
                v.real = -v.real;
            return true;
        case tok_not:
            if (is_text(v)) return illegal();
            v.integer = integer ? v.integer == 0 : is_zero(v.real);
            v.type = type_integer;
            return true;
        case tok_complement:
            if (integer) {
                v.integer = ~v.integer;
            } else {
                // The real as an integer; its low 32 bits complemented, sign-extended.
                const auto low = static_cast<uint32_t>(truncate_to_int64(v.real));
                v.integer = static_cast<int32_t>(~low);
                v.type = type_integer;
            }
            return true;
        case tok_pre_increment:
        case tok_pre_decrement: {
            if (is_text(v)) return illegal();
            const int step = op == tok_pre_increment ? 1 : -1;
            if (integer)
                v.integer = wrapping_add(v.integer, step);
            else
                v.real += step;
            return store_variable(v);
        }
        case tok_post_increment:
        case tok_post_decrement: {
            if (is_text(v)) return illegal();
            if (!v.variable) return fail(v.end, "Varaibale expected");
            // The variable changes; the operand keeps the old value.
            value& stored = v.variable->value;
            const int step = op == tok_post_increment ? 1 : -1;
            if (stored.type == type_integer)
                stored.integer = wrapping_add(stored.integer, step);
            else
                stored.real += step;
            return true;
        }
        case tok_factorial:
            if (is_text(v)) return illegal();
            if (integer)
                v.integer = truncate_to_int64(factorial(static_cast<long double>(v.integer)));
            else
                v.real = factorial(v.real);
            return true;
        default: return true;
    }
}
