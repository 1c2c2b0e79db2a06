// The float built-ins: domain results, and the precision steps that show up in
// their results. Expected numbers come from derive_expected.c (the stated
// steps applied with the C library alone) or from the mathematics. Results that
// pass through the library's logarithms, exponentials, powers or arc tangents
// are compared with library_value; sines, cosines and tangents are plain C in the
// library, the same on every processor, and stay exact like the domain rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/builtins/builtins.h"
#include "engine/numeric.h"
#include "tests/builtins/test_support.h"

using namespace test_support;

namespace {

struct unary_case {
    const char* call;
    long double (*routine)(long double);
    long double x;
    long double expected;
};

struct binary_case {
    const char* call;
    long double (*routine)(long double, long double);
    long double a, b;
    long double expected;
};

using comparison = ::testing::AssertionResult (*)(long double, long double);

void check(const unary_case* cases, size_t count, comparison compare = same_value) {
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(compare(cases[i].routine(cases[i].x), cases[i].expected)) << cases[i].call;
}

void check(const binary_case* cases, size_t count, comparison compare = same_value) {
    for (size_t i = 0; i < count; ++i) {
        const binary_case& c = cases[i];
        EXPECT_TRUE(compare(c.routine(c.a, c.b), c.expected)) << c.call;
    }
}

// The double nearest pi, as the predefined variable and the degree functions use it.
constexpr long double pi_d = pi_double;

}  // namespace

TEST(Trigonometry, DomainsPolesAndDoublePi) {
    const unary_case cases[] = {
        // sin of the double pi is pi - pi_d, not the extended pi's -5.0e-20.
        {"sin(pi)", builtin_sin, pi_d, 0x8.d313198a2e03707p-56L},
        // Degrees go through (pi_d x)(1/180): 30 and 60 degrees miss 1/2.
        {"sing(30)", builtin_sing, 30, 0xf.ffffffffffffd73p-5L},
        {"sing(180)", builtin_sing, 180, 0x8.d313198a2e03707p-56L},
        {"cosg(60)", builtin_cosg, 60, 0x8.00000000000028dp-4L},
        {"tgg(45)", builtin_tgg, 45, 0xf.ffffffffffffb96p-4L},
        {"ctgg(45)", builtin_ctgg, 45, 0x8.000000000000235p-3L},
        {"ctg(1)", builtin_ctg, 1, 0xa.4602e8270e7ec1ap-4L},
        {"ctg(0)", builtin_ctg, 0, inf_value},
        {"ctg(-0)", builtin_ctg, -0.0L, inf_value},
        {"ctg(NaN)", builtin_ctg, nan_value, inf_value},
        {"ctgg(0)", builtin_ctgg, 0, inf_value},
        {"ctgg(NaN)", builtin_ctgg, nan_value, inf_value},
        // The arc tangent instruction's fixed values at its special points.
        {"asin(1)", builtin_asin, 1, pi_extended / 2},
        {"asin(1.5)", builtin_asin, 1.5L, nan_value},
        {"asin(-1 - 2^-63)", builtin_asin, -1 - 0x1p-63L, nan_value},
        {"asin(NaN)", builtin_asin, nan_value, nan_value},
        {"acos(-1)", builtin_acos, -1, pi_extended},
        {"acos(2)", builtin_acos, 2, nan_value},
        {"acos(NaN)", builtin_acos, nan_value, nan_value},
        {"atan(inf)", builtin_atan, inf_value, pi_extended / 2},
    };
    check(cases, std::size(cases));
}

TEST(Trigonometry, Atan2IsUndefinedOnTheAxes) {
    const binary_case cases[] = {
        {"atan2(0, 1)", builtin_atan2, 0, 1, nan_value},
        {"atan2(1, 0)", builtin_atan2, 1, 0, nan_value},
        {"atan2(-0, -1)", builtin_atan2, -0.0L, -1, nan_value},
        {"atan2(NaN, 1)", builtin_atan2, nan_value, 1, nan_value},
        {"atan2(1, NaN)", builtin_atan2, 1, nan_value, nan_value},
    };
    check(cases, std::size(cases));
    EXPECT_TRUE(library_value(builtin_atan2(1, 1), pi_extended / 4));
    EXPECT_TRUE(library_value(builtin_atan2(-1, -1), -3 * pi_extended / 4));
}

