// Numeric literals: C integers and prefixes, escapes, floats, degrees, time
// spans, scale letters, binary sizes, inches, percentages and wire gauges.
//
// A number is read twice from its first character: as an integer (the C
// conversion "%Li" or a prefixed digit run) and as a float (strtod's double).
// The reading that goes further wins; a tie goes to the integer.
#include <array>

#include "engine/char_classes.h"
#include "engine/evaluation.h"
#include "engine/number_readers.h"
#include "engine/numeric.h"
#include "engine/text_buffers.h"
#include "engine/tokens.h"

namespace {

// Multipliers: each holds the double nearest the number shown, widened.
constexpr long double kDegreeUnits[] = {
    static_cast<long double>(0x1.1df46a2529d39p-6),   // backtick: pi/180
    static_cast<long double>(0x1.3104b57cf96a3p-12),  // apostrophe: pi/10800
    static_cast<long double>(0x1.455a5b2ff8f9dp-18),  // double quote: pi/648000
};
constexpr char kDegreeSigns[] = {'`', '\'', '"'};

constexpr char kTimeUnits[] = {'c', 'y', 'd', 'h', 'm', 's'};
constexpr long double kTimeSeconds[] = {
    189345600000.0L,  // "c": 6000 Julian years
    31557600.0L,     86400.0L, 3600.0L, 60.0L, 1.0L,
};

// Scale letter -> multiplier; 0 for a character that is none.
constexpr long double scale_of(char c) {
    switch (c) {
        case 'Y': return static_cast<long double>(1e24);
        case 'Z': return static_cast<long double>(1e21);
        case 'E': return static_cast<long double>(1e18);
        case 'P': return static_cast<long double>(1e15);
        case 'T': return static_cast<long double>(1e12);
        case 'G': return static_cast<long double>(1e9);
        case 'M': return static_cast<long double>(1e6);
        case 'K':
        case 'k': return static_cast<long double>(1e3);
        case 'h': return static_cast<long double>(100.0);
        case 'D': return static_cast<long double>(10.0);
        case 'c': return static_cast<long double>(0.01);
        case 'm': return static_cast<long double>(0.001);
        case 'u': return static_cast<long double>(1e-6);
        case 'n': return static_cast<long double>(1e-9);
        case 'p': return static_cast<long double>(1e-12);
        case 'f': return static_cast<long double>(1e-15);
        case 'a': return static_cast<long double>(1e-18);
        case 'z': return static_cast<long double>(1e-21);
        case 'y': return static_cast<long double>(1e-24);
        case 'R': return 1.0L;
        default: return 0;
    }
}

// Binary size of a capital scale letter followed by "B": 2^10 for K up to 2^80 for Y.
long double binary_size_of(char c) {
    switch (c) {
        case 'K': return 0x1p10L;
        case 'M': return 0x1p20L;
        case 'G': return 0x1p30L;
        case 'T': return 0x1p40L;
        case 'P': return 0x1p50L;
        case 'E': return 0x1p60L;
        case 'Z': return 0x1p70L;
        case 'Y': return 0x1p80L;
        default: return 0;
    }
}

// What the character after a number's float reading makes of the number: a
// degrees or time form (read again from the number's start), a suffix that
// scales it (a letter with the suffix or inch option, the inch sign with the
// inch option), or nothing. Both ways of reading a number follow this one rule.
enum class number_tail : uint8_t { none, degrees, time, suffix };

// The rule by character before the options look at it. The suffix letters are
// those read_suffix takes: the scale letters and "d" (deci, and "da").
constexpr auto kNumberTails = [] {
    std::array<number_tail, 256> table{};
    for (int c = 0; c < 256; ++c)
        if (scale_of(static_cast<char>(c)) != 0 || c == 'd') table[c] = number_tail::suffix;
    table['`'] = table['\''] = table['"'] = number_tail::degrees;
    table[':'] = number_tail::time;
    return table;
}();

[[gnu::always_inline]] inline number_tail tail_after_number(char c, uint32_t options) {
    if (c == '"' && (options & option_inch)) return number_tail::suffix;  // inches
    const number_tail tail = kNumberTails[static_cast<unsigned char>(c)];
    if (tail == number_tail::suffix && !(options & (option_suffixes | option_inch)))
        return number_tail::none;
    return tail;
}

}  // namespace

