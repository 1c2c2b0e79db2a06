/* Derives the expected numbers of builtins_test.cpp straight from the rules of
 * each built-in (which steps are extended, which double), with the C library
 * only. It is not part of the build and shares no code with the engine:
 *
 *     gcc -O0 -fno-builtin -o derive_expected derive_expected.c -lm && ./derive_expected
 *
 * (-fno-builtin keeps the compiler from folding the library calls on constant
 * arguments with its own, correctly rounded, arithmetic: the engine calls the
 * run-time library, whose last bit can differ.)
 *
 * Extended results print as %La (exact), double ones as %a and %.17g. */
#define _GNU_SOURCE
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* Pi already rounded to double. Widening it to long double keeps that rounding error, so sinl of
   it gives about 1.22e-16, while the extended constant printed next to it leaves a much smaller
   residue. */
static const double PI_D = 3.141592653589793;

/* The hexadecimal form loses no bits; 21 significant digits are enough to read an 80-bit extended
   value back unchanged, as 17 are for a double in d(). */
static void ld(const char* what, long double x) {
    printf("%-28s %La  (%.21Lg)\n", what, x, x);
}
static void d(const char* what, double x) {
    printf("%-28s %a  (%.17g)\n", what, x, x);
}

/* Degrees: (double pi * x) * (extended 1/180), all extended. */
static long double deg(long double x) {
    long double r = (long double)PI_D * x;
    /* The reciprocal is rounded before the multiplication. Dividing by 180 instead would round
       once and could change the last bit. */
    long double k = 1.0L / 180.0L;
    return r * k;
}

/* The Abramowitz-Stegun formula with double constants held as extended. */
static long double as_erf(long double x) {
    /* Each constant is rounded to double first and then widened; an L suffix would keep more
       digits and shift the low bits of the result. */
    long double p = (double)0.3275911;
    long double a1 = (double)0.254829592, a2 = (double)-0.284496736, a3 = (double)1.421413741;
    long double a4 = (double)-1.453152027, a5 = (double)1.061405429;
    /* The polynomial is evaluated at the magnitude only, and the sign is put back at the end. Zero
       takes the positive sign. */
    long double s = (x >= 0) ? 1.0L : -1.0L;
    long double y = fabsl(x);
    long double t = 1.0L / (1.0L + p * y);
    long double E = expl((-y) * y);
    /* Horner evaluation, one rounded operation per statement. Regrouping the steps could alter the
       last bits. */
    long double poly = a5 * t;
    poly = poly + a4;
    poly = poly * t;
    poly = poly + a3;
    poly = poly * t;
    poly = poly + a2;
    poly = poly * t;
    poly = poly + a1;
    poly = poly * t;
    /* At x = 0 both t and E are 1 and the coefficients add up to 0.999999999, so the result is
       about 1e-9, not 0. */
    return s * (1.0L - poly * E);
}

/* ee by its written steps, the decade factor the double 0.1, the N > 192 branch
 * by the full scan over j = 0..N. */
