#include "apps/tovak/window_functions.h"

#include <algorithm>
#include <cmath>

#include "engine/calculator.h"

namespace tovak {
namespace {

template <void (WindowFunctionHost::*call)(long double)>
long double Forward(void* host, long double x) {
    (static_cast<WindowFunctionHost*>(host)->*call)(x);
    return 0;
}

}  // namespace

void RegisterWindowFunctions(calculator& calc, WindowFunctionHost& host) {
    calc.define_function("help", &Forward<&WindowFunctionHost::Help>, &host);
    calc.define_function("menu", &Forward<&WindowFunctionHost::Menu>, &host);
    calc.define_function("vars", &Forward<&WindowFunctionHost::Vars>, &host);
    calc.define_function("opacity", &Forward<&WindowFunctionHost::Opacity>, &host);
    calc.define_function("binwide", &Forward<&WindowFunctionHost::Binwide>, &host);
}

int32_t OpacityLevelFor(long double percent) {
    if (std::isnan(percent)) percent = 0;
    long double a = percent * 255 * 0.01L;
    if (a < kMinOpacityLevel) a = kMinOpacityLevel;
    if (a > kMaxOpacityLevel) a = kMaxOpacityLevel;
    return static_cast<int32_t>(a);
}

int32_t BinWideFor(long double x) {
    // NaN fails the test too.
    if (!(x >= kMinBinWide)) return kMinBinWide;
    if (x > kMaxBinWide) return kMaxBinWide;
    return static_cast<int32_t>(x);
}

void ApplyMenuFunction(DisplayState& state, long double x) {
    const bool show = x != 0 && !std::isnan(x);
    state.Options = show ? state.Options | kMenuBarShown : state.Options & ~kMenuBarShown;
}

void ApplyOpacityFunction(DisplayState& state, long double x) {
    state.OpacityLevel = OpacityLevelFor(x);
}

void ApplyBinwideFunction(DisplayState& state, long double x) {
    state.BinWide = BinWideFor(x);
}

}  // namespace tovak