// Escape after a backslash: a letter, up to 3 (wide: 6) octal digits starting with
// 0 to 3, or "x" and up to 2 (wide: 4) hexadecimal digits. A value that reaches
// the limit (256, wide: 65536) gives back its last character, so that the closing
// quote test then fails. Anything else is the value 0 of length 0.
evaluation::escape evaluation::read_escape(int at, bool wide) {
    const char* s = text() + at;
    const int64_t limit = wide ? 65536 : 256;
    escape e;
    switch (s[0]) {
        case 'e':
        case 'E': e.value = 27; break;
        case '\\': e.value = 92; break;
        case 'a': e.value = 7; break;
        case 'b': e.value = 8; break;
        case 'f': e.value = 255; break;
        case 'n': e.value = 10; break;
        case 'r': e.value = 13; break;
        case 't': e.value = 9; break;
        case 'v': e.value = 11; break;
        case '0':
        case '1':
        case '2':
        case '3': {
            const int max_digits = wide ? 6 : 3;
            while (e.length < max_digits && s[e.length] >= '0' && s[e.length] <= '7')
                e.value = e.value * 8 + (s[e.length++] - '0');
            if (e.value >= limit) --e.length;
            if (e.length > 0) add_hint(hint_octal);
            return e;
        }
        case 'x':
        case 'X': {
            const int max_length = 1 + (wide ? 4 : 2);
            e.length = 1;
            while (e.length < max_length && e.value < limit) {
                const int d = hex_value(s[e.length]);
                if (d < 0) break;
                e.value = e.value * 16 + d;
                ++e.length;
            }
            if (e.value >= limit) --e.length;
            if (e.length > 0) add_hint(hint_hex);
            return e;
        }
        default: return e;
    }
    e.length = 1;
    add_hint(hint_letter_escape);
    return e;
}

// Degrees, minutes and seconds: numbers each followed by its sign, in that order,
// each at most once. A number after the last sign without a sign of its own is
// read but not added.
void evaluation::read_degrees(int t, long double& x, int& end, bool& range_error) {
    const char* s = text();
    int p = t;
    long double total = 0;
    for (int i = 0; i < 3;) {
        const float_reading y = read_c_double(s + p);
        range_error |= y.range_error;
        p += y.length;
        int j = i;
        while (j < 3 && s[p] != kDegreeSigns[j]) ++j;
        if (j == 3) break;
        total += static_cast<long double>(y.value) * kDegreeUnits[j];
        ++p;
        add_hint(hint_degrees);
        i = j + 1;
    }
    x = total;
    end = p;
}

// Time span: numbers each followed by ":" and a unit letter, units in the order
// c y d h m s, each at most once. A first number without a unit adds nothing, so
// that the integer reading wins (12 in 12:30).
void evaluation::read_time(int t, long double& x, int& end, bool& range_error) {
    const char* s = text();
    int p = t;
    long double total = 0;
    for (int i = 0; i < 6;) {
        const float_reading y = read_c_double(s + p);
        range_error |= y.range_error;
        p += y.length;
        if (s[p] != ':') break;
        int j = i;
        while (j < 6 && s[p + 1] != kTimeUnits[j]) ++j;
        if (j == 6) break;
        total += static_cast<long double>(y.value) * kTimeSeconds[j];
        p += 2;
        add_hint(hint_time);
        i = j + 1;
    }
    x = total;
    end = p;
}

