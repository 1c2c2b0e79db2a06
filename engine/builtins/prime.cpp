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
#include <utility>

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
// Numbers are kept as x * 2^64 mod n; a product then costs three multiplications
// and no division.

struct montgomery {
    u64 n, n_inverse, one, minus_one;

    explicit montgomery(u64 odd_n)
        : n(odd_n),
          n_inverse(inverse_mod_2_64(odd_n)),
          one((0 - odd_n) % odd_n),
          minus_one(odd_n - one) {}

    // t / 2^64 mod n, for t < n 2^64.
    static u64 reduce(u128 t, u64 n, u64 n_inverse) {
        const u64 m = static_cast<u64>(t) * n_inverse;
        const u64 t_high = static_cast<u64>(t >> 64);
        const u64 mn_high = static_cast<u64>((static_cast<u128>(m) * n) >> 64);
        return t_high - mn_high + (n & (0 - static_cast<u64>(t_high < mn_high)));
    }

    // a * b / 2^64 mod n, for a, b < n.
    u64 multiply(u64 a, u64 b) const { return reduce(static_cast<u128>(a) * b, n, n_inverse); }

    // 2a mod n, for a < n, without a branch.
    u64 twice(u64 a) const {
        const u64 sum = a + a;
        const u64 over = static_cast<u64>(sum < a) | static_cast<u64>(sum >= n);
        return sum - (n & (0 - over));
    }

    u64 to_form(u64 a) const {
        const u64 r_squared = static_cast<u64>(static_cast<u128>(one) * one % n);
        return multiply(a % n, r_squared);
    }
};

struct odd_part {
    u64 d;  // n - 1 = d 2^twos with d odd
    int twos;
    explicit odd_part(u64 n) : d(n - 1), twos(__builtin_ctzll(n - 1)) { d >>= twos; }
};

// The tail of a strong-probable-prime round: x = base^d; true unless it proves
// n composite.
bool strong_tail(const montgomery& mont, u64 x, int twos) {
    if (x == mont.one || x == mont.minus_one) return true;
    for (int i = 1; i < twos; ++i) {
        x = mont.multiply(x, x);
        if (x == mont.minus_one) return true;
    }
    return false;
}

// The base-2 round for any odd n: base^d by squaring, with a doubling in place
// of the product by the base.
bool base2_round(u64 n) {
    const montgomery mont(n);
    const odd_part split(n);
    u64 x = mont.one;
    for (int bit = 63 - __builtin_clzll(split.d); bit >= 0; --bit) {
        x = mont.multiply(x, x);
        if ((split.d >> bit) & 1) x = mont.twice(x);
    }
    return strong_tail(mont, x, split.twos);
}

// Base-2 rounds for several odd n below 2^63 at once: the squaring chains are
// independent, so they overlap in the processor instead of each waiting on its
// own multiplications. Below 2^63 the doubling folds into the reduction:
// x < n gives 2 x^2 < 2 n^2 < n 2^64, within what one Montgomery reduction
// takes, so each exponent bit costs one squaring whose 128-bit product is
// doubled first when the bit is set - no separate doubling and no select.
template <int Lanes>
void base2_rounds_below_2_63(const u64* numbers, int count, bool* probable) {
    u64 n[Lanes], n_inverse[Lanes], d[Lanes], x[Lanes];
    int twos[Lanes];
    u64 widest = 0;
    for (int k = 0; k < Lanes; ++k) {
        const montgomery mont(numbers[k < count ? k : 0]);
        const odd_part split(mont.n);
        n[k] = mont.n;
        n_inverse[k] = mont.n_inverse;
        d[k] = split.d;
        twos[k] = split.twos;
        x[k] = mont.one;
        widest |= d[k];
    }
    for (int bit = 63 - __builtin_clzll(widest); bit >= 0; --bit) {
        for (int k = 0; k < Lanes; ++k) {
            u128 t = static_cast<u128>(x[k]) * x[k];
            t += t & (0 - static_cast<u128>((d[k] >> bit) & 1));
            x[k] = montgomery::reduce(t, n[k], n_inverse[k]);
        }
    }
    for (int k = 0; k < count; ++k) probable[k] = strong_tail(montgomery(n[k]), x[k], twos[k]);
}

// Base sets with no strong pseudoprime below their bound: {2, 7, 61} below
// 4759123141 (Jaeschke), Sinclair's seven bases below 2^64. Base 2 is
// always tested first on its own.
constexpr u64 bases_32[] = {7, 61};
constexpr u64 bases_64[] = {325, 9375, 28178, 450775, 9780504, 1795265022};

