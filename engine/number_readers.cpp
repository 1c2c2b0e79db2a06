#include "engine/number_readers.h"

#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The C locale's white space, as isspace sees it there.
bool is_c_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Value of a hexadecimal digit of either case, or -1.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    unsigned lower = static_cast<unsigned char>(c) | 0x20u;
    if (lower >= 'a' && lower <= 'f') return static_cast<int>(lower - 'a') + 10;
    return -1;
}

bool letters_match(const char* text, const char* lower_word) {
    for (; *lower_word; ++text, ++lower_word)
        if ((static_cast<unsigned char>(*text) | 0x20u) != static_cast<unsigned char>(*lower_word))
            return false;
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

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Decimal float after the sign: digits [ "." digits ] [ e [sign] digits ], at
// least one mantissa digit. Returns the end, or null when there is no digit.
const char* read_decimal(const char* begin, const char* whole, bool negative, float_reading& r) {
    const char* p = begin;
    uint64_t mantissa = 0;  // the first 19 significant digits
    int significant = 0;    // digits in `mantissa`
    int64_t all_significant = 0;
    int64_t scale = 0;     // value = mantissa * 10^(scale + exponent) when nothing dropped
    bool dropped = false;  // a non-zero digit did not fit in `mantissa`
    bool any_digit = false;
    bool in_fraction = false;
    for (;; ++p) {
        if (*p == '.' && !in_fraction) {
            in_fraction = true;
            continue;
        }
        if (!is_digit(*p)) break;
        any_digit = true;
        int d = *p - '0';
        if (significant == 0 && d == 0) {
            if (in_fraction) --scale;  // a leading zero of the fraction
            continue;
        }
        ++all_significant;
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(d);
            ++significant;
            if (in_fraction) --scale;
        } else {
            dropped |= d != 0;
            if (!in_fraction) ++scale;
        }
    }
    if (!any_digit) return nullptr;
    int64_t exponent = 0;
    if ((*p | 0x20) == 'e') {
        const char* after = read_exponent(p + 1, exponent);
        if (after)
            p = after;
        else
            exponent = 0;
    }
    const double sign = negative ? -1.0 : 1.0;
    r.length = static_cast<int>(p - whole);
    if (significant == 0) {
        r.value = sign * 0.0;
        return p;
    }
    const int64_t e10 = scale + exponent;
    // Exact operands and one correctly rounded operation: the correctly rounded result.
    if (!dropped && mantissa <= (uint64_t{1} << 53) && e10 >= -22 && e10 <= 22) {
        double m = static_cast<double>(mantissa);
        r.value = sign * (e10 < 0 ? m / kPowersOfTen[-e10] : m * kPowersOfTen[e10]);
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
    } else if (magnitude == std::numeric_limits<double>::min() || all_significant > 700) {
        // At the smallest normal the range error depends on the digits beyond
        // double precision; a subnormal could be exact only with some 750 digits.
        r.value = c_library_strtod(whole, r.range_error);
    } else if (magnitude < std::numeric_limits<double>::min()) {
        r.range_error = true;  // below the normal range and, with these few digits, inexact
    }
    return p;
}

// Hexadecimal float after the sign and "0x": hexdigits [ "." hexdigits ]
// [ p [sign] digits ], at least one digit. Rounds to nearest-even by hand.
const char* read_hexadecimal(const char* begin, const char* whole, bool negative,
                             float_reading& r) {
    const char* p = begin;
    uint64_t mantissa = 0;  // the first 16 significant digits
    int significant = 0;
    bool sticky = false;  // a non-zero digit beyond them
    int64_t scale = 0;    // binary exponent of the mantissa's last bit
    bool any_digit = false;
    bool in_fraction = false;
    for (;; ++p) {
        if (*p == '.' && !in_fraction) {
            in_fraction = true;
            continue;
        }
        int d = hex_value(*p);
        if (d < 0) break;
        any_digit = true;
        if (significant == 0 && d == 0) {
            if (in_fraction) scale -= 4;
            continue;
        }
        if (significant < 16) {
            mantissa = mantissa << 4 | static_cast<uint64_t>(d);
            ++significant;
            if (in_fraction) scale -= 4;
        } else {
            sticky |= d != 0;
            if (!in_fraction) scale += 4;
        }
    }
    if (!any_digit) return nullptr;
    int64_t exponent = 0;
    if ((*p | 0x20) == 'p') {
        const char* after = read_exponent(p + 1, exponent);
        if (after)
            p = after;
        else
            exponent = 0;
    }
    r.length = static_cast<int>(p - whole);
    const double sign = negative ? -1.0 : 1.0;
    if (mantissa == 0) {
        r.value = sign * 0.0;
        return p;
    }
    // Normalise: bit 63 set, the value is mantissa * 2^(top - 63).
    const int shift_up = std::countl_zero(mantissa);
    mantissa <<= shift_up;
    int64_t top = scale + exponent + 63 - shift_up;  // exponent of the leading bit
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
        if ((p[1] | 0x20) == 'x') {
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
    if (p[0] == '0' && (p[1] | 0x20) == 'x' && read_hexadecimal(p + 2, text, negative, r)) return r;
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
            while (is_digit(*c) || ((*c | 0x20) >= 'a' && (*c | 0x20) <= 'z') || *c == '_') ++c;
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
