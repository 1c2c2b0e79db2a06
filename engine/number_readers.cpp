#include "engine/number_readers.h"

#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/char_classes.h"

namespace {

bool letters_match(const char* text, const char* lower_word) {
    for (; *lower_word; ++text, ++lower_word)
        if (case_folded(*text) != *lower_word) return false;
    return true;
}

// Exponent digits after "e" or "p": saturates far beyond any finite result, so
// that a long run of digits cannot overflow.
const char* read_exponent(const char* p, int64_t& exponent) {
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!is_digit(*p)) return nullptr;
    int64_t e = 0;
    for (; is_digit(*p); ++p)
        if (e < 1000000000) e = e * 10 + (*p - '0');
    exponent = negative ? -e : e;
    return p;
}

// The cases whose outcome depends on digits far beyond double precision are left
// to the C library itself, in the C locale so that the decimal point is "." even
// in a program that set another locale.
double c_library_strtod(const char* text, bool& range_error) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    int saved = errno;
    errno = 0;
    char* end = nullptr;
    double x = strtod_l(text, &end, c_locale);
    range_error = errno == ERANGE;
    errno = saved;
    return x;
}

// The digits of a float: digits [ "." digits ] [ letter [sign] digits ] in one
// base, the exponent after the letter in decimal. Keeps the first `capacity`
// significant digits and counts the rest.
struct float_digits {
    const char* end = nullptr;  // after the last character read; null: no digit
    uint64_t mantissa = 0;      // the first significant digits
    int significant = 0;        // digits in `mantissa`
    int64_t all_significant = 0;
    int64_t scale = 0;     // value = mantissa * base^scale * (exponent base)^exponent
    bool dropped = false;  // a non-zero digit did not fit in `mantissa`
    int64_t exponent = 0;
};

template <int base, int capacity>
float_digits read_float_digits(const char* p, char exponent_letter) {
    float_digits f;
    bool any_digit = false;
    bool in_fraction = false;
    for (;; ++p) {
        if (*p == '.' && !in_fraction) {
            in_fraction = true;
            continue;
        }
        const int d = base == 10 ? (is_digit(*p) ? *p - '0' : -1) : hex_value(*p);
        if (d < 0) break;
        any_digit = true;
        if (f.significant == 0 && d == 0) {
            if (in_fraction) --f.scale;  // a leading zero of the fraction
            continue;
        }
        ++f.all_significant;
        if (f.significant < capacity) {
            f.mantissa = f.mantissa * base + static_cast<uint64_t>(d);
            ++f.significant;
            if (in_fraction) --f.scale;
        } else {
            f.dropped |= d != 0;
            if (!in_fraction) ++f.scale;
        }
    }
    if (!any_digit) return f;
    if (case_folded(*p) == exponent_letter) {
        if (const char* after = read_exponent(p + 1, f.exponent))
            p = after;
        else
            f.exponent = 0;
    }
    f.end = p;
    return f;
}

// Decimal float after the sign, at least one mantissa digit. Returns the end,
// or null when there is no digit.
const char* read_decimal(const char* begin, const char* whole, bool negative, float_reading& r) {
    const float_digits f = read_float_digits<10, 19>(begin, 'e');
    const char* p = f.end;
    if (!p) return nullptr;
    const uint64_t mantissa = f.mantissa;
    const int significant = f.significant;
    const double sign = negative ? -1.0 : 1.0;
    r.length = static_cast<int>(p - whole);
    if (significant == 0) {
        r.value = sign * 0.0;
        return p;
    }
    const int64_t e10 = f.scale + f.exponent;
    if (!f.dropped && is_exact_decimal(mantissa, e10)) {
        r.value = sign * exact_decimal(mantissa, e10);
        return p;
    }
    // Power of ten of the leading digit: decides the values far out of range.
    const int64_t leading = e10 + significant - 1;
    if (leading > 310) {
        r.value = sign * HUGE_VAL;
        r.range_error = true;
        return p;
    }
    if (leading < -400) {
        r.value = sign * 0.0;
        r.range_error = true;
        return p;
    }
    double x = 0;
    auto [ptr, ec] = std::from_chars(begin, p, x);
    if (ec == std::errc::result_out_of_range) {
        r.value = sign * (leading > 0 ? HUGE_VAL : 0.0);
        r.range_error = true;
        return p;
    }
    if (ec != std::errc() || ptr != p) {  // not expected: let the C library decide
        r.value = c_library_strtod(whole, r.range_error);
        return p;
    }
    r.value = sign * x;
    const double magnitude = std::fabs(x);
    if (std::isinf(x)) {
        r.range_error = true;
    } else if (magnitude == std::numeric_limits<double>::min() || f.all_significant > 700) {
        // At the smallest normal the range error depends on the digits beyond
        // double precision; a subnormal could be exact only with some 750 digits.
        r.value = c_library_strtod(whole, r.range_error);
    } else if (magnitude < std::numeric_limits<double>::min()) {
        r.range_error = true;  // below the normal range and, with these few digits, inexact
    }
    return p;
}