static const double E12[] = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
static const double E24[] = {1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                             3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
static const double E3[] = {1.0, 2.2, 4.7};
static double ee(int N, long double x) {
    /* Zero must leave here because multiplying it by 10 never reaches 1; NaN would skip both loops
       and reach the integer conversion below. */
    if (x == 0 || isnan(x)) return 0;
    long double tenth = (double)0.1;
    /* The magnitude must stay finite and nonzero as a double: infinity would never drop below 1,
       and zero would never rise to it. */
    double m = (double)fabsl(x);
    int e = 0;
    /* Divides until m is below 1; the next loop then takes one step back into 1..10. For 4500, m
       falls to 0.45 with e = 4, then returns to 4.5 with e = 3. Each product is formed in extended
       and rounded to double. */
    while (m >= 1) {
        long double p = m * tenth;
        m = (double)p;
        e++;
    }
    while (m < 1) {
        long double p = m * 10.0L;
        m = (double)p;
        e--;
    }
    double v;
    if (N <= 192) {
        /* Rounds to the nearest step on a logarithmic scale. For N = 12 and m = 4.5, 0.653 * 12 +
           0.5 is about 8.34, so k = 8 selects 4.7. */
        long double kk = (long double)log10(m) * N + 0.5L;
        long long k = (long long)kk;
        const double* t = 0;
        if (N == 3) t = E3;
        if (N == 12) t = E12;
        if (N == 24) t = E24;
        /* Only the series of 3, 12 and 24 values are held here; another N up to 192 gives NaN. */
        if (!t) return NAN;
        /* k can equal N near the top of the decade and then means the next decade's 1.0: for
           ee(3,8), k = 3 gives 10. */
        v = k < N ? t[k] : 10.0;
    } else {
        double ln10 = log(10.0);
        long long best = 0;
        long double bestd = 0;
        /* j is 64 bits wide because N may be 2147483647, where a 32-bit counter would overflow on
           its last increment. */
        for (long long j = 0; j <= N; j++) {
            long double a = (long double)ln10 * j / N;
            double vj = exp((double)a);
            long double dd = fabsl((long double)vj - m);
            /* With <=, a later j wins an equal distance, so ties go to the larger step. */
            if (j == 0 || dd <= bestd) {
                best = j;
                bestd = dd;
            }
        }
        long double a = (long double)ln10 * best / N;
        double vj = exp((double)a);
        /* Rounds the chosen step to hundredths, which turns the step nearest 3.14159 for N = 1000
           into 3.14. */
        double fl = floor((double)((long double)vj * 100 + 0.5L));
        v = (double)(fl * 0.01L);
    }
    /* Restores the decade one rounded step at a time. The errors accumulate on purpose of matching
       the written steps, so a single power of ten would not give the same last bits. */
    for (; e > 0; e--) v = (double)(v * 10.0L);
    for (; e < 0; e++) v = (double)(v * tenth);
    return x < 0 ? -v : v;
}

/* Fields may be out of range: timegm normalizes them, so month 13 becomes January of the next year
   and day 0 the last day of the month before. */
static long long utc(int y, int mo, int da, int h, int mi, int s) {
    struct tm t;
    memset(&t, 0, sizeof t);
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = da;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return (long long)timegm(&t);
}

static int trial_division_prime(int64_t n) { /* odd n >= 5 */
    /* The extra 1 covers a square root rounded down. For n >= 5 the bound stays below n, so n is
       never divided by itself. */
    int64_t L = (int64_t)sqrt((double)n) + 1;
    for (int64_t i = 3; i <= L; i += 2)
        if (n % i == 0) return 0;
    return 1;
}

int main(int argc, char** argv) {
    puts("-- trigonometry");
    ld("sin(pi_d)", sinl((long double)PI_D));
    ld("sin(pi_ext)", sinl(3.14159265358979323846264338327950288L));
    ld("sing(30)", sinl(deg(30)));
    ld("sing(180)", sinl(deg(180)));
    ld("cosg(60)", cosl(deg(60)));
    ld("tgg(45)", tanl(deg(45)));
    ld("ctgg(45)", 1.0L / tanl(deg(45)));
    ld("ctg(1)", 1.0L / tanl(1.0L));
    ld("atan2(1,1)", atan2l(1, 1));
    ld("pi/4 ext", 3.14159265358979323846264338327950288L / 4);
    puts("-- hyperbolic");
    {
        long double e2 = expl(2.0L);
        ld("ctanh(1)", (e2 + 1) / (e2 - 1));
    }
    {
        double r = sqrt((double)(0.5L * 0.5L + 1));
        ld("arsh(0.5)", logl(0.5L + r));
    }
    /* negative arguments: the formula at -x, negated */
    {
        double r = sqrt((double)(0.5L * 0.5L + 1));
        ld("arsh(-0.5)", logl(-0.5L + r));
    }
    /* The square of 1e200 exceeds the double range, so the double square root used for arsh(0.5)
       would be infinite here; the library function supplies finite references. */
    ld("asinh(1e9) libm", asinhl(1e9L));
    ld("asinh(1e100) libm", asinhl(1e100L));
    ld("asinh(1e200) libm", asinhl(1e200L));
    ld("arch(2)", logl(2.0L + sqrtl(2.0L * 2.0L - 1)));
    ld("acosh(1e3000) libm", acoshl(1e3000L));
    ld("arth(0.5)", 0.5L * logl((1 + 0.5L) / (1 - 0.5L)));
    ld("arcth(2)", 0.5L * logl((2.0L + 1) / (2.0L - 1)));
    puts("-- logarithms");
    ld("log2(8)", logl(8.0L) / logl(2.0L));
    ld("log2(10)", logl(10.0L) / logl(2.0L));
    ld("exp10(2)", expl(2.0L * logl(10.0L)));
    ld("exp10(-1)", expl(-1.0L * logl(10.0L)));
    ld("adb(10)", expl((10.0L * 0.1L) * logl(10.0L)));
    ld("anp(20)", expl((20.0L * 0.05L) * logl(10.0L)));
    ld("np(10)", 20 * log10l(10.0L));
    ld("db(2)", 10 * log10l(2.0L));
    ld("logn(2,1024)", logl(1024.0L) / logl(2.0L));
    ld("logn(10,0.001)", logl(0.001L) / logl(10.0L));
    puts("-- powers");
    /* The exponent is one third rounded to double, slightly too small, unlike the extended
       quotient used for rootn below. */
    ld("root3(8)", powl(8.0L, (long double)(1.0 / 3.0)));
    ld("root3(27)", powl(27.0L, (long double)(1.0 / 3.0)));
    ld("rootn(32,5)", powl(32.0L, 1.0L / 5.0L));
    ld("pow(2,0.5)", powl(2.0L, 0.5L));
    ld("pow(-2,3)", powl(-2.0L, 3.0L));
    puts("-- arithmetic");
    ld("erf(0)", as_erf(0));
    ld("erf(1)", as_erf(1));
    ld("erf(-0.5)", as_erf(-0.5L));
    ld("erf(3)", as_erf(3));
    /* Adds a half, truncates toward zero and keeps the low 32 bits: 3e9 prints -1294967296,
       2147483647.5 prints -2147483648, and -4294967296.7 prints 0. */
    printf("round(3e9) low32 %d\n", (int32_t)(uint32_t)(int64_t)(3e9L + 0.5L));
    printf("round(2147483647.5) %d\n", (int32_t)(uint32_t)(int64_t)(2147483647.5L + 0.5L));
    printf("round(-4294967296.7) %d\n", (int32_t)(uint32_t)(int64_t)(-4294967296.7L + 0.5L));
    puts("-- wire gauges");
    d("sswg(0) 8.23", pow(8.23, 2) * PI_D * 0.25);
    d("sswg(50) 0.0254", pow(0.0254, 2) * PI_D * 0.25);
    {
        /* The exponent is computed in extended from double constants, then rounded to double
           before exp. */
        long double ex = (long double)(double)2.1104 - (long double)(double)0.11594 * 36;
        double a = exp((double)ex);
        d("awg(36)", a);
        d("sawg(36)", pow(a, 2) * PI_D * 0.25);
    }
    {
        /* k is the reciprocal of 0.11594, so these lines invert the awg formula; aawg(1) is about
           18.2. */
        long double k = 8.6251509401414524754183198205968604L;
        ld("aawg(1)", ((long double)(double)2.1104 - log(1.0)) * k);
        ld("aawg(0.5)", ((long double)(double)2.1104 - log(0.5)) * k);
    }
    d("cs(2)", pow(2.0, 2) * PI_D * 0.25);
    d("cs(0.1)", pow(0.1, 2) * PI_D * 0.25);
    d("acs(1)", sqrt(1.0 * 4 * (1 / PI_D)));
    d("acs(pi)", sqrt(PI_D * 4 * (1 / PI_D)));
    /* aswg ties: the midpoints of neighbouring diameters whose two distances
     * come out equal in double. */
    {
        static const double T[] = {
            12.7,   11.786, 10.973, 10.16,  9.449,  8.839,  8.23,   7.62,   7.01,   6.401,
            5.893,  5.385,  4.877,  4.47,   4.064,  3.658,  3.251,  2.946,  2.642,  2.337,
            2.032,  1.829,  1.626,  1.422,  1.219,  1.016,  0.914,  0.813,  0.711,  0.61,
            0.559,  0.508,  0.4572, 0.4166, 0.3759, 0.3454, 0.315,  0.2946, 0.2743, 0.254,
            0.2337, 0.2134, 0.193,  0.1727, 0.1524, 0.1321, 0.1219, 0.1118, 0.1016, 0.0914,
            0.0813, 0.0711, 0.061,  0.0508, 0.0406, 0.0305, 0.0254};
        /* T[0] is gauge -6, hence the offsets: T[6] = 8.23 is gauge 0 and T[56] = 0.0254 is gauge
           50. */
        for (int i = 1; i < 57; i++) {
            double mid = (T[i - 1] + T[i]) / 2;
            if (fabs(T[i] - mid) == fabs(T[i - 1] - mid))
                printf("aswg tie at %.17g between gauges %d and %d\n", mid, i - 7, i - 6);
        }
    }
    puts("-- e-series");
    d("ee(12,4500)", ee(12, 4500));
    d("ee(24,9.1)", ee(24, 9.1L));
    d("ee(3,8)", ee(3, 8));
    d("ee(12,-0.0047)", ee(12, -0.0047L));
    d("ee(24,0.00031)", ee(24, 0.00031L));
    d("ee(12,1e300)", ee(12, 1e300L));
    d("ee(3,3.3e-5)", ee(3, 3.3e-5L));
    d("ee(200,1)", ee(200, 1));
    d("ee(1000,3.14159)", ee(1000, 3.14159L));
    d("ee(500,-777)", ee(500, -777));
    d("ee(193,9.99)", ee(193, 9.99L));
    d("ee(12,4e-324)", ee(12, 4e-324L));
    /* The nearest E24 value is 1.8, and scaling it back passes the largest double, so this prints
       infinity. */
    d("ee(24,1.7e308)", ee(24, 1.7e308L));
    /* Run only on request, since this ee call scans more than two billion steps. */
    if (argc > 1 && strcmp(argv[1], "slow") == 0) {
        d("ee(2147483647,2.5)", ee(2147483647, 2.5L));
        /* the primes just below 2^63 and 2^31, 2^32 by trial division */
        for (int64_t n = INT64_MAX - 164 - 1; n <= INT64_MAX - 2 - 1; n += 2)
            if (trial_division_prime(n + 1 | 1)) printf("prime %lld\n", (long long)(n + 1 | 1));
    }
    puts("-- time");
    printf("1970.01.01 00:00:00 %lld\n", utc(1970, 1, 1, 0, 0, 0));
    printf("2000.1.1 0:0:0 %lld\n", utc(2000, 1, 1, 0, 0, 0));
    /* Month 0 and day 0 both step back, giving 30 November 2022. */
    printf("2023 %lld\n", utc(2023, 0, 0, 0, 0, 0));
    /* This is 2^31 seconds, one past the signed 32-bit maximum; the next line is -2^31. */
    printf("2038.01.19 03:14:08 %lld\n", utc(2038, 1, 19, 3, 14, 8));
    printf("1901.12.13 20:45:52 %lld\n", utc(1901, 12, 13, 20, 45, 52));
    printf("1900.1.1 %lld\n", utc(1900, 1, 1, 0, 0, 0));
    printf("2024.2.29 12:30:15 %lld\n", utc(2024, 2, 29, 12, 30, 15));
    printf("2023.13.1 %lld\n", utc(2023, 13, 1, 0, 0, 0));
    printf("2024.3.0 %lld\n", utc(2024, 3, 0, 0, 0, 0));
    /* The overflow carries through every field, giving 16 June 02:02:01. */
    printf("2023.6.15 25:61:61 %lld\n", utc(2023, 6, 15, 25, 61, 61));
    printf("9999.12.31 23:59:59 %lld\n", utc(9999, 12, 31, 23, 59, 59));
    printf("0.1.1 %lld\n", utc(0, 1, 1, 0, 0, 0));
    printf("2100.3.1 %lld\n", utc(2100, 3, 1, 0, 0, 0));
    printf("1999.12 %lld\n", utc(1999, 12, 0, 0, 0, 0));
    /* Month -1 counts back from January 2020 to November 2019. */
    printf("2020.-1.10 %lld\n", utc(2020, -1, 10, 0, 0, 0));
    return 0;
}
