/*
 * Keeps a calculator's functions and variables in a hash table of linked chains and prepares the
 * state for each evaluation. The constructor can hand the new object to a library routine, and the
 * define methods search the table before they add to it. evaluate resets the stacks, the cursor
 * and the texts, then runs an evaluation object on this calculator. Errors are left in error_text
 * and error_position.
 */
#include "engine/calculator.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "engine/evaluation.h"
#include "engine/symbol_names.h"
#include "engine/text_buffers.h"
#include "engine/value_conversions.h"

calculator::calculator(uint32_t options, library_routine library) : options(options) {
    // The options are already stored here, which matters because the lookups behind each
    // definition read the ignore-case flag.
    if (library) library(*this);
}

calculator::~calculator() {
    for (symbol*& head : buckets_) {
        while (head) {
            symbol* s = head;
            head = s->next;
            delete[] s->name;
            delete[] s->value.text;
            delete s;
        }
    }
    // Stack texts go through the spare list, unlike symbol texts, so the list is freed only after
    // the last slot.
    for (value& slot : stack_) release_text(spare_texts_, slot.text);
    free_text_buffers(spare_texts_);
}

symbol* calculator::find_symbol(const char* name, size_t length) const {
    return find_symbol(name, length, hash_name(name, length));
}

// The hash must be hash_name of this same name: it alone picks the chain, and a wrong one misses
// an existing symbol.
symbol* calculator::find_symbol(const char* name, size_t length, uint32_t hash) const {
    const bool ignore_case = (options & option_ignore_case) != 0;
    for (symbol* s = buckets_[hash % bucket_count]; s; s = s->next)
        if (same_name(s->name, name, length, ignore_case)) return s;
    return nullptr;
}

// Does not check for duplicates: a new symbol goes to the head of its chain and would hide an
// older one of that name, so callers search first.
symbol* calculator::add_symbol(int kind, const char* name, size_t length, routine_address routine) {
    auto* s = new symbol;
    s->kind = static_cast<uint8_t>(kind);
    s->routine = routine;
    s->name = new char[length + 1];
    std::memcpy(s->name, name, length);
    s->name[length] = '\0';
    symbol*& head = buckets_[hash_name(name, length) % bucket_count];
    s->next = head;
    head = s;
    return s;
}

symbol* calculator::lookup(int kind, const char* name, routine_address routine) {
    size_t length = std::strlen(name);
    if (symbol* s = find_symbol(name, length)) return s;
    return add_symbol(kind, name, length, routine);
}

symbol* calculator::define_function(const char* name, routine_float1_bound f, void* context) {
    size_t length = std::strlen(name);
    if (symbol* s = find_symbol(name, length)) return s;  // the first meaning stays
    symbol* s = add_symbol(kind_float1, name, length, reinterpret_cast<routine_address>(f));
    s->context = context;
    return s;
}

// An existing symbol keeps its kind but its value is overwritten: defining x as 1 and then as 2
// leaves 2.
void calculator::define_real(const char* name, long double x) {
    symbol* s = lookup(kind_variable, name, nullptr);
    s->value.type = type_real;
    s->value.real = x;
}

void calculator::define_integer(const char* name, int64_t n) {
    symbol* s = lookup(kind_variable, name, nullptr);
    s->value.type = type_integer;
    s->value.integer = n;
}

void calculator::set_error(int position, const char* message) {
    // "Error: %s at %i\n\n", the message cut so that the line always fits.
    char number[16];
    auto [number_end, ec] = std::to_chars(number, number + sizeof number, position);
    (void)ec;
    const size_t number_length = static_cast<size_t>(number_end - number);
    static constexpr char head[] = "Error: ";
    static constexpr char middle[] = " at ";
    // Counts both texts, the digits and two newlines: position 12 gives 7 + 4 + 2 + 2 = 15,
    // leaving the message text_size - 16 characters beside the terminator.
    const size_t fixed = sizeof head - 1 + sizeof middle - 1 + number_length + 2;
    size_t message_length = strnlen(message, text_size - 1 - fixed);
    char* p = error_text;
    p = std::copy_n(head, sizeof head - 1, p);
    p = std::copy_n(message, message_length, p);
    p = std::copy_n(middle, sizeof middle - 1, p);
    p = std::copy_n(number, number_length, p);
    *p++ = '\n';
    *p++ = '\n';
    *p = '\0';
    error_position = position;
}

void calculator::for_each_variable(variable_callback callback, void* context) const {
    if (!callback) return;
    // Variables come in bucket order, newest first within a chain, not in order of definition.
    for (const symbol* head : buckets_)
        for (const symbol* s = head; s; s = s->next)
            if (s->kind == kind_variable) callback(context, s->name, as_float(s->value));
}

long double calculator::evaluate(const char* text, int64_t* out) {
    source_ = text ? text : "";
    stack_count_ = 0;
    operator_count_ = 0;
    cursor_ = 0;
    error_text[0] = '\0';
    // Must follow the reset of the count, so that the 0 lands in the bottom slot.
    operators_[operator_count_++] = 0;
    // The engine leaves result_text zero-filled after its text, so a buffer that
    // starts with a zero is clear already.
    if (result_text[0]) std::memset(result_text, 0, sizeof result_text);
    return evaluation(*this).run(out);
}

// Tests the bits of the value as a double: all exponent bits set and a nonzero fraction. Infinity
// has a zero fraction, so it gives false.
bool is_nan(long double x) {
    const auto bits = std::bit_cast<uint64_t>(static_cast<double>(x));
    return (bits & 0x7FF0000000000000u) == 0x7FF0000000000000u && (bits & 0x000FFFFFFFFFFFFFu) != 0;
}
