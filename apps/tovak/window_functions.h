// The functions tovak adds to its calculator so that an expression can act on the
// window: help, menu, vars, opacity and binwide. Each takes one number and yields 0.
//
// The pure parts (the new opacity level, width and menu bit) are plain functions on
// the DisplayState; the window or the command line supplies the side effects
// through a WindowFunctionHost.
#pragma once

#include <cstdint>
#include <span>

#include "apps/tovak/display_options.h"
#include "engine/builtin_catalog.h"

class calculator;

namespace tovak {

// Receives the calls of the five functions during an evaluation.
class WindowFunctionHost {
  public:
    virtual ~WindowFunctionHost() = default;
    virtual void Help(long double x) = 0;
    virtual void Menu(long double x) = 0;
    virtual void Vars(long double x) = 0;
    virtual void Opacity(long double x) = 0;
    virtual void Binwide(long double x) = 0;
};

// Registers help, menu, vars, opacity and binwide, in this order, as one-float
// functions bound to `host` (which must outlive the calculator's use of them).
// A name that exists already keeps its old meaning. Every call returns 0.
void RegisterWindowFunctions(calculator& calc, WindowFunctionHost& host);

// The five functions in registration order with their signatures, descriptions
// and help anchors, as the engine's catalog describes the built-ins.
std::span<const builtin_info> WindowFunctionCatalog();

// opacity(x): x is a percentage; the level is x * 255 * 0.01 in extended precision,
// truncated, within 20..255. NaN counts as 0 (level 20).
int32_t OpacityLevelFor(long double percent);

// binwide(x): x truncated toward zero and held within 1..64, as a stored width
// is (a width below 1 would leave the hexadecimal, octal and binary lines empty
// and the menu showing it as a huge unsigned number); NaN gives 1.
int32_t BinWideFor(long double x);

// menu(x): x other than 0 and NaN shows the menu bar (bit 0x400000 of `Options`
// set), 0 or NaN hides it.
void ApplyMenuFunction(DisplayState& state, long double x);
// opacity(x) on the state: OpacityLevel := OpacityLevelFor(x).
void ApplyOpacityFunction(DisplayState& state, long double x);
// binwide(x) on the state: BinWide := BinWideFor(x).
void ApplyBinwideFunction(DisplayState& state, long double x);

}  // namespace tovak
