// The registration of the built-in library, recorded call by call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "engine/builtin_catalog.h"
#include "engine/builtins/builtins.h"
#include "engine/builtins/library.h"
#include "engine/numeric.h"
#include "engine/printf_builtin.h"
#include "tests/builtins/recording_calculator.h"

namespace {

// Brings routines of differing signatures to the one address type that recorded_entry holds, so
// that they can be compared with ==. The result is only compared here, never called.
template <class Routine>
routine_address address(Routine f) {
    return reinterpret_cast<routine_address>(f);
}

// One expected lookup call. The row's place in the array is checked too, since rows and recorded
// calls are paired by index.
struct expected_function {
    const char* name;
    int kind;
    routine_address routine;
};

}  // namespace

// Aliases are rows of their own that share a routine: arctg must carry the same address as atan,
// and tg the same as tan. A function added to the library needs its row at the same position here,
// or every later row fails as well.
TEST(Registration, FunctionsInTheirOrderWithKindAndRoutine) {
    const expected_function functions[] = {
        {"abs", kind_float1, address(builtin_abs)},
        {"erf", kind_float1, address(builtin_erf)},
        {"acos", kind_float1, address(builtin_acos)},
        {"asin", kind_float1, address(builtin_asin)},
        {"atan", kind_float1, address(builtin_atan)},
        {"arctg", kind_float1, address(builtin_atan)},
        {"atan2", kind_float2, address(builtin_atan2)},
        {"hypot", kind_float2, address(builtin_hypot)},
        {"cos", kind_float1, address(builtin_cos)},
        {"cosh", kind_float1, address(builtin_cosh)},
        {"ch", kind_float1, address(builtin_cosh)},
        {"exp", kind_float1, address(builtin_exp)},
        {"log", kind_float1, address(builtin_log)},
        {"log10", kind_float1, address(builtin_log10)},
        {"np", kind_float1, address(builtin_np)},
        {"db", kind_float1, address(builtin_db)},
        {"anp", kind_float1, address(builtin_anp)},
        {"adb", kind_float1, address(builtin_adb)},
        {"sin", kind_float1, address(builtin_sin)},
        {"sinh", kind_float1, address(builtin_sinh)},
        {"sh", kind_float1, address(builtin_sinh)},
        {"tan", kind_float1, address(builtin_tan)},
        {"tanh", kind_float1, address(builtin_tanh)},
        {"th", kind_float1, address(builtin_tanh)},
        {"sqrt", kind_float1, address(builtin_sqrt)},
        {"ctanh", kind_float1, address(builtin_ctanh)},
        {"cth", kind_float1, address(builtin_ctanh)},
        {"arsh", kind_float1, address(builtin_arsh)},
        {"arch", kind_float1, address(builtin_arch)},
        {"arth", kind_float1, address(builtin_arth)},
        {"arcth", kind_float1, address(builtin_arcth)},
        {"float", kind_float1, address(builtin_float)},
        {"int", kind_int1, address(builtin_int)},
        {"gcd", kind_int2, address(builtin_gcd)},
        {"invmod", kind_int2, address(builtin_invmod)},
        {"prime", kind_int1, address(builtin_prime)},
        {"fprn", kind_format, address(PrintfBuiltin)},
        {"prn", kind_format, address(PrintfBuiltin)},
        {"printf", kind_format, address(PrintfBuiltin)},
        {"datatime", kind_text, address(builtin_datatime)},
        {"ln", kind_float1, address(builtin_log)},
        {"lg", kind_float1, address(builtin_log10)},
        {"exp10", kind_float1, address(builtin_exp10)},
        {"arcsin", kind_float1, address(builtin_asin)},
        {"arccos", kind_float1, address(builtin_acos)},
        {"sing", kind_float1, address(builtin_sing)},
        {"cosg", kind_float1, address(builtin_cosg)},
        {"tg", kind_float1, address(builtin_tan)},
        {"root2", kind_float1, address(builtin_sqrt)},
        {"pow", kind_float2, address(builtin_pow)},
        {"tgg", kind_float1, address(builtin_tgg)},
        {"ctg", kind_float1, address(builtin_ctg)},
        {"ctgg", kind_float1, address(builtin_ctgg)},
        {"frac", kind_float1, address(builtin_frac)},
        {"round", kind_float1, address(builtin_round)},
        {"not", kind_int1, address(builtin_not)},
        {"now", kind_int1, address(builtin_now)},
        {"min", kind_float2, address(builtin_min)},
        {"max", kind_float2, address(builtin_max)},
        {"log2", kind_float1, address(builtin_log2)},
        {"fact", kind_float1, address(factorial)},
        {"logn", kind_float2, address(builtin_logn)},
        {"root3", kind_float1, address(builtin_root3)},
        {"cbrt", kind_float1, address(builtin_root3)},
        {"rootn", kind_float2, address(builtin_rootn)},
        {"swg", kind_float1, address(builtin_swg)},
        {"sswg", kind_float1, address(builtin_sswg)},
        {"aswg", kind_float1, address(builtin_aswg)},
        {"awg", kind_float1, address(awg_diameter)},
        {"sawg", kind_float1, address(builtin_sawg)},
        {"aawg", kind_float1, address(builtin_aawg)},
        {"cs", kind_float1, address(builtin_cs)},
        {"acs", kind_float1, address(builtin_acs)},
        {"rnd", kind_float1, address(builtin_rnd)},
        {"vout", kind_float3, address(builtin_vout)},
        {"ee", kind_float2, address(builtin_ee)},
    };
    // Constructing the recorder clears the list and runs the library, so recorded is complete once
    // calc exists.
    calculator calc(0);
    // The 13 are the variables, whose contents the next test checks. A wrong size stops the test
    // here, because the loop indexes recorded by the rows of functions.
    ASSERT_EQ(recorded.size(), std::size(functions) + 13);
    for (size_t i = 0; i < std::size(functions); ++i) {
        EXPECT_EQ(recorded[i].name, functions[i].name) << i;
        EXPECT_EQ(recorded[i].kind, functions[i].kind) << functions[i].name;
        EXPECT_EQ(recorded[i].routine, functions[i].routine) << functions[i].name;
    }
}

