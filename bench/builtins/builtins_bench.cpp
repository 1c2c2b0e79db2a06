// Built-in routines on ordinary arguments next to their worst cases, and the
// fast paths next to the plain algorithms they replace. Goal: every built-in
// under 10 microseconds for any argument.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "engine/builtins/builtins.h"
#include "engine/numeric.h"
#include "tests/builtins/plain_algorithms.h"

namespace {

template <class Routine, class... Args>
void run(benchmark::State& state, Routine routine, Args... args) {
    for (auto _ : state) {
        (benchmark::DoNotOptimize(args), ...);
        benchmark::DoNotOptimize(routine(args...));
    }
}

constexpr int64_t top = INT64_MAX;
// The widest gap between primes below 2^63: 1476 after this prime.
constexpr int64_t widest_gap_start = 1425172824437699411;

}  // namespace

// Ordinary calls.
BENCHMARK_CAPTURE(run, sin, builtin_sin, 1.0L);
BENCHMARK_CAPTURE(run, sing, builtin_sing, 30.0L);
BENCHMARK_CAPTURE(run, arsh, builtin_arsh, -12.5L);
BENCHMARK_CAPTURE(run, erf, builtin_erf, 0.5L);
BENCHMARK_CAPTURE(run, pow, builtin_pow, -2.0L, 3.0L);
BENCHMARK_CAPTURE(run, gcd, builtin_gcd, int64_t{1234567890123}, int64_t{9876543210});
BENCHMARK_CAPTURE(run, invmod, builtin_invmod, int64_t{1234567}, top);
BENCHMARK_CAPTURE(run, aswg, builtin_aswg, 0.0255L);
BENCHMARK_CAPTURE(run, ee_e12, builtin_ee, 12.0L, 4500.0L);
BENCHMARK_CAPTURE(run, ee_e192_tiny, builtin_ee, 192.0L, 1e-300L);
BENCHMARK_CAPTURE(run, fact_20, factorial, 20.0L);
BENCHMARK_CAPTURE(run, datatime, builtin_datatime, "2024.2.29 12:30:15");
BENCHMARK_CAPTURE(run, now, builtin_now, int64_t{0});
BENCHMARK_CAPTURE(run, rnd, builtin_rnd, 100.0L);
BENCHMARK_CAPTURE(run, prime_1000, builtin_prime, int64_t{1000});
BENCHMARK_CAPTURE(run, prime_2e12, builtin_prime, int64_t{2000000000000});

// Worst cases.
BENCHMARK_CAPTURE(run, prime_largest_below_2e63, builtin_prime, top - 163);  // 2^63 - 25
BENCHMARK_CAPTURE(run, prime_past_largest_wraps, builtin_prime, top - 23);
BENCHMARK_CAPTURE(run, prime_widest_gap, builtin_prime, widest_gap_start + 1);
BENCHMARK_CAPTURE(run, fact_max32, factorial, 2147483647.0L);
BENCHMARK_CAPTURE(run, ee_max32, builtin_ee, 2147483647.0L, 2.5L);
BENCHMARK_CAPTURE(run, ee_largest_magnitude, builtin_ee, 2147483647.0L, 1.7e308L);

// The plain algorithms on arguments they can still afford.
BENCHMARK_CAPTURE(run, prime_2e12_trial_division, plain::prime, int64_t{2000000000000});
BENCHMARK_CAPTURE(run, prime_2e16, builtin_prime, int64_t{20000000000000000});
BENCHMARK_CAPTURE(run, prime_2e16_trial_division, plain::prime, int64_t{20000000000000000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, ee_steps_100000, nearest_series_step, int32_t{100000}, 2.5);
BENCHMARK_CAPTURE(run, ee_steps_100000_scan, plain::nearest_series_step, int32_t{100000}, 2.5)
    ->Unit(benchmark::kMicrosecond);
