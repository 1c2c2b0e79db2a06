// prime(n): the next prime from n upward.
//
// The calculator defines it by trial division: n <= 3 (negatives included) comes
// back unchanged; otherwise the lowest bit is set and odd candidates n, n + 2,
// ... are tried until one has no odd divisor up to trunc(sqrt(n)) + 1. Trial
// division takes seconds for large 64-bit n, so each candidate is decided here
// by a filter of small primes and a deterministic Miller-Rabin test instead;
// the verdict, and so the result, is the same for every odd candidate >= 5.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/builtins/builtins.h"

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

// --- Small odd primes, tested by multiplication with the inverse -----------
// For odd p, p divides n exactly when n * p^-1 (mod 2^64) <= (2^64 - 1) / p.

constexpr u64 inverse_mod_2_64(u64 p) {
    u64 inv = p;  // correct to 3 bits for odd p; each step doubles them
    for (int i = 0; i < 5; ++i) inv *= 2 - p * inv;
    return inv;
}

struct small_prime {
    u64 p, inverse, limit;
};

constexpr std::array<u64, 53> small_prime_values = {
    3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,
    71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151, 157,
    163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};

constexpr auto small_primes = [] {
    std::array<small_prime, small_prime_values.size()> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const u64 p = small_prime_values[i];
        table[i] = {p, inverse_mod_2_64(p), ~u64{0} / p};
    }
    return table;
}();

// Every odd n below this square that has no factor in the table is prime.
constexpr u64 small_prime_square = 257 * 257;

enum class filter { prime, composite, unknown };

filter small_prime_filter(u64 n) {
    for (const small_prime& s : small_primes) {
        if (n * s.inverse <= s.limit) return n == s.p ? filter::prime : filter::composite;
    }
    return n < small_prime_square ? filter::prime : filter::unknown;
}

// --- Miller-Rabin in Montgomery form (odd n) --------------------------------

class montgomery {
  public:
    explicit montgomery(u64 n)
        : n_(n),
          n_inverse_(inverse_mod_2_64(n)),
          one_((0 - n) % n),
          r_squared_(static_cast<u64>(static_cast<u128>(one_) * one_ % n)) {}

    u64 one() const { return one_; }
    u64 minus_one() const { return n_ - one_; }
    u64 to_form(u64 a) const { return multiply(a % n_, r_squared_); }

    // a * b / 2^64 mod n, for a, b < n.
    u64 multiply(u64 a, u64 b) const {
        const u128 t = static_cast<u128>(a) * b;
        const u64 m = static_cast<u64>(t) * n_inverse_;
        const u64 t_high = static_cast<u64>(t >> 64);
        const u64 mn_high = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
        return t_high >= mn_high ? t_high - mn_high : t_high - mn_high + n_;
    }

    u64 power(u64 base_form, u64 exponent) const {
        u64 result = one_;
        while (exponent != 0) {
            if (exponent & 1) result = multiply(result, base_form);
            base_form = multiply(base_form, base_form);
            exponent >>= 1;
        }
        return result;
    }

  private:
    u64 n_, n_inverse_, one_, r_squared_;
};

// One strong-probable-prime round: false proves n composite.
bool strong_probable_prime(const montgomery& mont, u64 n, u64 base) {
    if (base % n == 0) return true;  // the base says nothing about n
    u64 d = n - 1;
    int twos = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++twos;
    }
    u64 x = mont.power(mont.to_form(base), d);
    if (x == mont.one() || x == mont.minus_one()) return true;
    for (int i = 1; i < twos; ++i) {
        x = mont.multiply(x, x);
        if (x == mont.minus_one()) return true;
    }
    return false;
}

// Base sets with no strong pseudoprime below their bound: {2, 7, 61} below
// 4759123141 (Jaeschke), Sinclair's seven bases below 2^64.
constexpr u64 bases_32[] = {2, 7, 61};
constexpr u64 bases_64[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};

bool miller_rabin(u64 n) {
    const montgomery mont(n);
    if (n < 4759123141u) {
        for (u64 b : bases_32)
            if (!strong_probable_prime(mont, n, b)) return false;
        return true;
    }
    for (u64 b : bases_64)
        if (!strong_probable_prime(mont, n, b)) return false;
    return true;
}

}  // namespace

bool is_prime_u64(u64 n) {
    if (n < 2) return false;
    if ((n & 1) == 0) return n == 2;
    switch (small_prime_filter(n)) {
        case filter::prime: return true;
        case filter::composite: return false;
        case filter::unknown: break;
    }
    return miller_rabin(n);
}

int64_t builtin_prime(int64_t n) {
    if (n <= 3) return n;
    u64 candidate = static_cast<u64>(n) | 1;
    // Every odd number above the largest prime below 2^63 (2^63 - 25) is
    // composite: trial division then steps past 2^63 - 1, the count wraps to
    // -2^63 + 1, whose square root is NaN, so no divisor is tried and that
    // negative number is the result.
    while (candidate <= static_cast<u64>(INT64_MAX)) {
        if (is_prime_u64(candidate)) return static_cast<int64_t>(candidate);
        candidate += 2;
    }
    return INT64_MIN + 1;
}