// Scale letter, "da", binary size or (inch mode) inch sign at `end`: the number
// `x` with it applied. A float that ended in "E" gave up an exponent without
// digits, so the "E" is the exa letter; the character before `end` is looked at
// only when there is one. Inlined into its callers, as is the reading of the
// digits, so that `x` stays in a register: the 80-bit type goes through memory
// slowly.
[[gnu::always_inline]] inline long double evaluation::read_suffix(long double x, int& end) {
    const char* s = text();
    if (end > 0 && s[end - 1] == 'E') --end;
    const char c = s[end];
    switch (c) {
        case 'Y':
        case 'Z':
        case 'E':
        case 'P':
        case 'T':
        case 'G':
        case 'M':
        case 'K':
            ++end;
            if (s[end] == 'B') {
                ++end;
                add_hint(hint_binary_size);
                return x * binary_size_of(c);
            }
            return read_suffix_digits(scale_of(c), x, end);
        case 'd':
            ++end;
            if (s[end] == 'a') {
                ++end;
                return read_suffix_digits(static_cast<long double>(10.0), x, end);
            }
            return read_suffix_digits(static_cast<long double>(0.1), x, end);
        case 'k':
        case 'h':
        case 'D':
        case 'c':
        case 'm':
        case 'u':
        case 'n':
        case 'p':
        case 'f':
        case 'a':
        case 'z':
        case 'y':
        case 'R': ++end; return read_suffix_digits(scale_of(c), x, end);
        case '"':
            if (c_.options & option_inch) {
                ++end;
                return read_suffix_digits(static_cast<long double>(0.0254), x, end);
            }
            return x;
        default: return x;
    }
}

// Up to three digits after a suffix continue the number: 4k7 is 4700.
[[gnu::always_inline]] inline long double evaluation::read_suffix_digits(long double unit,
                                                                         long double x, int& end) {
    static constexpr long double kPowers[] = {1, 10, 100, 1000};
    const char* s = text();
    int k = 0;
    int64_t q = 0;
    while (k < 3 && is_digit(s[end])) {
        q = q * 10 + (s[end++] - '0');
        ++k;
        add_hint(hint_suffix_digits);
    }
    add_hint(hint_suffix);
    return x * unit + static_cast<long double>(q) * unit / kPowers[k];
}

// A plain decimal number, the common case, read at once: digits alone (from 1
// to 9 first), or digits, "." and digits, without exponent and with so few
// digits that the float reading is one exact division. When what follows can
// neither continue the number nor start a degrees or time form, the general
// rule decides the same way: digits alone end both readings together and the
// integer wins (a forced float has no integer reading), and after a "." the
// float reading goes further. A suffix that follows extends the float reading
// past the integer's, so the number is then the float reading with its suffix
// still to be read. `end` is 0 when the general rule must decide.
struct plain_number {
    int end = 0;
    bool real = false;
    bool suffix = false;  // a suffix at `end`; `real` is set
    int64_t integer = 0;
    double value = 0;  // the float reading, kept narrow until it reaches its slot
};

static plain_number read_plain_number(const char* s, int t, uint32_t options) {
    plain_number p;
    int end = t;
    uint64_t n = 0;
    while (is_digit(s[end]) && end - t < 18) n = n * 10 + static_cast<uint64_t>(s[end++] - '0');
    const int whole_digits = end - t;
    int fraction_digits = 0;
    if (s[end] == '.') {
        const int dot = end++;
        while (is_digit(s[end]) && end - t < 19) n = n * 10 + static_cast<uint64_t>(s[end++] - '0');
        fraction_digits = end - dot - 1;
        if (whole_digits + fraction_digits == 0) return p;
    } else if (whole_digits == 0 || s[t] == '0') {
        return p;  // a leading zero: octal, a prefix, or zero itself
    }
    switch (s[end]) {
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
        case '.':
        case 'e':
        case 'E': return p;  // more digits, a second "." or an exponent: the float goes on
        default: break;
    }
    const number_tail tail = tail_after_number(s[end], options);
    if (tail == number_tail::degrees || tail == number_tail::time) return p;
    p.suffix = tail == number_tail::suffix;
    p.real = p.suffix || s[t + whole_digits] == '.' || (options & option_forced_float);
    if (!p.real) {
        p.integer = static_cast<int64_t>(n);
    } else {
        if (!is_exact_decimal(n, -fraction_digits)) return p;
        // Without fraction digits the division by 1 would change nothing.
        p.value =
            fraction_digits == 0 ? static_cast<double>(n) : exact_decimal(n, -fraction_digits);
    }
    p.end = end;
    return p;
}

