// Registration of the built-in library, and the calculator constructor that
// uses it. Kept apart from the routines so that they link without the engine.
#include "engine/builtins/library.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <iterator>

#include "engine/builtins/builtins.h"
#include "engine/calculator.h"
#include "engine/numeric.h"
#include "engine/printf_builtin.h"

calculator::calculator(uint32_t options) : calculator(options, register_builtin_library) {}

namespace {

struct function_entry {
    const char* name;
    int kind;
    routine_address routine;
};

template <registrable_routine Routine>
function_entry entry(const char* name, Routine routine) {
    return {name, kind_of<Routine>, reinterpret_cast<routine_address>(routine)};
}

// The registration order is part of the behaviour (a name registered twice
// keeps its first entry), so it stays exactly as it has always been.
const function_entry functions[] = {
    entry("abs", builtin_abs),
    entry("erf", builtin_erf),
    entry("acos", builtin_acos),
    entry("asin", builtin_asin),
    entry("atan", builtin_atan),
    entry("arctg", builtin_atan),
    entry("atan2", builtin_atan2),
    entry("hypot", builtin_hypot),
    entry("cos", builtin_cos),
    entry("cosh", builtin_cosh),
    entry("ch", builtin_cosh),
    entry("exp", builtin_exp),
    entry("log", builtin_log),
    entry("log10", builtin_log10),
    entry("np", builtin_np),
    entry("db", builtin_db),
    entry("anp", builtin_anp),
    entry("adb", builtin_adb),
    entry("sin", builtin_sin),
    entry("sinh", builtin_sinh),
    entry("sh", builtin_sinh),
    entry("tan", builtin_tan),
    entry("tanh", builtin_tanh),
    entry("th", builtin_tanh),
    entry("sqrt", builtin_sqrt),
    entry("ctanh", builtin_ctanh),
    entry("cth", builtin_ctanh),
    entry("arsh", builtin_arsh),
    entry("arch", builtin_arch),
    entry("arth", builtin_arth),
    entry("arcth", builtin_arcth),
    entry("float", builtin_float),
    entry("int", builtin_int),
    entry("gcd", builtin_gcd),
    entry("invmod", builtin_invmod),
    entry("prime", builtin_prime),
    // The formatting built-in: one routine under three names.
    entry("fprn", PrintfBuiltin),
    entry("prn", PrintfBuiltin),
    entry("printf", PrintfBuiltin),
    entry("datatime", builtin_datatime),
    entry("ln", builtin_log),
    entry("lg", builtin_log10),
    entry("exp10", builtin_exp10),
    entry("arcsin", builtin_asin),
    entry("arccos", builtin_acos),
    entry("sing", builtin_sing),
    entry("cosg", builtin_cosg),
    entry("tg", builtin_tan),
    entry("root2", builtin_sqrt),
    entry("pow", builtin_pow),
    entry("tgg", builtin_tgg),
    entry("ctg", builtin_ctg),
    entry("ctgg", builtin_ctgg),
    entry("frac", builtin_frac),
    entry("round", builtin_round),
    entry("not", builtin_not),
    entry("now", builtin_now),
    entry("min", builtin_min),
    entry("max", builtin_max),
    entry("log2", builtin_log2),
    entry("fact", factorial),
    entry("logn", builtin_logn),
    entry("root3", builtin_root3),
    entry("cbrt", builtin_root3),
    entry("rootn", builtin_rootn),
    entry("swg", builtin_swg),
    entry("sswg", builtin_sswg),
    entry("aswg", builtin_aswg),
    entry("awg", awg_diameter),
    entry("sawg", builtin_sawg),
    entry("aawg", builtin_aawg),
    entry("cs", builtin_cs),
    entry("acs", builtin_acs),
    entry("rnd", builtin_rnd),
    entry("vout", builtin_vout),
    entry("ee", builtin_ee),
};
static_assert(std::size(functions) == 76);

}  // namespace

void register_builtin_library(calculator& calc) {
    seed_random15(static_cast<uint64_t>(std::time(nullptr)));

    // Z: seconds west of UTC of standard time; D: 1 when the zone has daylight
    // saving. Read once here: later zone changes do not reach this calculator.
    tzset();
    const long zone_west = ::timezone;
    const int daylight_rule = ::daylight != 0 ? 1 : 0;
    const int64_t hours_west = zone_west / 3600;  // truncated toward zero

    for (const function_entry& f : functions) calc.lookup(f.kind, f.name, f.routine);

    calc.define_real("pi", static_cast<double>(M_PI));
    calc.define_real("e", static_cast<double>(M_E));
    calc.define_integer("max32", INT32_MAX);
    calc.define_integer("maxint", INT32_MAX);
    calc.define_integer("maxu32", UINT32_MAX);
    calc.define_integer("maxuint", UINT32_MAX);
    calc.define_integer("max64", INT64_MAX);
    calc.define_integer("maxlong", INT64_MAX);
    calc.define_integer("maxu64", -1);
    calc.define_integer("maxulong", -1);
    calc.define_integer("timezone", -hours_west);
    calc.define_integer("daylight", daylight_rule);
    calc.define_integer("tz", daylight_rule - hours_west);
}
