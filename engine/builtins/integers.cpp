// Integer built-ins on signed 64-bit values: identity, complement, greatest
// common divisor and modular inverse by Euclid's algorithm.
#include <cstdint>

#include "engine/builtins/builtins.h"

namespace {

// Truncating signed division and remainder that never trap: the one
// overflowing case, -2^63 / -1, wraps to -2^63 with remainder 0 (the
// evaluator's "/" does the same) instead of stopping the processor.
int64_t quotient(int64_t a, int64_t b) {
    return b == -1 ? static_cast<int64_t>(0 - static_cast<uint64_t>(a)) : a / b;
}
int64_t remainder(int64_t a, int64_t b) {
    return b == -1 ? 0 : a % b;
}

int64_t wrapping_sub_mul(int64_t s, int64_t q, int64_t t) {
    return static_cast<int64_t>(static_cast<uint64_t>(s) -
                                static_cast<uint64_t>(q) * static_cast<uint64_t>(t));
}

}  // namespace

int64_t builtin_int(int64_t n) {
    return n;
}

int64_t builtin_not(int64_t n) {
    return ~n;
}

// Euclid with the remainder taking the dividend's sign, so the result can be
// negative: gcd(4, -6) = -2, gcd(-4, 6) = 2, gcd(0, 0) = 0.
int64_t builtin_gcd(int64_t a, int64_t b) {
    while (a != 0) {
        const int64_t r = remainder(b, a);
        b = a;
        a = r;
    }
    return b;
}

// The inverse of a modulo m by the extended Euclidean algorithm: r tracks the
// remainders from (m, a), s the coefficients of a. 0 when the last remainder is
// not 1 (no inverse, or -1 for some negative a).
int64_t builtin_invmod(int64_t a, int64_t m) {
    int64_t r = m, r_next = a;
    int64_t s = 0, s_next = 1;
    while (r_next != 0) {
        const int64_t q = quotient(r, r_next);
        const int64_t t = remainder(r, r_next);
        r = r_next;
        r_next = t;
        const int64_t s_new = wrapping_sub_mul(s, q, s_next);
        s = s_next;
        s_next = s_new;
    }
    if (r != 1) return 0;
    // Bring s into 0..m-1 as repeated additions of m would, in one step.
    // With m <= 0 those additions would never end; s is left as it is.
    if (s < 0 && m > 0) {
        s %= m;
        if (s < 0) s += m;
    }
    return s;
}
