// Integer built-ins: gcd, invmod, not, and prime against plain trial division.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "engine/builtins/builtins.h"
#include "tests/builtins/plain_algorithms.h"

namespace {

struct int2_case {
    int64_t a, b, expected;
};

}  // namespace

TEST(Integers, GcdKeepsTheSignOfTheRemainders) {
    const int2_case cases[] = {
        {12, 18, 6},
        {0, 5, 5},
        {5, 0, 5},
        {0, 0, 0},
        {-4, 6, 2},
        {4, -6, -2},
        // Remainders by -1 are 0 here rather than a processor trap on -2^63 % -1.
        {-1, INT64_MIN, -1},
        {INT64_MIN, -1, -1},
        {INT64_MIN, 0, INT64_MIN},
        {INT64_MIN, INT64_MIN, INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builtin_gcd(c.a, c.b), c.expected) << "gcd(" << c.a << ", " << c.b << ")";
}

TEST(Integers, InvmodExamples) {
    const int2_case cases[] = {
        {3, 7, 5},  {10, 17, 12}, {2, 4, 0}, {1, 1, 1},  {1, 97, 1},         {0, 7, 0},
        {-3, 7, 2}, {-29, 2, 0},  {4, 6, 0}, {1, -5, 1}, {INT64_MIN, -1, 0}, {-1, INT64_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(builtin_invmod(c.a, c.b), c.expected) << "invmod(" << c.a << ", " << c.b << ")";
}

// For a > 0 and m >= 2: the inverse in 0..m-1, or 0 without one; checked by
// brute force over small moduli and by multiplication for large ones.
TEST(Integers, InvmodIsTheModularInverse) {
    for (int64_t m = 2; m <= 300; ++m) {
        for (int64_t a = 1; a < 2 * m; ++a) {
            int64_t want = 0;  // stays 0 when a and m share a factor
            for (int64_t s = 1; s < m && want == 0; ++s)
                if (a * s % m == 1) want = s;
            ASSERT_EQ(builtin_invmod(a, m), want) << "invmod(" << a << ", " << m << ")";
        }
    }
    std::mt19937_64 random(12345);
    for (int i = 0; i < 2000; ++i) {
        const int64_t m = static_cast<int64_t>(random() >> 1) | 2;
        const int64_t a = static_cast<int64_t>(random() % static_cast<uint64_t>(m - 1)) + 1;
        const int64_t s = builtin_invmod(a, m);
        if (std::gcd(a, m) != 1) {
            EXPECT_EQ(s, 0);
            continue;
        }
        ASSERT_GE(s, 0);
        ASSERT_LT(s, m);
        EXPECT_EQ(
            static_cast<unsigned __int128>(a) * static_cast<uint64_t>(s) % static_cast<uint64_t>(m),
            1u)
            << "invmod(" << a << ", " << m << ") = " << s;
    }
}

TEST(Integers, IntAndNot) {
    EXPECT_EQ(builtin_not(0), -1);
    EXPECT_EQ(builtin_not(5), -6);
    EXPECT_EQ(builtin_not(INT64_MIN), INT64_MAX);
    EXPECT_EQ(builtin_int(-7), -7);
}

TEST(Prime, Examples) {
    constexpr int64_t top = INT64_MAX;
    const struct {
        int64_t n, expected;
    } cases[] = {
        {4, 5},
        {9, 11},
        {13, 13},
        {24, 29},
        {-5, -5},
        {2, 2},
        {3, 3},
        {0, 0},
        {1, 1},
        {5, 5},
        {INT64_MIN, INT64_MIN},
        // The primes just below powers of two.
        {2147483630, 2147483647},                    // 2^31 - 1
        {4294967280, 4294967291},                    // 2^32 - 5
        {2305843009213693950, 2305843009213693951},  // 2^61 - 1
        {top - 163, top - 24},                       // 2^63 - 25, after 2^63 - 165
        // Past the largest prime below 2^63 the plain search wraps to -2^63 + 1.
        {top - 23, INT64_MIN + 1},
        {top, INT64_MIN + 1},
    };
    for (const auto& c : cases) EXPECT_EQ(builtin_prime(c.n), c.expected) << "prime(" << c.n << ")";
}

TEST(Prime, HardCompositesAndTheTopOfTheRange) {
    const struct {
        uint64_t n;
        bool prime;
    } cases[] = {
        {2047, false},  // strong pseudoprime to base 2
        {561, false},   // Carmichael numbers
        {41041, false},
        {66049, false},                  // 257^2, just past the small-prime filter
        {3215031751, false},             // strong pseudoprime to 2, 3, 5, 7
        {4759123141, false},             // strong pseudoprime to 2, 7, 61
        {3825123056546413051, false},    // strong pseudoprime to every prime base up to 23
        {4611686014132420609, false},    // (2^31 - 1)^2
        {4611685975477714963, false},    // (2^31 - 1)(2^31 - 19)
        {18446744030759878681u, false},  // (2^32 - 5)^2
        {18446744073709551615u, false},  // 2^64 - 1
        {18446744073709551557u, true},   // 2^64 - 59
        {9223372036854775783u, true},    // 2^63 - 25
        {4294967291, true},
        {2, true},
        {3, true},
        {251, true},
        {257, true},
        {1, false},
        {0, false},
        {9, false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_prime_u64(c.n), c.prime) << c.n;
}

// Every n from -100 to 3,000,000 against the trial-division verdict of each
// odd candidate: the next odd candidate judged prime is the plain result.
TEST(Prime, AgreesWithTrialDivisionUpToThreeMillion) {
    constexpr int64_t limit = 3000000;
    constexpr int64_t beyond = limit + 1000;  // past the next prime after the limit
    std::vector<int64_t> next(beyond + 2, 0);
    int64_t following = 0;
    for (int64_t m = beyond | 1; m >= 5; m -= 2) {
        if (plain::trial_division_prime(m)) following = m;
        next[m] = following;
    }
    ASSERT_NE(next[limit | 1], 0);
    for (int64_t n = -100; n <= limit; ++n) {
        const int64_t want = n <= 3 ? n : next[n | 1];
        ASSERT_EQ(builtin_prime(n), want) << "prime(" << n << ")";
    }
}

// The primality verdict for every number below 2 * 10^7 against a sieve of
// Eratosthenes: far past the small-prime filter, into the Miller-Rabin range.
TEST(Prime, VerdictAgreesWithASieveBelowTwentyMillion) {
    constexpr uint64_t limit = 20000000;
    std::vector<bool> composite(limit, false);
    for (uint64_t i = 2; i * i < limit; ++i)
        if (!composite[i])
            for (uint64_t j = i * i; j < limit; j += i) composite[j] = true;
    for (uint64_t n = 2; n < limit; ++n) ASSERT_EQ(is_prime_u64(n), !composite[n]) << n;
}

// Random arguments as large as trial division can afford in a test.
TEST(Prime, AgreesWithTrialDivisionOnRandomLargeArguments) {
    std::mt19937_64 random(2024);
    for (int i = 0; i < 300; ++i) {
        const auto n = static_cast<int64_t>(random() >> 24);  // below 2^40
        ASSERT_EQ(builtin_prime(n), plain::prime(n)) << "prime(" << n << ")";
    }
    for (int i = 0; i < 12; ++i) {
        const auto n = static_cast<int64_t>(random() >> 16);  // below 2^48
        ASSERT_EQ(builtin_prime(n), plain::prime(n)) << "prime(" << n << ")";
    }
}

// The search sieves and tests candidates in batches; stepping odd numbers one
// by one with the single-number verdict must find the same prime, over the
// whole range below 2^63 and from a strong pseudoprime to bases 2 to 23.
TEST(Prime, SearchAgreesWithTheVerdictStepByStep) {
    const auto stepping = [](int64_t n) {
        auto m = static_cast<uint64_t>(n) | 1;
        while (!is_prime_u64(m)) m += 2;
        return static_cast<int64_t>(m);
    };
    constexpr int64_t pseudoprime = 3825123056546413051;
    EXPECT_GT(builtin_prime(pseudoprime), pseudoprime);
    EXPECT_EQ(builtin_prime(pseudoprime), stepping(pseudoprime));
    std::mt19937_64 random(63);
    for (int i = 0; i < 2000; ++i) {
        const auto n = static_cast<int64_t>(random() >> (1 + i % 40));
        if (n > INT64_MAX - 2000) continue;  // past the largest prime the search wraps
        ASSERT_EQ(builtin_prime(n), n <= 3 ? n : stepping(n)) << "prime(" << n << ")";
    }
}
