#include "apps/tovak/display_options.h"

#include "engine/calculator.h"

namespace tovak {
namespace {

// Calculator options that the window writes.
constexpr uint32_t kCalcPasStyle = option_pas_style;
constexpr uint32_t kCalcSuffixes = option_suffixes;
constexpr uint32_t kCalcIgnoreCase = option_ignore_case;
constexpr uint32_t kCalcForcedFloat = option_forced_float;
constexpr uint32_t kCalcInch = option_inch;
// What survives ApplyOptions in the calculator's word: style, case, forced float, inch.
constexpr uint32_t kCalcKept = kCalcPasStyle | kCalcIgnoreCase | kCalcForcedFloat | kCalcInch;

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

static_assert(
    [] {
        for (int i = 0; i < kMenuItemCount; ++i)
            if (static_cast<int>(kMenuItems[i].item) != i) return false;
        return true;
    }(),
    "the table is indexed by MenuItem");

void SetBit(uint32_t& word, uint32_t bit, bool on) {
    word = on ? word | bit : word & ~bit;
}

}  // namespace

const std::array<MenuItemInfo, kMenuItemCount>& MenuItems() {
    return kMenuItems;
}

const MenuItemInfo& InfoOf(MenuItem item) {
    return kMenuItems[static_cast<int>(item)];
}

bool IsFormatItem(MenuItem item) {
    return item >= MenuItem::Scientific && item <= MenuItem::Inch;
}

void ApplyOptions(DisplayState& state, uint32_t& calculatorOptions, bool atStart) {
    uint32_t a = calculatorOptions | (state.Options & (kCalcInch | kCalcSuffixes));
    if (atStart)
        SetBit(a, kCalcPasStyle, state.Options & kPasStyle);
    else
        state.cstyleCaption = (a & kCalcPasStyle) ? "&Pas-style" : "&C-style";
    SetBit(state.Options, kPasStyle, a & kCalcPasStyle);
    SetBit(a, kCalcIgnoreCase, !state.Checked(MenuItem::Casesensitive));
    SetBit(a, kCalcForcedFloat, state.Checked(MenuItem::Forcedfloat));
    state.SetChecked(MenuItem::Cstyle, true);
    calculatorOptions = (a & kCalcKept) | kCalcSuffixes;
}

void SyncMenuChecks(DisplayState& state) {
    for (const MenuItemInfo& info : kMenuItems)
        if (info.bit != 0 && info.item != MenuItem::Cstyle)
            state.SetChecked(info.item, state.Options & info.bit);
    state.menuBarVisible = state.Options & kMenuBarShown;
}

void ClickCheckItem(DisplayState& state, MenuItem item, uint32_t& calculatorOptions) {
    if (item == MenuItem::Cstyle) return;
    const bool on = !state.Checked(item);
    state.SetChecked(item, on);
    SetBit(state.Options, InfoOf(item).bit, on);  // Casesensitive has no bit: no change
    if (IsFormatItem(item)) {
        state.SetChecked(MenuItem::All, false);
        state.Options &= ~kAllChecked;
        if (item == MenuItem::Inch) SetBit(calculatorOptions, kCalcInch, on);
    }
    if (item == MenuItem::All) {
        for (const MenuItemInfo& info : kMenuItems)
            if (IsFormatItem(info.item)) state.SetChecked(info.item, on);
        for (const MenuItemInfo& info : kMenuItems)
            if (IsFormatItem(info.item) || info.item == MenuItem::Escmin ||
                info.item == MenuItem::Forcedfloat)
                SetBit(state.Options, info.bit, state.Checked(info.item));
    }
}

}  // namespace tovak
