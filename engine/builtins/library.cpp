// Registration of the built-in library with what people are told about each
// name, and the calculator constructor that uses it. Kept apart from the
// routines so that they link without the engine.
#include "engine/builtins/library.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <vector>

#include "engine/builtin_catalog.h"
#include "engine/builtins/builtins.h"
#include "engine/calculator.h"
#include "engine/numeric.h"
#include "engine/printf_builtin.h"
#include "engine/symbol_names.h"

// Two constant tables, one of functions and one of variables, feed both the calculator and the
// descriptions shown to people. The constructor hands register_builtin_library to another
// calculator constructor; that routine seeds the random generator, reads the time zone, then
// enters the functions and after them the variables. The catalog is built from the same tables on
// its first use, without a calculator or a zone, and find_builtin searches it. A row added to a
// table therefore reaches registration, catalog and help anchors together, in table order.
calculator::calculator(uint32_t options) : calculator(options, register_builtin_library) {}

namespace {

// A function's registration with what people are told about it.
struct function_entry {
    // A string literal in the table, so the catalog's view of it stays valid for the whole run and
    // ends in a terminator, which find_builtin relies on.
    const char* name;
    // Derived from the routine's type in entry(), never typed by hand. Once the address has lost
    // its type, this is the only record here of how the routine must be called.
    int kind;
    // The address without its signature. It must be converted back to the routine's exact type
    // before a call, so it belongs with the kind taken from that same routine.
    routine_address routine;
    const char* signature;
    const char* description;
};

// Builds a table row, deducing Routine from the argument so that kind and address cannot disagree.
// Routines of one type share a kind: abs and erf, both long double to long double, get the same
// one, while gcd, on two int64_t, is of another type. A routine whose signature does not satisfy
// registrable_routine is refused when compiling.
template <registrable_routine Routine>
function_entry entry(const char* name, Routine routine, const char* signature,
                     const char* description) {
    // reinterpret_cast is not allowed in a constant expression, which is why the table of these
    // rows is const and not constexpr.
    return {name, kind_of<Routine>, reinterpret_cast<routine_address>(routine), signature,
            description};
}

// The registration order is part of the behaviour (a name registered twice
// keeps its first entry), so it stays exactly as it has always been.
const function_entry functions[] = {
    entry("abs", builtin_abs, "abs(x)", "absolute value of x"),
    entry("erf", builtin_erf, "erf(x)",
          "error function, by the Abramowitz-Stegun approximation 7.1.26 (error below 1.5e-7)"),
    entry("acos", builtin_acos, "acos(x)", "arccosine in radians; NaN outside -1..1"),
    entry("asin", builtin_asin, "asin(x)", "arcsine in radians; NaN outside -1..1"),
    entry("atan", builtin_atan, "atan(x)", "arctangent in radians"),
    entry("arctg", builtin_atan, "arctg(x)", "arctangent in radians (as atan)"),
    entry("atan2", builtin_atan2, "atan2(y, x)",
          "angle of the point (x, y) in radians, -pi..pi; NaN when y or x is 0"),
    entry("hypot", builtin_hypot, "hypot(a, b)", "hypotenuse of the legs a and b, sqrt(a^2 + b^2)"),
    entry("cos", builtin_cos, "cos(x)", "cosine of x radians"),
    entry("cosh", builtin_cosh, "cosh(x)", "hyperbolic cosine"),
    entry("ch", builtin_cosh, "ch(x)", "hyperbolic cosine (as cosh)"),
    entry("exp", builtin_exp, "exp(x)", "e raised to the power x"),
    entry("log", builtin_log, "log(x)", "natural logarithm; NaN for x <= 0"),
    entry("log10", builtin_log10, "log10(x)", "decimal logarithm; NaN for x <= 0"),
    entry("np", builtin_np, "np(x)", "decibels of an amplitude ratio, 20*log10(x); NaN for x <= 0"),
    entry("db", builtin_db, "db(x)", "decibels of a power ratio, 10*log10(x); NaN for x <= 0"),
    entry("anp", builtin_anp, "anp(x)", "amplitude ratio of x decibels, 10^(x/20)"),
    entry("adb", builtin_adb, "adb(x)", "power ratio of x decibels, 10^(x/10)"),
    entry("sin", builtin_sin, "sin(x)", "sine of x radians"),
    entry("sinh", builtin_sinh, "sinh(x)", "hyperbolic sine"),
    entry("sh", builtin_sinh, "sh(x)", "hyperbolic sine (as sinh)"),
    entry("tan", builtin_tan, "tan(x)", "tangent of x radians"),
    entry("tanh", builtin_tanh, "tanh(x)", "hyperbolic tangent"),
    entry("th", builtin_tanh, "th(x)", "hyperbolic tangent (as tanh)"),
    entry("sqrt", builtin_sqrt, "sqrt(x)", "square root; NaN for x < 0"),
    entry("ctanh", builtin_ctanh, "ctanh(x)",
          "hyperbolic cotangent, for x > 0 only; NaN otherwise"),
    entry("cth", builtin_ctanh, "cth(x)",
          "hyperbolic cotangent (as ctanh), for x > 0 only; NaN otherwise"),
    entry("arsh", builtin_arsh, "arsh(x)", "inverse hyperbolic sine, ln(x + sqrt(x^2 + 1))"),
    entry("arch", builtin_arch, "arch(x)", "inverse hyperbolic cosine, ln(x + sqrt(x^2 - 1))"),
    entry("arth", builtin_arth, "arth(x)",
          "inverse hyperbolic tangent, ln((1 + x)/(1 - x))/2; NaN unless -1 < x < 1"),
    entry("arcth", builtin_arcth, "arcth(x)",
          "inverse hyperbolic cotangent, ln((x + 1)/(x - 1))/2; NaN unless |x| > 1"),
    entry("float", builtin_float, "float(x)", "x as a float: turns an integer into a float"),
    entry("int", builtin_int, "int(x)", "x as an integer, truncated toward zero"),
    entry("gcd", builtin_gcd, "gcd(a, b)",
          "greatest common divisor of two integers; gcd(0, 0) is 0"),
    entry("invmod", builtin_invmod, "invmod(a, m)",
          "inverse of a modulo m, in 0..m-1; 0 when there is none"),
    entry("prime", builtin_prime, "prime(n)",
          "the next prime from n upward (n itself when prime); n <= 3 comes back unchanged"),
    // The formatting built-in: one routine under three names.
    entry("fprn", PrintfBuiltin, "fprn(format, ...)",
          "the arguments formatted into a text by a printf-style format (as printf)"),
    entry("prn", PrintfBuiltin, "prn(format, ...)",
          "the arguments formatted into a text by a printf-style format (as printf)"),
    entry("printf", PrintfBuiltin, "printf(format, ...)",
          "the arguments formatted into a text by a printf-style format; also %b %B %S %N %t %D %C "
          "%F"),
    entry("datatime", builtin_datatime, "datatime(text)",
          "Unix time of a date-time \"yyyy.mm.dd hh:mm:ss\" read as UTC; 0 when unreadable"),
    entry("ln", builtin_log, "ln(x)", "natural logarithm (as log); NaN for x <= 0"),
    entry("lg", builtin_log10, "lg(x)", "decimal logarithm (as log10); NaN for x <= 0"),
    entry("exp10", builtin_exp10, "exp10(x)", "10 raised to the power x"),
    entry("arcsin", builtin_asin, "arcsin(x)", "arcsine in radians (as asin); NaN outside -1..1"),
    entry("arccos", builtin_acos, "arccos(x)", "arccosine in radians (as acos); NaN outside -1..1"),
    entry("sing", builtin_sing, "sing(degrees)", "sine of an angle in degrees"),
    entry("cosg", builtin_cosg, "cosg(degrees)", "cosine of an angle in degrees"),
    entry("tg", builtin_tan, "tg(x)", "tangent of x radians (as tan)"),
    entry("root2", builtin_sqrt, "root2(x)", "square root (as sqrt); NaN for x < 0"),
    entry("pow", builtin_pow, "pow(a, b)",
          "a raised to the power b; NaN for 0 to a power <= 0 and for a negative a to a fractional "
          "power"),
    entry("tgg", builtin_tgg, "tgg(degrees)", "tangent of an angle in degrees"),
    entry("ctg", builtin_ctg, "ctg(x)", "cotangent of x radians, 1/tan(x); +Inf at 0"),
    entry("ctgg", builtin_ctgg, "ctgg(degrees)", "cotangent of an angle in degrees; +Inf at 0"),
    entry("frac", builtin_frac, "frac(x)", "fractional part of x, with the sign of x"),
    entry("round", builtin_round, "round(x)",
          "x rounded to the nearest integer, halves upward; exact within the 32-bit range"),
    entry("not", builtin_not, "not(n)", "bitwise complement of all 64 bits of n"),
    entry("now", builtin_now, "now(hours)",
          "current Unix time in seconds, shifted by the given number of hours"),
    entry("min", builtin_min, "min(a, b)", "the smaller of a and b"),
    entry("max", builtin_max, "max(a, b)", "the larger of a and b"),
    entry("log2", builtin_log2, "log2(x)", "binary logarithm; NaN for x <= 0"),
    entry("fact", factorial, "fact(n)",
          "factorial of n (the integer part of the argument); 1 for n <= 1"),
    entry("logn", builtin_logn, "logn(base, x)",
          "logarithm of x to the given base; NaN unless both are above 0"),
    entry("root3", builtin_root3, "root3(x)", "cube root; NaN for x < 0"),
    entry("cbrt", builtin_root3, "cbrt(x)", "cube root (as root3); NaN for x < 0"),
    entry("rootn", builtin_rootn, "rootn(x, n)", "n-th root of x, x^(1/n)"),
    entry("swg", builtin_swg, "swg(gauge)",
          "diameter in mm of a Standard Wire Gauge number, -6 (7/0) to 50; 0 outside"),
    entry("sswg", builtin_sswg, "sswg(gauge)",
          "cross-section in mm^2 of a Standard Wire Gauge wire"),
    entry("aswg", builtin_aswg, "aswg(diameter)",
          "Standard Wire Gauge number nearest to a diameter in mm; NaN outside 0.0254..12.7"),
    entry("awg", awg_diameter, "awg(gauge)", "diameter in mm of an American Wire Gauge number"),
    entry("sawg", builtin_sawg, "sawg(gauge)",
          "cross-section in mm^2 of an American Wire Gauge wire"),
    entry("aawg", builtin_aawg, "aawg(diameter)",
          "American Wire Gauge number, not rounded, of a wire of a diameter in mm"),
    entry("cs", builtin_cs, "cs(diameter)", "area of a circle of the given diameter, pi*d^2/4"),
    entry("acs", builtin_acs, "acs(area)",
          "diameter of a circle of the given area; NaN for an area below 0"),
    entry("rnd", builtin_rnd, "rnd(x)", "random number from 0 to x, both ends included"),
    entry("vout", builtin_vout, "vout(vref, r1, r2)",
          "output voltage vref*(r1 + r2)/r2 set by a reference vref and a divider r1 over r2"),
    entry("ee", builtin_ee, "ee(series, x)",
          "x rounded to the nearest preferred number of the E-series E3, E6, ..., E192"),
};
// Adding or dropping a row stops the build until this number is changed too, so the set of names
// cannot change unnoticed. It checks the count only, not the order or repeated names.
static_assert(std::size(functions) == 76);

// What the predefined variables depend on: the C library's zone, read once.
struct zone_facts {
    // Half hours are lost here: a zone at UTC+5:30 has Z = -19800, which gives -5, and the
    // variable timezone then reads 5.
    int64_t hours_west;  // Z / 3600 truncated toward zero, Z in seconds west of UTC
    // Tells whether the zone has such a rule, not whether summer time is in force now, so tz gives
    // the summer offset in winter as well.
    int daylight_rule;   // D: 1 when the zone has daylight saving
};

// A value with its type: is_real says which of the two numbers counts, and the helpers below set
// the other to 0.
struct predefined_value {
    bool is_real;
    long double real;
    int64_t integer;
};
// Widening a double to long double is exact, so pi and e keep precisely the double's value, and pi
// equals the pi_double used by the degree functions.
constexpr predefined_value real(long double x) {
    return {true, x, 0};
}
// The parameter is 64 bits wide, so UINT32_MAX arrives as the positive 4294967295. The unsigned
// 64-bit maximum has no positive form in it and is passed as -1, the same bits.
constexpr predefined_value integer(int64_t n) {
    return {false, 0, n};
}

// The value is a function and not a constant because timezone, daylight and tz depend on the zone,
// which is known only at registration. The lambdas in the table capture nothing, as they must to
// convert to this plain pointer.
struct variable_entry {
    const char* name;
    predefined_value (*value)(const zone_facts&);
    const char* description;
};

// Registered after the functions, in this order.
const variable_entry variables[] = {
    {"pi", [](const zone_facts&) { return real(static_cast<double>(M_PI)); },
     "pi as the double nearest it, 3.141592653589793"},
    {"e", [](const zone_facts&) { return real(static_cast<double>(M_E)); },
     "Euler's number as the double nearest it, 2.718281828459045"},
    {"max32", [](const zone_facts&) { return integer(INT32_MAX); },
     "largest signed 32-bit integer, 2147483647"},
    {"maxint", [](const zone_facts&) { return integer(INT32_MAX); },
     "largest signed 32-bit integer, 2147483647 (as max32)"},
    {"maxu32", [](const zone_facts&) { return integer(UINT32_MAX); },
     "largest unsigned 32-bit integer, 4294967295"},
    {"maxuint", [](const zone_facts&) { return integer(UINT32_MAX); },
     "largest unsigned 32-bit integer, 4294967295 (as maxu32)"},
    {"max64", [](const zone_facts&) { return integer(INT64_MAX); },
     "largest signed 64-bit integer, 9223372036854775807"},
    {"maxlong", [](const zone_facts&) { return integer(INT64_MAX); },
     "largest signed 64-bit integer, 9223372036854775807 (as max64)"},
    {"maxu64", [](const zone_facts&) { return integer(-1); },
     "all 64 bits set: 18446744073709551615 unsigned, -1 signed"},
    {"maxulong", [](const zone_facts&) { return integer(-1); },
     "all 64 bits set: 18446744073709551615 unsigned, -1 signed (as maxu64)"},
    {"timezone", [](const zone_facts& z) { return integer(-z.hours_west); },
     "whole hours east of UTC of the local standard time"},
    {"daylight", [](const zone_facts& z) { return integer(z.daylight_rule); },
     "1 when the local time zone has daylight saving, else 0"},
    {"tz", [](const zone_facts& z) { return integer(z.daylight_rule - z.hours_west); },
     "hours east of UTC of the local daylight-saving time, timezone + daylight"},
};
// The same guard as for the functions: a changed number of variables has to be confirmed here.
static_assert(std::size(variables) == 13);

// Copies the descriptive columns of both tables. Name, signature and description remain views of
// the string literals; only the anchor is a string owned by the entry. Repeated names are not
// filtered, so a name listed twice would appear twice here.
std::vector<builtin_info> make_catalog() {
    std::vector<builtin_info> catalog;
    // Room for all 76 + 13 = 89 entries, so the vector allocates its storage once.
    catalog.reserve(std::size(functions) + std::size(variables));
    for (const function_entry& f : functions)
        catalog.push_back({f.name, f.signature, f.description, builtin_kind::function,
                           builtin_help_anchor(builtin_kind::function, f.name)});
    // A variable takes no arguments, so its name serves as its signature. Its value function is
    // not called, which keeps the catalog independent of the zone.
    for (const variable_entry& v : variables)
        catalog.push_back({v.name, v.name, v.description, builtin_kind::variable,
                           builtin_help_anchor(builtin_kind::variable, v.name)});
    return catalog;
}

}  // namespace

