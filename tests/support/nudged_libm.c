/* Loaded with LD_PRELOAD, it moves every result of the C library's 80-bit
 * logarithms, exponentials, powers and arc tangents by TOVAK_NUDGE_ULPS units in
 * the last place (default 0). Those functions run on x87 instructions (fyl2x,
 * f2xm1, fpatan) whose last bit differs between processors; a test that still
 * passes with their results moved one unit either way passes on every processor.
 *
 * Results that every processor gives exactly are left alone: zeros, infinities
 * and NaN, the arc tangent instruction's values at its special points, e^0, and
 * powers with a small whole exponent, which the library multiplies out. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <math.h>
#include <stdlib.h>

static long double nudge(long double r) {
    static int steps = -1000;
    if (steps == -1000) {
        const char* text = getenv("TOVAK_NUDGE_ULPS");
        steps = text ? atoi(text) : 0;
    }
    if (!isfinite(r) || r == 0) return r;
    for (int n = steps; n > 0; n--) r = nextafterl(r, INFINITY);
    for (int n = steps; n < 0; n++) r = nextafterl(r, -INFINITY);
    return r;
}

static void* next(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

#define ONE(name, exact)                                       \
    long double name(long double x) {                          \
        static long double (*f)(long double);                  \
        if (!f) f = (long double (*)(long double))next(#name); \
        return (exact) ? f(x) : nudge(f(x));                   \
    }
#define TWO(name, exact)                                                    \
    long double name(long double y, long double x) {                        \
        static long double (*f)(long double, long double);                  \
        if (!f) f = (long double (*)(long double, long double))next(#name); \
        return (exact) ? f(y, x) : nudge(f(y, x));                          \
    }

ONE(logl, 0)
ONE(log10l, 0)
ONE(log2l, 0)
ONE(log1pl, 0)
ONE(expl, x == 0)
ONE(exp2l, x == 0)
ONE(exp10l, x == 0)
ONE(expm1l, 0)
ONE(sinhl, 0)
ONE(coshl, 0)
ONE(tanhl, 0)
ONE(asinhl, 0)
ONE(acoshl, 0)
ONE(atanhl, 0)
ONE(asinl, fabsl(x) == 1)
ONE(acosl, fabsl(x) == 1)
ONE(atanl, isinf(x))
TWO(atan2l, y == 0 || x == 0 || isinf(x) || isinf(y))
/* powl(y, x) here is base y, exponent x. */
TWO(powl, x == truncl(x) && fabsl(x) < 8)
