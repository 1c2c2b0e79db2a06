// The display options of tovak's main window: the model that the menu checks,
// the calculator's options and the stored "Options" value are views of.
//
// `Options` is the window's display options word: one bit per representation line
// (the same bit as the engine's evaluation hint for that line, so the display tests
// one mask against both words), plus the operator style, All, Auto, Esc minimized
// and the menu-bar bit. Every check item of the menu shows its bit; only the
// Casesensitive check lives beside the word (it is never stored).
#pragma once

#include <array>
#include <cstdint>

#include "engine/calculator.h"

namespace tovak {

// Bits of `Options`.
enum : uint32_t {
    kPasStyle = option_pas_style,
    kForcedFloat = option_forced_float,
    kShowDegrees = hint_degrees,
    kShowScientific = hint_suffix,
    kShowString = hint_text,
    kShowHex = hint_hex,
    kShowOctal = hint_octal,
    kShowBinary = hint_binary,
    kShowDateTime = hint_time,
    kShowChar = hint_char,
    kShowWideChar = hint_wide_char,
    kShowComputing = hint_binary_size,
    kShowNormalized = 0x20000,
    kShowInteger = 0x40000,
    kShowUnsigned = 0x80000,
    kAllChecked = 0x100000,
    kEscMinimizes = 0x200000,
    kMenuBarShown = 0x400000,
    kShowUnixTime = 0x800000,
    kShowFraction = 0x1000000,
    kShowInch = option_inch,  // also the calculator's inch reading
    kAutoMode = 0x4000000,
};

// The first-start `Options` (0x35F7F70): every format but Unix time, All, Forced
// float and the menu bar; C-style, Auto and Esc minimized off.
constexpr uint32_t kDefaultOptions = kShowScientific | kShowNormalized | kShowFraction |
                                     kShowComputing | kShowInteger | kShowUnsigned | kShowHex |
                                     kShowOctal | kShowBinary | kShowChar | kShowWideChar |
                                     kShowDateTime | kShowDegrees | kShowString | kShowInch |
                                     kAllChecked | kForcedFloat | kMenuBarShown;
constexpr int32_t kDefaultBinWide = 64;
constexpr int32_t kDefaultOpacityLevel = 255;

// The widths that the hexadecimal, octal and binary lines can show.
constexpr int32_t kMinBinWide = 1;
constexpr int32_t kMaxBinWide = 64;
// A stored or typed width brought into 1..64.
int32_t ClampBinWide(int32_t width);

// Bounds of the window's alpha value: below 20 the window would all but vanish,
// above 255 the alpha byte would wrap.
constexpr int32_t kMinOpacityLevel = 20;
constexpr int32_t kMaxOpacityLevel = 255;
// A stored "Opacity" value brought into 20..255.
int32_t ClampOpacityLevel(int32_t level);

// The menu items that carry a check, in menu order.
enum class MenuItem {
    Cstyle,
    Casesensitive,
    Forcedfloat,
    Scientific,
    Normalized,
    Fraction,
    Computing,
    Integer,
    Unsigned,
    Hex,
    Octal,
    Binary,
    Char,
    WChar,
    Datetime,
    Unixtime,
    Degrees,
    String,
    Inch,
    All,
    Auto,
    Escmin,
};
constexpr int kMenuItemCount = static_cast<int>(MenuItem::Escmin) + 1;

// A menu item with its component name, caption and `Options` bit (0: none).
struct MenuItemInfo {
    MenuItem item;
    const char* name;
    const char* caption;
    uint32_t bit;
};
// Every item of MenuItem, in menu order; the 16 format items stand together, from
// Scientific to Inch (the order of the Format submenu).
const std::array<MenuItemInfo, kMenuItemCount>& MenuItems();
const MenuItemInfo& InfoOf(MenuItem item);
bool IsFormatItem(MenuItem item);

// What the window keeps beside its components.
struct DisplayState {
    uint32_t Options = kDefaultOptions;
    int32_t BinWide = kDefaultBinWide;
    int32_t OpacityLevel = kDefaultOpacityLevel;
    bool caseSensitive = false;  // the Casesensitive check: not part of `Options`

    // The check of a menu item: its bit of `Options` (Casesensitive: the flag
    // above; Cstyle always carries a check, its caption names the style).
    bool Checked(MenuItem item) const;
    // The Cstyle item's caption: the operator style in force.
    const char* CstyleCaption() const { return Options & kPasStyle ? "&Pas-style" : "&C-style"; }
    // MnCalc.Visible and MnCalc.Enabled.
    bool MenuBarVisible() const { return Options & kMenuBarShown; }
};

// Hands the options to the calculator and clears the evaluation hints left in its
// options word. With atStart the operator style comes from `Options`; otherwise the
// calculator's style (perhaps switched by the expression) is kept and written back
// into `Options`. Case-insensitivity follows the unchecked Casesensitive item,
// forced float the Forcedfloat bit; the inch bit of `Options` is copied in but
// never cleared here. The calculator keeps only style, case, forced float and
// inch, with suffix letters always on.
void ApplyOptions(DisplayState& state, uint32_t& calculatorOptions, bool atStart);

// The option part of a click on a check item, for Forcedfloat, Casesensitive,
// Escmin, Auto, All and the 16 format items: toggles the item's check. A format
// item also clears All; All sets every format item to its new check; Inch also
// switches the calculator's inch reading (both ways). The caller follows as the
// handler table of the window says: Forcedfloat and Casesensitive need
// ApplyOptions, Escmin and Casesensitive no refresh, all others a refresh.
// Cstyle is not a check item here (its click toggles the calculator's style).
void ClickCheckItem(DisplayState& state, MenuItem item, uint32_t& calculatorOptions);

}  // namespace tovak