TEST(Hyperbolic, FormulasAndDomains) {
    const unary_case formulas[] = {
        {"ctanh(1)", builtin_ctanh, 1, 0xa.8118a4cdb58ea5p-3L},
        // ln(x + root) with the root in double; below -1 by arsh(-x). The two
        // differ by hundreds of units.
        {"arsh(0.5)", builtin_arsh, 0.5L, 0xf.661657628b0517dp-5L},
        {"arsh(-0.5)", builtin_arsh, -0.5L, -0xf.661657628b03ffcp-5L},
        {"arch(2)", builtin_arch, 2, 0xa.892138cc021a4ep-3L},
        {"arth(0.5)", builtin_arth, 0.5L, 0x8.c9f53d5681854bcp-4L},
        {"arcth(2)", builtin_arcth, 2, 0x8.c9f53d5681854bcp-4L},
    };
    check(formulas, std::size(formulas), library_value);

    const unary_case domains[] = {
        {"ctanh(0)", builtin_ctanh, 0, nan_value},
        {"ctanh(-1)", builtin_ctanh, -1, nan_value},
        {"ctanh(NaN)", builtin_ctanh, nan_value, nan_value},
        {"arsh(-0)", builtin_arsh, -0.0L, 0},
        {"arsh(-inf)", builtin_arsh, -inf_value, -inf_value},
        {"arsh(NaN)", builtin_arsh, nan_value, nan_value},
        {"arch(0.5)", builtin_arch, 0.5L, nan_value},
        {"arth(1)", builtin_arth, 1, nan_value},
        {"arth(-1)", builtin_arth, -1, nan_value},
        {"arth(2)", builtin_arth, 2, nan_value},
        {"arth(NaN)", builtin_arth, nan_value, nan_value},
        {"arcth(1)", builtin_arcth, 1, nan_value},
        {"arcth(-1)", builtin_arcth, -1, nan_value},
        {"arcth(0.5)", builtin_arcth, 0.5L, nan_value},
    };
    check(domains, std::size(domains));
}

// The written formulas overflow for large arguments (and arsh's cancels for
// negative ones): the true, finite values come back instead (here correctly
// rounded, worked out to 120 digits).
TEST(Hyperbolic, LargeArgumentsStayAccurate) {
    EXPECT_TRUE(same_value(builtin_ctanh(6000), 1));
    EXPECT_TRUE(same_value(builtin_ctanh(0x1p16000L), 1));
    EXPECT_TRUE(library_value(builtin_arsh(1e9L), 0xa.b54d0591e8c3d67p+1L));
    EXPECT_TRUE(library_value(builtin_arsh(-1e9L), -0xa.b54d0591e8c3d67p+1L));
    EXPECT_TRUE(library_value(builtin_arsh(-1e100L), -0xe.6f39fc252795c5dp+4L));
    EXPECT_TRUE(library_value(builtin_arsh(1e200L), 0xe.69ae6b6569074a1p+5L));
    EXPECT_TRUE(library_value(builtin_arsh(-1e200L), -0xe.69ae6b6569074a1p+5L));
    EXPECT_TRUE(library_value(builtin_arch(1e3000L), 0xd.7e3966074bba291p+9L));
    for (long double x = 0.001L; x < 1e4000L; x *= 7.3L) {
        if (x > 1) {
            EXPECT_TRUE(same_value(builtin_arsh(-x), -builtin_arsh(x))) << show(x);
        }
        // As accurate as the double square root allows, on both sides.
        const long double want = std::asinh(x);
        EXPECT_NEAR(static_cast<double>(builtin_arsh(-x)), static_cast<double>(-want),
                    4e-16 * std::max(1.0L, want))
            << show(x);
    }
}

TEST(Logarithms, DomainsAndRoutes) {
    const unary_case domains[] = {
        {"log(0)", builtin_log, 0, nan_value},
        {"log(-1)", builtin_log, -1, nan_value},
        {"log(NaN)", builtin_log, nan_value, nan_value},
        {"log10(0)", builtin_log10, 0, nan_value},
        {"log2(-1)", builtin_log2, -1, nan_value},
        {"np(0)", builtin_np, 0, nan_value},
        {"db(0)", builtin_db, 0, nan_value},
        {"db(-5)", builtin_db, -5, nan_value},
        {"exp(-inf)", builtin_exp, -inf_value, 0},
    };
    check(domains, std::size(domains));

    const unary_case routes[] = {
        {"log2(8)", builtin_log2, 8, 3},
        {"log2(10)", builtin_log2, 10, 0xd.49a784bcd1b8afep-2L},
        {"np(10)", builtin_np, 10, 20},
        {"db(2)", builtin_db, 2, 0xc.0a8c1263ac3f57fp-2L},
        {"exp10(2)", builtin_exp10, 2, 100},
        {"exp10(-1)", builtin_exp10, -1, 0xc.cccccccccccccccp-7L},
        {"adb(10)", builtin_adb, 10, 10},
        {"anp(20)", builtin_anp, 20, 10},
        // exp10 goes through e^(x ln 10), ln 10 rounded to extended: at 4000 that
        // is e^(RN(4000 RN(ln 10))), 5078 units short of 10^4000 (worked out to
        // 120 digits).
        {"exp10(4000)", builtin_exp10, 4000, 0xd.1ba8323fe55788bp+13284L},
    };
    check(routes, std::size(routes), library_value);

    // logn divides two logarithms, each with its own last bit: the expected
    // quotient comes from the library at run time.
    for (const long double x : {1024.0L, 0.001L, 7.0L}) {
        for (const long double base : {2.0L, 10.0L, 0.5L}) {
            const long double quotient = std::log(at_run_time(x)) / std::log(at_run_time(base));
            EXPECT_TRUE(same_value(builtin_logn(base, x), quotient)) << base << ", " << x;
        }
    }
    // A few units off at most, so exact once rounded to double.
    EXPECT_EQ(static_cast<double>(builtin_logn(2, 1024)), 10.0);
    EXPECT_EQ(static_cast<double>(builtin_logn(10, 0.001L)), -3.0);

    const binary_case two[] = {
        {"logn(1, 5)", builtin_logn, 1, 5, inf_value},
        {"logn(1, 0)", builtin_logn, 1, 0, nan_value},
        {"logn(0, 2)", builtin_logn, 0, 2, nan_value},
        {"logn(2, -1)", builtin_logn, 2, -1, nan_value},
        {"logn(NaN, 2)", builtin_logn, nan_value, 2, nan_value},
    };
    check(two, std::size(two));
}

