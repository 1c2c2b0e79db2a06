// The display options of tovak's main window and the menu checks that mirror them.
//
// `Options` is the window's display options word: one bit per representation line
// (the same bit as the engine's evaluation hint for that line), plus the operator
// style, All, Auto, Esc minimized and the menu-bar bit. The window keeps the check
// states here as plain data and copies them onto its menu items after every call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tovak {

// Bits of `Options`.
enum : uint32_t {
    kPasStyle = 0x1,
    kForcedFloat = 0x10,
    kShowDegrees = 0x20,
    kShowScientific = 0x40,
    kShowString = 0x100,
    kShowHex = 0x200,
    kShowOctal = 0x400,
    kShowBinary = 0x800,
    kShowDateTime = 0x1000,
    kShowChar = 0x2000,
    kShowWideChar = 0x4000,
    kShowComputing = 0x10000,
    kShowNormalized = 0x20000,
    kShowInteger = 0x40000,
    kShowUnsigned = 0x80000,
    kAllChecked = 0x100000,
    kEscMinimizes = 0x200000,
    kMenuBarShown = 0x400000,
    kShowUnixTime = 0x800000,
    kShowFraction = 0x1000000,
    kShowInch = 0x2000000,  // also the calculator's inch reading
    kAutoMode = 0x4000000,
};

// The first-start `Options`: every format but Unix time, All, Forced float and the
// menu bar; C-style, Auto and Esc minimized off.
constexpr uint32_t kDefaultOptions = 0x35F7F70;
constexpr int32_t kDefaultBinWide = 64;
constexpr int32_t kDefaultOpacityLevel = 255;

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

// What the window keeps beside its components, and the menu state it shows.
struct DisplayState {
    uint32_t Options = kDefaultOptions;
    int32_t BinWide = kDefaultBinWide;
    int32_t OpacityLevel = kDefaultOpacityLevel;
    std::array<bool, kMenuItemCount> checked{};  // indexed by MenuItem
    std::string cstyleCaption = "&C-style";
    bool menuBarVisible = true;  // MnCalc.Visible and MnCalc.Enabled

    bool Checked(MenuItem item) const { return checked[static_cast<int>(item)]; }
    void SetChecked(MenuItem item, bool on) { checked[static_cast<int>(item)] = on; }
};

// Hands the options to the calculator and clears the evaluation hints left in its
// options word. With atStart the operator style comes from `Options`; otherwise the
// calculator's style (perhaps switched by the expression) is kept, written back into
// `Options` and named by the Cstyle caption. Case-insensitivity follows the
// unchecked Casesensitive item, forced float the Forcedfloat item; the inch bit of
// `Options` is copied in but never cleared here. The calculator keeps only style,
// case, forced float and inch, with suffix letters always on.
void ApplyOptions(DisplayState& state, uint32_t& calculatorOptions, bool atStart);

// Sets every item's check from its bit of `Options`, and the menu bar from bit
// 0x400000. Casesensitive and Cstyle are left alone.
void SyncMenuChecks(DisplayState& state);

// The option part of a click on a check item, for Forcedfloat, Casesensitive,
// Escmin, Auto, All and the 16 format items: toggles the check and sets the item's
// bit from it. A format item also clears All; All sets every format item to its new
// check and then the bits of Escmin, Forcedfloat and the format items from their
// checks; Inch also switches the calculator's inch reading (both ways). The caller
// follows as the handler table of the window says: Forcedfloat and Casesensitive
// need ApplyOptions, Escmin and Casesensitive no refresh, all others a refresh.
// Cstyle is not a check item here (its click toggles the calculator's style).
void ClickCheckItem(DisplayState& state, MenuItem item, uint32_t& calculatorOptions);

}  // namespace tovak
