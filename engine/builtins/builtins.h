// The routines of the built-in function library, one per built-in name (aliases
// share a routine). Each has the signature of its registration kind; the
// evaluator converts the arguments and checks their number before calling.
// Domain errors come back as values (NaN, +Inf, 0), never as messages.
//
// Besides registration, tests and benchmarks call these directly.
#pragma once

#include <cstdint>

// --- Trigonometry (radians, and degrees through the double pi) -------------
long double builtin_sin(long double x);
long double builtin_cos(long double x);
long double builtin_tan(long double x);  // also tg
long double builtin_ctg(long double x);  // 1/tan x; +Inf at 0 and for NaN
long double builtin_sing(long double degrees);
long double builtin_cosg(long double degrees);
long double builtin_tgg(long double degrees);
long double builtin_ctgg(long double degrees);            // +Inf at 0 and for NaN
long double builtin_asin(long double x);                  // also arcsin; NaN outside [-1, 1]
long double builtin_acos(long double x);                  // also arccos; NaN outside [-1, 1]
long double builtin_atan(long double x);                  // also arctg
long double builtin_atan2(long double y, long double x);  // NaN when either is 0 or NaN

// --- Hyperbolic and area functions ----------------------------------------
long double builtin_sinh(long double x);   // also sh
long double builtin_cosh(long double x);   // also ch
long double builtin_tanh(long double x);   // also th
long double builtin_ctanh(long double x);  // also cth; x > 0 only, else NaN
long double builtin_arsh(long double x);
long double builtin_arch(long double x);
long double builtin_arth(long double x);
long double builtin_arcth(long double x);

// --- Exponentials, logarithms, decibels ------------------------------------
long double builtin_exp(long double x);
long double builtin_exp10(long double x);
long double builtin_log(long double x);                     // also ln; NaN for x <= 0
long double builtin_log10(long double x);                   // also lg; NaN for x <= 0
long double builtin_log2(long double x);                    // NaN for x <= 0
long double builtin_np(long double x);                      // 20 log10 x; NaN for x <= 0
long double builtin_db(long double x);                      // 10 log10 x; NaN for x <= 0
long double builtin_anp(long double x);                     // amplitude ratio of x decibels
long double builtin_adb(long double x);                     // power ratio of x decibels
long double builtin_logn(long double base, long double x);  // NaN unless both > 0

// --- Powers and roots ------------------------------------------------------
long double builtin_sqrt(long double x);   // also root2; NaN for x < 0
long double builtin_root3(long double x);  // also cbrt; NaN for x < 0
long double builtin_rootn(long double x, long double n);
long double builtin_pow(long double a, long double b);
long double builtin_hypot(long double a, long double b);

// --- Plain arithmetic ------------------------------------------------------
long double builtin_abs(long double x);
long double builtin_float(long double x);
long double builtin_frac(long double x);
long double builtin_round(long double x);  // wraps to 32 bits
long double builtin_erf(long double x);    // 7.1.26 approximation
long double builtin_min(long double a, long double b);
long double builtin_max(long double a, long double b);
long double builtin_vout(long double vref, long double upper, long double lower);

// --- Integer functions ------------------------------------------------------
int64_t builtin_int(int64_t n);
int64_t builtin_not(int64_t n);
int64_t builtin_prime(int64_t n);
int64_t builtin_gcd(int64_t a, int64_t b);
int64_t builtin_invmod(int64_t a, int64_t m);

// True when n is prime; exact for every 64-bit n (no negatives, 0 or 1 are prime).
bool is_prime_u64(uint64_t n);

// --- Wire gauges and circle areas (millimetres) ----------------------------
// Standard Wire Gauge diameters for gauges -6 (7/0) to 50, thickest first.
inline constexpr int swg_first_gauge = -6;
inline constexpr int swg_last_gauge = 50;
extern const double SwgTable[swg_last_gauge - swg_first_gauge + 1];

long double builtin_swg(long double gauge);
long double builtin_sswg(long double gauge);
long double builtin_aswg(long double diameter);
long double builtin_sawg(long double gauge);
long double builtin_aawg(long double diameter);
long double builtin_cs(long double diameter);
long double builtin_acs(long double area);
// awg itself is awg_diameter of engine/numeric.h.

// --- Preferred numbers (E-series) -------------------------------------------
struct e_series {
    int size;              // 3, 6, ..., 192
    const double* values;  // `size` ascending mantissas, 1 <= v < 10
};
// E3, E6, E12, E24, E48, E96, E192 in that order.
extern const e_series e_series_tables[7];

long double builtin_ee(long double series, long double x);

// For N above 192: the index j in 0..N whose 10^(j/N) (the exponential taken in
// double) lies nearest to m, 1 <= m < 10, the larger j on a tie.
int32_t nearest_series_step(int32_t n, double m);
// 10^(j/N) as the exponential of ln 10 * j / N in double.
double series_step_value(int32_t j, int32_t n);

// --- Time --------------------------------------------------------------------
int64_t builtin_now(int64_t hours);
int64_t builtin_datatime(const char* text);  // 0 for null or unreadable text

// --- Random numbers ------------------------------------------------------------
// The process-wide uniform 15-bit generator: every calculator reseeds it.
void seed_random15(uint64_t seed);
int next_random15();  // 0..32767
long double builtin_rnd(long double x);