TEST(Registration, VariablesAfterTheFunctionsInTableOrder) {
    const char* old_zone = std::getenv("TZ");
    // The text is copied because setenv may invalidate what getenv returned. From here on old_zone
    // serves only to tell whether TZ was set at all.
    const std::string saved = old_zone != nullptr ? old_zone : "";
    // A fixed zone makes the last three variables the same on every machine. It must be in place
    // before calc is constructed, since the library runs in the constructor.
    setenv("TZ", "EST5EDT", 1);
    calculator calc(0);
    // The zone is put back before the first assertion, so a failing ASSERT, which returns at once,
    // cannot leave it changed for later tests. A TZ that was unset is removed again and not left
    // behind as an empty value.
    if (old_zone != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Makes the C library take up the restored TZ, as it keeps the zone it read last.
    tzset();
    // Only the column that the type selects is compared; the other holds a filler 0. The reals are
    // double literals, so pi and e must be registered with double precision: an 80-bit pi would
    // differ. The unsigned 64-bit maximum, 2^64 - 1, reads as -1 in an int64_t. EST5EDT lies five
    // hours west, hence timezone -5; with daylight 1 added, tz is -4, and the test expects this at
    // any time of year.
    const struct {
        const char* name;
        uint8_t type;
        long double real;
        int64_t integer;
    } variables[] = {
        {"pi", type_real, 3.141592653589793, 0},
        {"e", type_real, 2.718281828459045, 0},
        {"max32", type_integer, 0, 2147483647},
        {"maxint", type_integer, 0, 2147483647},
        {"maxu32", type_integer, 0, 4294967295},
        {"maxuint", type_integer, 0, 4294967295},
        {"max64", type_integer, 0, INT64_MAX},
        {"maxlong", type_integer, 0, INT64_MAX},
        {"maxu64", type_integer, 0, -1},
        {"maxulong", type_integer, 0, -1},
        {"timezone", type_integer, 0, -5},
        {"daylight", type_integer, 0, 1},
        {"tz", type_integer, 0, -4},
    };
    // Without this check a short list would make the unsigned subtraction below wrap to a huge
    // index.
    ASSERT_GE(recorded.size(), std::size(variables));
    const size_t first = recorded.size() - std::size(variables);
    // No variable may stand among the functions, so the variables are exactly the tail of the
    // list.
    for (size_t i = 0; i < first; ++i) EXPECT_NE(recorded[i].kind, kind_variable) << i;
    for (size_t i = 0; i < std::size(variables); ++i) {
        const recorded_entry& r = recorded[first + i];
        EXPECT_EQ(r.kind, kind_variable);
        EXPECT_EQ(r.name, variables[i].name);
        // The recorder's define_integer leaves the type as initialised, so the integer rows rely
        // on type_integer being the initial type of a value.
        EXPECT_EQ(r.value.type, variables[i].type) << r.name;
        if (variables[i].type == type_real) {
            EXPECT_EQ(r.value.real, variables[i].real) << r.name;
        } else {
            EXPECT_EQ(r.value.integer, variables[i].integer) << r.name;
        }
    }
}

// Every construction reseeds the process-wide generator from the clock.
TEST(Registration, ConstructionReseedsTheGenerator) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Puts the generator into a known state that does not come from the clock. If construction
        // did not reseed, drawn would be the second draw of seed 1 and not the first draw of the
        // clock's seed.
        seed_random15(1);
        next_random15();
        const std::time_t before = std::time(nullptr);
        calculator calc(0);
        const int drawn = next_random15();
        // The comparison needs the exact second the constructor seeded with. It is known only when
        // the clock reads the same before and after; otherwise the seed could be either second.
        if (std::time(nullptr) != before) continue;  // a second passed: try again
        seed_random15(static_cast<uint64_t>(before));
        EXPECT_EQ(next_random15(), drawn);
        return;
    }
    FAIL() << "the clock moved during every attempt";
}