TEST(Powers, DomainRulesAndDoubleThird) {
    const unary_case cases[] = {
        {"sqrt(-1)", builtin_sqrt, -1, nan_value},
        {"sqrt(NaN)", builtin_sqrt, nan_value, nan_value},
        {"sqrt(-0)", builtin_sqrt, -0.0L, -0.0L},
        {"root3(-8)", builtin_root3, -8, nan_value},
    };
    check(cases, std::size(cases));

    const unary_case roots[] = {
        // The exponent is the double nearest 1/3, so cube roots miss by hundreds
        // of units.
        {"root3(8)", builtin_root3, 8, 0xf.ffffffffffffd3ap-3L},
        {"root3(27)", builtin_root3, 27, 0xb.ffffffffffffcb4p-2L},
    };
    check(roots, std::size(roots), library_value);
    EXPECT_TRUE(library_value(builtin_pow(2, 0.5L), 0xb.504f333f9de6484p-3L));
    EXPECT_TRUE(library_value(builtin_rootn(32, 5), 2));

    const binary_case two[] = {
        {"pow(-8, 1/3)", builtin_pow, -8, 1.0L / 3, nan_value},
        {"pow(-2, 3)", builtin_pow, -2, 3, -8},
        {"pow(-2, -1)", builtin_pow, -2, -1, -0.5L},
        {"pow(-2, 0.5)", builtin_pow, -2, 0.5L, nan_value},
        {"pow(-2, inf)", builtin_pow, -2, inf_value, nan_value},
        {"pow(-2, NaN)", builtin_pow, -2, nan_value, nan_value},
        {"pow(NaN, 2)", builtin_pow, nan_value, 2, nan_value},
        {"pow(0, 0)", builtin_pow, 0, 0, nan_value},
        {"pow(0, -1)", builtin_pow, 0, -1, nan_value},
        {"pow(0, NaN)", builtin_pow, 0, nan_value, nan_value},
        {"pow(0, 2)", builtin_pow, 0, 2, 0},
        // Whole after rounding to double, but not in extended: the power
        // function itself then gives NaN.
        {"pow(-2, 3 + 2^-60)", builtin_pow, -2, 3 + 0x1p-60L, nan_value},
        {"hypot(3, 4)", builtin_hypot, 3, 4, 5},
        {"hypot(NaN, 1)", builtin_hypot, nan_value, 1, nan_value},
    };
    check(two, std::size(two));
}

TEST(Arithmetic, RoundWrapsToThirtyTwoBits) {
    const unary_case cases[] = {
        {"round(2.5)", builtin_round, 2.5L, 3},
        {"round(2.4)", builtin_round, 2.4L, 2},
        {"round(-2.5)", builtin_round, -2.5L, -2},
        {"round(-2.7)", builtin_round, -2.7L, -2},
        {"round(3e9)", builtin_round, 3e9L, -1294967296},
        {"round(2147483647.5)", builtin_round, 2147483647.5L, -2147483648.0L},
        {"round(-4294967296.7)", builtin_round, -4294967296.7L, 0},
        {"round(1e30)", builtin_round, 1e30L, 0},  // beyond 64 bits: -2^63, low half 0
        {"round(NaN)", builtin_round, nan_value, 0},
    };
    check(cases, std::size(cases));
}