// A real operand ending at `end`, or a percentage where a share is meant.
template <class Real>
inline int evaluation::push_float(int t, Real x, int end, bool share) {
    if (share && text()[end] == '%') return push_real(t, x, end + 1, type_percent);
    return push_real(t, x, end);
}

// A number: "$", ".", a digit or a backslash at t. Plain decimals are read here;
// every other number goes to the general rule, kept apart so that this common
// way stays short.
int evaluation::scan_number(int t, bool expect_operand, bool after_arith) {
    if (!c_.short_paths_) return scan_number_by_rule(t, expect_operand && after_arith);
    const plain_number p = read_plain_number(text(), t, c_.options);
    if (p.end == 0) return scan_number_by_rule(t, expect_operand && after_arith);
    if (!p.real) return push_integer(t, p.integer, p.end);
    const bool share = expect_operand && after_arith;
    if (!p.suffix) return push_float(t, p.value, p.end, share);
    int end = p.end;
    const long double x = read_suffix(p.value, end);
    return push_float(t, x, end, share);
}

// The general rule: the integer and the float reading, the longer one wins.
int evaluation::scan_number_by_rule(int t, bool share) {
    const char* s = text();
    const char c = s[t];
    // The integer reading.
    bool integer_failed = false;
    int64_t v = 0;
    int integer_end = t;
    if (c == '\\') {
        const escape e = read_escape(t + 1, false);
        v = e.value;
        integer_end = t + 1 + e.length;
    } else if (c == '0' && case_folded(s[t + 1]) == 'b') {
        const digits_reading d = read_binary_digits(s + t + 2);
        v = static_cast<int64_t>(d.value);
        integer_end = t + 2 + d.length;
        if (d.length > 0) add_hint(hint_binary);
    } else if (c == '0' && case_folded(s[t + 1]) == 'o') {
        const digits_reading d = read_octal_digits(s + t + 2);
        v = static_cast<int64_t>(d.value);
        integer_end = t + 2 + d.length;
        if (d.length > 0) add_hint(hint_octal);
    } else if (c == '$') {
        const digits_reading d = read_hex_digits(s + t + 1);
        v = static_cast<int64_t>(d.value);
        integer_end = t + 1 + d.length;
        if (d.length > 0) add_hint(hint_hex);
    } else if (c != '0' && (c_.options & option_forced_float)) {
        // Forced float: decimal literals from 1 to 9 or "." have no integer reading.
    } else {
        const integer_reading r = read_c_integer(s + t);
        integer_failed = !r.converted;
        if (r.converted) {
            v = r.value;
            integer_end = t + r.length;
            if (c == '0' && case_folded(s[t + 1]) == 'x') add_hint(hint_hex);
        }
    }
    // The float reading and the literal forms that extend it.
    const float_reading f = read_c_double(s + t);
    long double x = f.value;
    int float_end = t + f.length;
    bool range_error = f.range_error;
    const number_tail tail = tail_after_number(s[float_end], c_.options);
    if (tail == number_tail::degrees) {
        read_degrees(t, x, float_end, range_error);
    } else if (tail == number_tail::time) {
        read_time(t, x, float_end, range_error);
    } else if (c_.options & (option_suffixes | option_inch)) {
        // Also when no suffix letter follows: read_suffix looks back at a
        // float that ended in "E".
        x = read_suffix(x, float_end);
    }
    if (integer_failed && range_error) {
        c_.set_error(t, "bad numeric constant");
        return tok_error;
    }
    if (!integer_failed && integer_end >= float_end) return push_integer(t, v, integer_end);
    return push_float(t, x, float_end, share);
}

// "#" where an operand is expected: the diameter in millimetres of that American
// Wire Gauge number (none read counts as 0).
int evaluation::scan_wire_gauge(int t) {
    const char* s = text();
    if (s[t + 1] == '\0') {
        c_.set_error(t, "bad numeric constant");
        return tok_error;
    }
    const float_reading n = read_c_double(s + t + 1);
    return push_real(t, awg_diameter(n.value), t + 1 + n.length);
}