// The catalog and the registration name the same things: a registered name
// without an entry, or an entry without a registered name, is a fault.
TEST(Registration, EveryRegisteredNameHasOneCatalogEntryAndNoOtherEntryExists) {
    calculator calc(0);
    // Sets make the comparison independent of order: the catalog may list its entries in another
    // order than the library registers them.
    std::set<std::string> registered;
    for (const recorded_entry& r : recorded) registered.insert(r.name);
    std::set<std::string> described;
    for (const builtin_info& b : builtin_catalog()) {
        // The insertion reports false for a name already present, which catches a second entry for
        // the same name.
        EXPECT_TRUE(described.insert(std::string(b.name)).second) << "twice: " << b.name;
        EXPECT_TRUE(registered.contains(std::string(b.name))) << "not registered: " << b.name;
    }
    // The loop above finds entries without a registration; this one finds registrations without an
    // entry.
    for (const std::string& name : registered)
        EXPECT_TRUE(described.contains(name)) << "no catalog entry: " << name;
}

TEST(Registration, CatalogKindsFollowTheRegistration) {
    calculator calc(0);
    for (const recorded_entry& r : recorded) {
        const builtin_info* b = find_builtin(r.name, false);
        // Stops before the dereference below, since find_builtin returns null for an unknown name.
        ASSERT_NE(b, nullptr) << r.name;
        // Compares two yes-or-no answers: both sides must call the name a variable, or neither.
        // The number and type of a function's arguments are not compared.
        EXPECT_EQ(b->kind == builtin_kind::variable, r.kind == kind_variable) << r.name;
    }
}

// What the help page, the man pages and the completion lists show: a signature
// that names the function and closes its parentheses, one line of description,
// and an anchor that is unique on the page.
TEST(Registration, CatalogEntriesAreShowable) {
    std::set<std::string> anchors;
    for (const builtin_info& b : builtin_catalog()) {
        const std::string name(b.name);
        if (b.kind == builtin_kind::function) {
            // The parenthesis belongs to the prefix, so that the whole name must match: a
            // signature atan2(y, x) would not pass for atan.
            EXPECT_TRUE(b.signature.starts_with(name + "(")) << b.signature;
            EXPECT_TRUE(b.signature.ends_with(")")) << b.signature;
            EXPECT_EQ(b.anchor, "fn-" + name);
        } else {
            // A variable takes no arguments, so its signature is the bare name.
            EXPECT_EQ(b.signature, b.name);
            EXPECT_EQ(b.anchor, "var-" + name);
        }
        EXPECT_FALSE(b.description.empty()) << name;
        // Searches for any one of the three characters, so a single tab or line break is enough to
        // fail.
        EXPECT_EQ(b.description.find_first_of("\n\r\t"), std::string_view::npos) << name;
        EXPECT_TRUE(anchors.insert(b.anchor).second) << b.anchor;
    }
    ASSERT_NE(find_builtin("atan2", false), nullptr);
    EXPECT_EQ(find_builtin("atan2", false)->signature, "atan2(y, x)");
    EXPECT_EQ(find_builtin("printf", false)->signature, "printf(format, ...)");
}

// The second argument of find_builtin turns on matching without regard to case. The entry found
// carries the catalog's own spelling, not the caller's: Pi finds pi.
TEST(Registration, CatalogLookupFollowsTheCaseSetting) {
    EXPECT_EQ(find_builtin("ATAN2", false), nullptr);
    ASSERT_NE(find_builtin("ATAN2", true), nullptr);
    EXPECT_EQ(find_builtin("ATAN2", true)->name, "atan2");
    EXPECT_EQ(find_builtin("Pi", true)->name, "pi");
    EXPECT_EQ(find_builtin("ata", true), nullptr);  // a prefix is not the name
    EXPECT_EQ(find_builtin("atan22", true), nullptr);
    EXPECT_EQ(find_builtin("", true), nullptr);
}
