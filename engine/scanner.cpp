// The scanner: one dispatch on the first character of a token, operators read
// here, operands pushed onto the value stack by the small readers below and in
// number_literal.cpp.
#include <cstring>

#include "engine/char_classes.h"
#include "engine/evaluation.h"
#include "engine/symbol_names.h"
#include "engine/text_buffers.h"
#include "engine/tokens.h"
#include "platform/codepage.h"

int evaluation::next_token(bool expect_operand, bool after_arith) {
    const char* s = text();
    int t = c_.cursor_;
    while (is_c_space(s[t])) ++t;
    int& cursor = c_.cursor_;
    cursor = t + 1;
    // Consumes the next character when it is `c`.
    auto then = [&](char c) {
        if (s[cursor] != c) return false;
        ++cursor;
        return true;
    };
    const bool pas_style = (c_.options & option_pas_style) != 0;
    switch (s[t]) {
        case '\0': return tok_end;
        case '(': return tok_open;
        case ')': return tok_close;
        case ',': return tok_comma;
        case ';': return tok_sequence;
        case '~': return tok_complement;
        case '+':
            if (then('+')) return expect_operand ? tok_pre_increment : tok_post_increment;
            if (then('=')) return tok_add_assign;
            return expect_operand ? tok_plus : tok_add;
        case '-':
            if (then('-')) return expect_operand ? tok_pre_decrement : tok_post_decrement;
            if (then('=')) return tok_subtract_assign;
            return expect_operand ? tok_minus : tok_subtract;
        case '!':
            if (then('=')) return tok_not_equal;
            return expect_operand ? tok_not : tok_factorial;
        case '*':
            if (then('*')) return then('=') ? tok_power_assign : tok_power;
            return then('=') ? tok_multiply_assign : tok_multiply;
        case '/':
            if (then('=')) return tok_divide_assign;
            return then('/') ? tok_parallel : tok_divide;
        case '%':
            if (then('=')) return tok_remainder_assign;
            return then('%') ? tok_percent_difference : tok_remainder;
        case '<':
            if (then('<')) return then('=') ? tok_shift_left_assign : tok_shift_left;
            if (then('=')) return tok_less_equal;
            return then('>') ? tok_not_equal : tok_less;
        case '>':
            if (then('>')) {
                if (then('>'))
                    return then('=') ? tok_shift_right_logical_assign : tok_shift_right_logical;
                return then('=') ? tok_shift_right_assign : tok_shift_right;
            }
            return then('=') ? tok_greater_equal : tok_greater;
        case '=':
            if (then('=')) {
                c_.options &= ~option_pas_style;  // "==" switches to C style
                return tok_equal;
            }
            return pas_style ? tok_equal : tok_assign;
        case ':':
            if (then('=')) {
                c_.options |= option_pas_style;  // ":=" switches to Pas style
                return tok_assign;
            }
            c_.set_error(t, "syntax error");
            return tok_error;
        case '&':
            if (then('&')) return tok_and;
            return then('=') ? tok_and_assign : tok_and;
        case '|':
            if (then('|')) return tok_or;
            return then('=') ? tok_or_assign : tok_or;
        case '^':
            if (pas_style) return then('=') ? tok_power_assign : tok_power;
            return then('=') ? tok_xor_assign : tok_xor;
        case '#':
            if (expect_operand) return scan_wire_gauge(t);
            return then('=') ? tok_xor_assign : tok_xor;
        case '"': return scan_quoted_text(t);
        case '\'': return scan_apostrophe(t);
        case 'L':
            if (s[t + 1] == '\'') return scan_wide_char(t);
            return scan_name(t);
        case '$':
        case '.':
        case '\\':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': return scan_number(t, expect_operand, after_arith);
        default: return scan_name(t);
    }
}

// A text literal of `length` characters (at most 255); `end` becomes the cursor.
int evaluation::push_text(int t, const char* chars, int length, int end) {
    value* v = push(t);
    if (!v) return tok_error;
    v->type = type_text;
    v->integer = 0;
    v->real = 0;  // the number that accompanies a text: 0
    if (!v->text) v->text = take_text_buffer(c_.spare_texts_);
    std::memcpy(v->text, chars, static_cast<size_t>(length));
    v->text[length] = '\0';
    if (length > 0) add_hint(hint_text);
    v->end = c_.cursor_ = end;
    return tok_operand;
}