TEST(Arithmetic, ErfApproximation) {
    const unary_case cases[] = {
        {"erf(0)", builtin_erf, 0, 0x8.9705f8p-33L},  // 1e-9 from the double constants
        {"erf(NaN)", builtin_erf, nan_value, nan_value},
        {"erf(inf)", builtin_erf, inf_value, 1},
    };
    check(cases, std::size(cases));
    const unary_case through_exp[] = {
        {"erf(1)", builtin_erf, 1, 0xd.7bb3b7ec854a521p-4L},
        {"erf(-0.5)", builtin_erf, -0.5L, -0x8.53f7d3398aab685p-4L},
        {"erf(3)", builtin_erf, 3, 0xf.ffe8d231bc0d188p-4L},
    };
    check(through_exp, std::size(through_exp), library_value);
    // The formula's promise, against the library's exact erf.
    for (long double x = -4; x <= 4; x += 0.0625L)
        EXPECT_NEAR(static_cast<double>(builtin_erf(x)), std::erf(static_cast<double>(x)), 1.5e-7)
            << "erf(" << static_cast<double>(x) << ")";
}

TEST(Arithmetic, SimpleFunctionsAndNaNOrder) {
    const unary_case cases[] = {
        {"abs(-3)", builtin_abs, -3, 3},
        {"abs(-inf)", builtin_abs, -inf_value, inf_value},
        {"float(2.5)", builtin_float, 2.5L, 2.5L},
        {"frac(-2.75)", builtin_frac, -2.75L, -0.75L},
        {"frac(2.5)", builtin_frac, 2.5L, 0.5L},
        {"frac(inf)", builtin_frac, inf_value, 0},
    };
    check(cases, std::size(cases));

    const binary_case two[] = {
        {"min(1, 2)", builtin_min, 1, 2, 1},
        {"min(2, 1)", builtin_min, 2, 1, 1},
        {"min(NaN, 2)", builtin_min, nan_value, 2, 2},
        {"min(1, NaN)", builtin_min, 1, nan_value, nan_value},
        {"max(1, 2)", builtin_max, 1, 2, 2},
        {"max(NaN, 1)", builtin_max, nan_value, 1, nan_value},
        {"max(1, NaN)", builtin_max, 1, nan_value, 1},
    };
    check(two, std::size(two));

    EXPECT_TRUE(same_value(builtin_vout(1.25L, 3, 1), 5));
    EXPECT_TRUE(same_value(builtin_vout(0.8L, 1, 0), inf_value));
}

// fact is the engine's factorial routine, registered as it is.
TEST(Arithmetic, FactorialOfTheLowThirtyTwoBits) {
    const unary_case cases[] = {
        {"fact(5)", factorial, 5, 120},
        {"fact(5.9)", factorial, 5.9L, 120},
        {"fact(1)", factorial, 1, 1},
        {"fact(0)", factorial, 0, 1},
        {"fact(-3)", factorial, -3, 1},
        {"fact(1755)", factorial, 1755, inf_value},
        {"fact(2147483647)", factorial, 2147483647, inf_value},
        {"fact(2^32 + 5)", factorial, 4294967301.0L, 120},
    };
    check(cases, std::size(cases));
    EXPECT_TRUE(std::isfinite(factorial(1754)));
    EXPECT_GT(factorial(1754), 1.9e4930L);
}

// library_value covers what differs between processors and no more: the
// functions whose last bit varies land within it of the correctly rounded
// values on this processor, a neighbour two units away passes and one three
// units away does not.
TEST(LibraryTolerance, CoversTheLastBitsAndNoMore) {
    const struct {
        const char* call;
        long double result;
        long double rounded;  // the exact value rounded to extended
    } cases[] = {
        {"logl(10)", std::log(at_run_time(10)), 0x9.35d8dddaaa8ac17p-2L},
        {"log10l(2)", std::log10(at_run_time(2)), 0x9.a209a84fbcff799p-5L},
        {"expl(1)", std::exp(at_run_time(1)), 0xa.df85458a2bb4a9bp-2L},
        {"powl(10, 0.5)", std::pow(at_run_time(10), 0.5L), 0xc.a62c1d6d2da949p-2L},
        {"atanl(1)", std::atan(at_run_time(1)), pi_extended / 4},
        {"atan2l(1, -1)", std::atan2(at_run_time(1), -1.0L), 0x9.6cbe3f9990e91a8p-2L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(library_value(c.result, c.rounded));
        long double up = c.result, down = c.result;
        for (int step = 0; step < library_ulps; ++step) {
            up = std::nextafter(up, inf_value);
            down = std::nextafter(down, -inf_value);
        }
        EXPECT_TRUE(library_value(up, c.result));
        EXPECT_TRUE(library_value(down, c.result));
        EXPECT_FALSE(library_value(std::nextafter(up, inf_value), c.result));
        EXPECT_FALSE(library_value(std::nextafter(down, -inf_value), c.result));
    }
    EXPECT_FALSE(library_value(nan_value, 1));
    EXPECT_FALSE(library_value(-0.0L, 0));
}