// Hexadecimal float after the sign and "0x", at least one digit. Rounds to
// nearest-even by hand.
const char* read_hexadecimal(const char* begin, const char* whole, bool negative,
                             float_reading& r) {
    const float_digits f = read_float_digits<16, 16>(begin, 'p');
    const char* p = f.end;
    if (!p) return nullptr;
    uint64_t mantissa = f.mantissa;
    const bool sticky = f.dropped;  // a non-zero digit beyond the mantissa
    r.length = static_cast<int>(p - whole);
    const double sign = negative ? -1.0 : 1.0;
    if (mantissa == 0) {
        r.value = sign * 0.0;
        return p;
    }
    // Normalise: bit 63 set, the value is mantissa * 2^(top - 63).
    const int shift_up = std::countl_zero(mantissa);
    mantissa <<= shift_up;
    int64_t top = 4 * f.scale + f.exponent + 63 - shift_up;  // exponent of the leading bit
    if (top > 1023) {
        r.value = sign * HUGE_VAL;
        r.range_error = true;
        return p;
    }
    // Rounds `mantissa` after dropping `drop` low bits; reports whether it was inexact.
    auto round_off = [&](int64_t drop, bool& inexact) -> uint64_t {
        uint64_t kept = drop >= 64 ? 0 : mantissa >> drop;
        bool half = drop >= 1 && drop <= 64 && (mantissa >> (drop - 1) & 1);
        bool rest = sticky;
        if (drop >= 2)
            rest |= drop - 1 >= 64 ? mantissa != 0
                                   : (mantissa & ((uint64_t{1} << (drop - 1)) - 1)) != 0;
        if (drop > 64) rest |= mantissa != 0;
        inexact = half || rest;
        if (half && (rest || (kept & 1))) ++kept;
        return kept;
    };
    // Tininess is judged after rounding to 53 bits with an unbounded exponent.
    bool ignored = false;
    const bool carries = round_off(11, ignored) >> 53 != 0;
    const bool tiny = top + (carries ? 1 : 0) < -1022;
    uint64_t bits = 0;
    bool inexact = false;
    if (top >= -1022) {
        uint64_t kept = round_off(11, inexact);
        if (kept >> 53) {
            kept >>= 1;
            ++top;
        }
        if (top > 1023) {
            r.value = sign * HUGE_VAL;
            r.range_error = true;
            return p;
        }
        bits = static_cast<uint64_t>(top + 1023) << 52 | (kept & ((uint64_t{1} << 52) - 1));
    } else {
        // Subnormal: the bits below 2^-1074 go; a carry into bit 52 makes the
        // smallest normal number, which the same encoding expresses.
        bits = round_off(11 + (-1022 - top), inexact);
    }
    r.value = sign * std::bit_cast<double>(bits);
    r.range_error = tiny && inexact;
    return p;
}

}  // namespace

integer_reading read_c_integer(const char* text) {
    integer_reading r;
    const char* p = text;
    while (is_c_space(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!is_digit(*p)) return r;
    unsigned base = 10;
    if (*p == '0') {
        base = 8;
        if (case_folded(p[1]) == 'x') {
            base = 16;
            p += 2;
        }
    }
    uint64_t magnitude = 0;
    bool overflow = false;
    for (;; ++p) {
        int d = hex_value(*p);
        if (d < 0 || static_cast<unsigned>(d) >= base) break;
        uint64_t next = 0;
        overflow |= __builtin_mul_overflow(magnitude, base, &next) ||
                    __builtin_add_overflow(next, static_cast<uint64_t>(d), &magnitude);
    }
    constexpr uint64_t limit = uint64_t{1} << 63;
    if (negative) {
        r.value = overflow || magnitude >= limit ? INT64_MIN : -static_cast<int64_t>(magnitude);
    } else {
        r.value = overflow || magnitude >= limit ? INT64_MAX : static_cast<int64_t>(magnitude);
    }
    r.length = static_cast<int>(p - text);
    r.converted = true;
    return r;
}

float_reading read_c_double(const char* text) {
    float_reading r;
    const char* p = text;
    while (is_c_space(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const double sign = negative ? -1.0 : 1.0;
    if (p[0] == '0' && case_folded(p[1]) == 'x' && read_hexadecimal(p + 2, text, negative, r))
        return r;
    if (read_decimal(p, text, negative, r)) return r;
    if (letters_match(p, "inf")) {
        r.value = sign * HUGE_VAL;
        r.length = static_cast<int>(p - text) + (letters_match(p + 3, "inity") ? 8 : 3);
        return r;
    }
    if (letters_match(p, "nan")) {
        const char* q = p + 3;
        r.value = std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
        if (*q == '(') {
            const char* c = q + 1;
            while (is_digit(*c) || (case_folded(*c) >= 'a' && case_folded(*c) <= 'z') || *c == '_')
                ++c;
            if (*c == ')') {
                q = c + 1;
                bool ignored = false;
                r.value = c_library_strtod(text, ignored);  // the payload is the library's own
            }
        }
        r.length = static_cast<int>(q - text);
        return r;
    }
    return float_reading{};
}

namespace {
template <int bits_per_digit, int max_digits>
digits_reading read_digits(const char* text) {
    digits_reading r;
    while (r.length < max_digits) {
        int d = hex_value(text[r.length]);
        if (d < 0 || d >= (1 << bits_per_digit)) break;
        r.value = r.value << bits_per_digit | static_cast<uint64_t>(d);
        ++r.length;
    }
    return r;
}
}  // namespace

digits_reading read_binary_digits(const char* text) {
    return read_digits<1, 64>(text);
}
digits_reading read_octal_digits(const char* text) {
    return read_digits<3, 24>(text);
}
digits_reading read_hex_digits(const char* text) {
    return read_digits<4, 16>(text);
}