// Name: letters, digits, "@", "_", "?"; a name not yet known becomes a variable
// holding integer 0.
int evaluation::scan_name(int t) {
    const char* s = text();
    int end = t;
    uint32_t hash = 0;  // hashed while read: one pass over the name
    while (is_name_char(s[end])) hash = hash_step(hash, s[end++]);
    if (end == t) {
        c_.set_error(t, "Bad character");
        return tok_error;
    }
    c_.cursor_ = end;
    const auto length = static_cast<size_t>(end - t);
    symbol* sym = c_.find_symbol(s + t, length, hash);
    if (!sym) sym = c_.add_symbol(kind_variable, s + t, length, nullptr);
    value* v = push(end - 1);
    if (!v) return tok_error;
    copy_value(c_.spare_texts_, *v, sym->value);
    v->variable = sym;
    v->end = end;
    return sym->kind == kind_variable ? tok_operand : tok_function;
}

// Collects the characters after `from` up to `quote`; at most 255 fit a text, so a
// literal of 256 characters or more is a "bad char constant" like an unclosed one.
namespace {
int quoted_length(const char* s, int from, char quote) {
    int n = 0;
    while (n < calculator::text_size && s[from + n] != '\0' && s[from + n] != quote) ++n;
    return n < calculator::text_size && s[from + n] == quote ? n : -1;
}
}  // namespace

// "text": no escapes inside.
int evaluation::scan_quoted_text(int t) {
    const char* s = text();
    const int n = quoted_length(s, t + 1, '"');
    if (n < 0) {
        c_.set_error(t, "bad char constant");
        return tok_error;
    }
    return push_text(t, s + t + 1, n, t + 1 + n + 1);
}

// '\escape', 'c' (a character, or 'c'W a wide one), or a text between apostrophes.
int evaluation::scan_apostrophe(int t) {
    const char* s = text();
    const int at = t + 1;
    if (s[at] == '\\') {
        const escape e = read_escape(at + 1, false);
        const int close = at + 1 + e.length;
        if (s[close] != '\'') {
            c_.set_error(t, "bad char constant");
            return tok_error;
        }
        return push_integer(t, e.value, close + 1);
    }
    if (s[at] != '\0' && s[at + 1] == '\'') {
        const auto c = static_cast<unsigned char>(s[at]);
        if (s[at + 2] == 'W') {
            add_hint(hint_wide_char);
            return push_integer(t, codepage::oem_to_utf16(c), at + 3);
        }
        add_hint(hint_char);
        if (push_integer(t, c, at + 2) == tok_error) return tok_error;
        value& v = c_.stack_[c_.stack_count_ - 1];
        v.text = take_text_buffer(c_.spare_texts_);
        v.text[0] = static_cast<char>(c);
        v.text[1] = '\0';
        return tok_operand;
    }
    const int n = quoted_length(s, at, '\'');
    if (n < 0) {
        c_.set_error(t, "bad char constant");
        return tok_error;
    }
    return push_text(t, s + at, n, at + n + 1);
}

// L'c' or L'\escape': a 16-bit character code.
int evaluation::scan_wide_char(int t) {
    const char* s = text();
    const int quote = t + 1;
    int64_t code = 0;
    int close = 0;
    if (s[quote + 1] == '\\') {
        const escape e = read_escape(quote + 2, true);
        code = e.value;
        close = quote + 2 + e.length;
    } else if (s[quote + 1] != '\0') {
        code = codepage::oem_to_utf16(static_cast<unsigned char>(s[quote + 1]));
        close = quote + 2;
    } else {
        close = quote + 1;  // the end of the text: no closing quote
    }
    if (s[close] != '\'') {
        c_.set_error(t, "bad char constant");
        return tok_error;
    }
    add_hint(hint_wide_char);
    return push_integer(t, code, close + 1);
}
