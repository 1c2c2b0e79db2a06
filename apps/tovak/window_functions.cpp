/*
 * Connects the calculator to the window through one table, which feeds both the registration and
 * the catalog, so the two cannot disagree on names or order. During an evaluation the calculator
 * calls a Forward instance, which passes the argument to the host. The Apply functions then hold
 * the arithmetic and change only the DisplayState they are given.
 */
#include "apps/tovak/window_functions.h"

#include <cmath>
#include <vector>

#include "engine/calculator.h"

namespace tovak {
namespace {

// One plain function per host method. The void pointer must come from a WindowFunctionHost*, as in
// RegisterWindowFunctions; a pointer to a derived class passed directly could be cast back
// wrongly.
template <void (WindowFunctionHost::*call)(long double)>
long double Forward(void* host, long double x) {
    (static_cast<WindowFunctionHost*>(host)->*call)(x);
    return 0;
}

struct WindowFunction {
    const char* name;
    routine_float1_bound routine;
    const char* signature;
    const char* description;
};

// Registered in this order, each with what people are told about it.
const WindowFunction kWindowFunctions[] = {
    {"help", &Forward<&WindowFunctionHost::Help>, "help(x)",
     "opens the help; x is ignored; yields 0"},
    {"menu", &Forward<&WindowFunctionHost::Menu>, "menu(x)",
     "shows the menu bar when x is not 0, hides it when x is 0; yields 0"},
    {"vars", &Forward<&WindowFunctionHost::Vars>, "vars(x)",
     "shows the variables with their values; x is ignored; yields 0"},
    {"opacity", &Forward<&WindowFunctionHost::Opacity>, "opacity(percent)",
     "sets the window's opacity in percent, at least about 7.8; yields 0"},
    {"binwide", &Forward<&WindowFunctionHost::Binwide>, "binwide(bits)",
     "sets the width of the hexadecimal, octal and binary lines, 1 to 64 bits; yields 0"},
};

}  // namespace

void RegisterWindowFunctions(calculator& calc, WindowFunctionHost& host) {
    for (const WindowFunction& f : kWindowFunctions) calc.define_function(f.name, f.routine, &host);
}

std::span<const builtin_info> WindowFunctionCatalog() {
    // Built on the first call and kept for the program's life, so the returned span stays valid.
    static const std::vector<builtin_info> catalog = [] {
        std::vector<builtin_info> entries;
        for (const WindowFunction& f : kWindowFunctions)
            entries.push_back({f.name, f.signature, f.description, builtin_kind::function,
                               builtin_help_anchor(builtin_kind::function, f.name)});
        return entries;
    }();
    return catalog;
}

int32_t OpacityLevelFor(long double percent) {
    if (std::isnan(percent)) percent = 0;
    long double a = percent * 255 * 0.01L;
    // The limits come before the conversion, so infinite or huge values never reach the integer
    // cast. 50 gives 127.5 and so 127; 5 gives 12.75 and so 20.
    if (a < kMinOpacityLevel) a = kMinOpacityLevel;
    if (a > kMaxOpacityLevel) a = kMaxOpacityLevel;
    return static_cast<int32_t>(a);
}

int32_t BinWideFor(long double x) {
    // NaN fails the test too.
    if (!(x >= kMinBinWide)) return kMinBinWide;
    if (x > kMaxBinWide) return kMaxBinWide;
    // Here x lies within the limits, so the cast cannot overflow: 8.9 gives 8.
    return static_cast<int32_t>(x);
}

void ApplyMenuFunction(DisplayState& state, long double x) {
    const bool show = x != 0 && !std::isnan(x);
    // Only the menu bar's bit changes; the other options keep their values.
    state.Options = show ? state.Options | kMenuBarShown : state.Options & ~kMenuBarShown;
}

void ApplyOpacityFunction(DisplayState& state, long double x) {
    state.OpacityLevel = OpacityLevelFor(x);
}

void ApplyBinwideFunction(DisplayState& state, long double x) {
    state.BinWide = BinWideFor(x);
}

}  // namespace tovak