// The remaining bases for one n that passed base 2, side by side.
template <size_t Count>
bool other_bases(u64 n, const u64 (&bases)[Count]) {
    const montgomery mont(n);
    const odd_part split(n);
    u64 power[Count], x[Count];
    bool skip[Count];
    for (size_t k = 0; k < Count; ++k) {
        skip[k] = bases[k] % n == 0;  // such a base says nothing about n
        power[k] = mont.to_form(bases[k]);
        x[k] = mont.one;
    }
    for (int bit = 63 - __builtin_clzll(split.d); bit >= 0; --bit) {
        for (size_t k = 0; k < Count; ++k) x[k] = mont.multiply(x[k], x[k]);
        if ((split.d >> bit) & 1)
            for (size_t k = 0; k < Count; ++k) x[k] = mont.multiply(x[k], power[k]);
    }
    for (size_t k = 0; k < Count; ++k)
        if (!skip[k] && !strong_tail(mont, x[k], split.twos)) return false;
    return true;
}

bool other_bases_decide(u64 n) {
    return n < 4759123141u ? other_bases(n, bases_32) : other_bases(n, bases_64);
}

bool miller_rabin(u64 n) {
    return base2_round(n) && other_bases_decide(n);
}

// --- Searching upward ----------------------------------------------------------
// Odd candidates are sieved a window at a time by the odd primes below 1024
// (each remainder a division by a constant, which compiles to multiplications);
// about one in six survives to the base-2 round, eight at a time, and the first
// survivor that passes every base is the answer.

constexpr int sieve_limit = 1024;
constexpr int window = 256;     // odd candidates per window
constexpr int batch_lanes = 8;  // enough independent squarings to keep the multiplier busy

constexpr auto sieve_primes = [] {
    std::array<bool, sieve_limit> composite{};
    std::array<u64, 171> primes{};
    std::size_t count = 0;
    for (u64 i = 3; i < sieve_limit; i += 2) {
        if (composite[i]) continue;
        primes[count++] = i;
        for (u64 j = i * i; j < sieve_limit; j += 2 * i) composite[j] = true;
    }
    return primes;
}();
static_assert(sieve_primes.back() == 1021);

// Marks the candidates first + 2i, 0 <= i < window, that P divides.
template <u64 P>
void strike(u64 first, uint8_t* composite) {
    const u64 r = first % P;
    // first + 2i = 0 (mod P) for i = -r / 2 = (P - r)(P + 1)/2 (mod P).
    u64 i = r == 0 ? 0 : (P - r) * ((P + 1) / 2) % P;
    for (; i < static_cast<u64>(window); i += P) composite[i] = 1;
}

template <std::size_t... I>
void sieve_window(u64 first, uint8_t* composite, std::index_sequence<I...>) {
    (strike<sieve_primes[I]>(first, composite), ...);
}

// The first prime among first, first + 2, ..., stopping after 2^63 - 1; 0 if
// there is none. first is odd and above every sieving prime.
u64 search_upward(u64 first) {
    constexpr u64 last = static_cast<u64>(INT64_MAX);
    for (; first <= last; first += 2 * window) {
        uint8_t composite[window] = {};
        sieve_window(first, composite, std::make_index_sequence<sieve_primes.size()>());
        u64 batch[batch_lanes];
        int size = 0;
        for (int i = 0; i <= window; ++i) {
            const bool end = i == window || first + 2 * static_cast<u64>(i) > last;
            if (!end && !composite[i]) batch[size++] = first + 2 * static_cast<u64>(i);
            if (size == batch_lanes || (end && size > 0)) {
                bool probable[batch_lanes];
                base2_rounds_below_2_63<batch_lanes>(batch, size, probable);
                for (int k = 0; k < size; ++k)
                    if (probable[k] && other_bases_decide(batch[k])) return batch[k];
                size = 0;
            }
            if (end) break;
        }
    }
    return 0;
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
    // Small candidates: the small-prime filter alone decides them.
    while (candidate < small_prime_square) {
        if (is_prime_u64(candidate)) return static_cast<int64_t>(candidate);
        candidate += 2;
    }
    if (const u64 found = search_upward(candidate)) return static_cast<int64_t>(found);
    // Every odd number above the largest prime below 2^63 (2^63 - 25) is
    // composite: trial division then steps past 2^63 - 1, the count wraps to
    // -2^63 + 1, whose square root is NaN, so no divisor is tried and that
    // negative number is the result.
    return INT64_MIN + 1;
}