void register_builtin_library(calculator& calc) {
    // The generator is shared by the whole process, so making another calculator also reseeds it
    // for those already in use. The clock counts whole seconds: calculators made within the same
    // second pass the same seed.
    seed_random15(static_cast<uint64_t>(std::time(nullptr)));

    // Z: seconds west of UTC of standard time; D: 1 when the zone has daylight
    // saving. Read once here: later zone changes do not reach this calculator.
    tzset();
    // tzset has to run first, as it fills these two C library globals from the zone settings.
    // Daylight is brought to exactly 0 or 1 because tz calculates with it. New York has Z = 18000
    // and a daylight rule, giving 5 and 1: timezone becomes -5 and tz 1 - 5 = -4.
    const zone_facts zone{::timezone / 3600, ::daylight != 0 ? 1 : 0};

    // Entering the rows in table order is what lets the first of two equal names win.
    for (const function_entry& f : functions) calc.lookup(f.kind, f.name, f.routine);

    // All variables are worked out from the one zone snapshot above, so tz always equals timezone
    // + daylight within a calculator.
    for (const variable_entry& v : variables) {
        const predefined_value x = v.value(zone);
        // The type is kept, not just the number: pi and e are defined as reals, the other eleven
        // as integers. Held in a double, max64 would round up to 2^63.
        if (x.is_real) {
            calc.define_real(v.name, x.real);
        } else {
            calc.define_integer(v.name, x.integer);
        }
    }
}

