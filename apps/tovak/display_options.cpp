/*
 * Keeps the display options word, the menu checks and the calculator's option word in step. One
 * table ties menu items to their bits; Checked, ClickCheckItem and the format mask all read it. A
 * click changes DisplayState, and ApplyOptions carries style, case and forced float over to the
 * calculator, while a click on Inch writes the calculator's word at once.
 */
#include "apps/tovak/display_options.h"

#include <algorithm>

namespace tovak {
namespace {

// What survives ApplyOptions in the calculator's word: style, case, forced float, inch.
constexpr uint32_t kCalcKept =
    option_pas_style | option_ignore_case | option_forced_float | option_inch;

constexpr std::array<MenuItemInfo, kMenuItemCount> kMenuItems = {{
    {MenuItem::Cstyle, "Cstyle", "&C-style", kPasStyle},
    {MenuItem::Casesensitive, "Casesensitive", "C&ase sensitive", 0},
    {MenuItem::Forcedfloat, "Forcedfloat", "Forced &float", kForcedFloat},
    {MenuItem::Scientific, "Scientific", "&Scientific", kShowScientific},
    {MenuItem::Normalized, "Normalized", "&Normalized", kShowNormalized},
    {MenuItem::Fraction, "Fraction", "Fraction", kShowFraction},
    {MenuItem::Computing, "Computing", "&Computing", kShowComputing},
    {MenuItem::Integer, "Integer", "&Integer", kShowInteger},
    {MenuItem::Unsigned, "Unsigned", "&Unsigned", kShowUnsigned},
    {MenuItem::Hex, "Hex", "&Hex", kShowHex},
    {MenuItem::Octal, "Octal", "&Octal", kShowOctal},
    {MenuItem::Binary, "Binary", "&Binary", kShowBinary},
    {MenuItem::Char, "Char", "Cha&r", kShowChar},
    {MenuItem::WChar, "WChar", "&Wide char", kShowWideChar},
    {MenuItem::Datetime, "Datetime", "Date &time", kShowDateTime},
    {MenuItem::Unixtime, "Unixtime", "&Unix time", kShowUnixTime},
    {MenuItem::Degrees, "Degrees", "&Degrees", kShowDegrees},
    {MenuItem::String, "String", "Strin&g", kShowString},
    {MenuItem::Inch, "Inch", "Inch", kShowInch},
    {MenuItem::All, "All", "&All", kAllChecked},
    {MenuItem::Auto, "Auto", "Auto", kAutoMode},
    {MenuItem::Escmin, "Escmin", "Esc &minimized", kEscMinimizes},
}};

// InfoOf indexes the table by the enum's value without a search, so an entry out of order would
// give another item's bit; this stops the build instead.
static_assert(
    [] {
        for (int i = 0; i < kMenuItemCount; ++i)
            if (static_cast<int>(kMenuItems[i].item) != i) return false;
        return true;
    }(),
    "the table is indexed by MenuItem");

// Relies on the format items standing together in the enum: whatever lies between Scientific and
// Inch joins this mask and is switched by All.
constexpr uint32_t kEveryFormat = [] {
    uint32_t bits = 0;
    for (const MenuItemInfo& info : kMenuItems)
        if (info.item >= MenuItem::Scientific && info.item <= MenuItem::Inch) bits |= info.bit;
    return bits;
}();
static_assert((kDefaultOptions & kEveryFormat) == (kEveryFormat & ~kShowUnixTime),
              "the first start shows every format but Unix time");

// bit may be a mask of several bits, as when All passes kEveryFormat.
void SetBit(uint32_t& word, uint32_t bit, bool on) {
    word = on ? word | bit : word & ~bit;
}

}  // namespace

int32_t ClampBinWide(int32_t width) {
    return std::clamp(width, kMinBinWide, kMaxBinWide);
}

int32_t ClampOpacityLevel(int32_t level) {
    return std::clamp(level, kMinOpacityLevel, kMaxOpacityLevel);
}

const std::array<MenuItemInfo, kMenuItemCount>& MenuItems() {
    return kMenuItems;
}

const MenuItemInfo& InfoOf(MenuItem item) {
    return kMenuItems[static_cast<int>(item)];
}

bool IsFormatItem(MenuItem item) {
    return item >= MenuItem::Scientific && item <= MenuItem::Inch;
}

bool DisplayState::Checked(MenuItem item) const {
    // Both named cases must bypass the table: Casesensitive has bit 0 there and would always read
    // unchecked, and Cstyle's bit tells the style, not a check.
    switch (item) {
        case MenuItem::Cstyle: return true;
        case MenuItem::Casesensitive: return caseSensitive;
        default: return Options & InfoOf(item).bit;
    }
}

void ApplyOptions(DisplayState& state, uint32_t& calculatorOptions, bool atStart) {
    uint32_t a = calculatorOptions | (state.Options & (option_inch | option_suffixes));
    if (atStart) SetBit(a, option_pas_style, state.Options & kPasStyle);
    // At start this changes nothing, as the style was just taken from Options; later it brings in
    // a style switched in the calculator.
    SetBit(state.Options, kPasStyle, a & option_pas_style);
    SetBit(a, option_ignore_case, !state.caseSensitive);
    SetBit(a, option_forced_float, state.Options & kForcedFloat);
    // Suffixes are not in kCalcKept, so they must be added after the mask.
    calculatorOptions = (a & kCalcKept) | option_suffixes;
}

void ClickCheckItem(DisplayState& state, MenuItem item, uint32_t& calculatorOptions) {
    if (item == MenuItem::Cstyle) return;
    const bool on = !state.Checked(item);
    if (item == MenuItem::Casesensitive) {
        state.caseSensitive = on;
        return;
    }
    SetBit(state.Options, InfoOf(item).bit, on);
    if (IsFormatItem(item)) {
        state.Options &= ~kAllChecked;
        // ApplyOptions can only add the inch bit, so switching Inch off has to clear it here.
        if (item == MenuItem::Inch) SetBit(calculatorOptions, option_inch, on);
    }
    if (item == MenuItem::All) SetBit(state.Options, kEveryFormat, on);
}

}  // namespace tovak