// The span refers to a static vector, so it and pointers to its entries stay valid until the
// program ends, and callers own nothing. The language makes the first call's construction safe
// against concurrent callers.
std::span<const builtin_info> builtin_catalog() {
    // Built once from the constant tables above; never changes afterwards.
    static const std::vector<builtin_info> catalog = make_catalog();
    return catalog;
}

// The prefix keeps a function and a variable of the same name apart. The name goes in unescaped,
// which suits the table's names of lowercase letters and digits. The parentheses are needed
// because + binds tighter than the conditional.
std::string builtin_help_anchor(builtin_kind kind, std::string_view name) {
    return (kind == builtin_kind::function ? "fn-" : "var-") + std::string(name);
}

// Walks the catalog from the start and gives the first match, so functions come before variables.
// "ATAN2" finds atan2 when case is ignored and gives null otherwise. The pointer leads into the
// static catalog and must not be freed.
const builtin_info* find_builtin(std::string_view name, bool ignore_case) {
    // Bound by reference on purpose: the address returned must be that of the catalog's own entry,
    // as a copy would be gone after the loop.
    for (const builtin_info& b : builtin_catalog())
        // Catalog names come from C strings, so each is terminated.
        if (same_name(b.name.data(), name.data(), name.size(), ignore_case)) return &b;
    return nullptr;
}
