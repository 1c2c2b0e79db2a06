// ApplyOptions, the menu checks as views of the options, the option items' clicks
// and the captions.
#include <gtest/gtest.h>

#include <string>

#include "apps/tovak/captions.h"
#include "apps/tovak/display_options.h"

namespace {

// The stored first-start value, composed in the header from the named bits.
static_assert(tovak::kDefaultOptions == 0x35F7F70);

using tovak::DisplayState;
using tovak::MenuItem;

// Every format item with its bit of the display options word, as the menu shows them.
struct ItemBit {
    MenuItem item;
    uint32_t bit;
};
// The tests below loop over this table, so a new format needs a row here and its bit in
// kEveryFormat, which is the sum of these bits. The default word is that sum without Unixtime,
// plus All, the menu bar and Forced float.
const ItemBit kFormatItems[] = {
    {MenuItem::Scientific, 0x40},    {MenuItem::Normalized, 0x20000},
    {MenuItem::Fraction, 0x1000000}, {MenuItem::Computing, 0x10000},
    {MenuItem::Integer, 0x40000},    {MenuItem::Unsigned, 0x80000},
    {MenuItem::Hex, 0x200},          {MenuItem::Octal, 0x400},
    {MenuItem::Binary, 0x800},       {MenuItem::Char, 0x2000},
    {MenuItem::WChar, 0x4000},       {MenuItem::Datetime, 0x1000},
    {MenuItem::Unixtime, 0x800000},  {MenuItem::Degrees, 0x20},
    {MenuItem::String, 0x100},       {MenuItem::Inch, 0x2000000},
};
constexpr uint32_t kEveryFormat = 0x38F7F60;
// These bits lie outside kEveryFormat. All has a bit of its own and is not worked out from the
// formats, so it can be checked while a format is off.
constexpr uint32_t kAll = 0x100000, kEscmin = 0x200000, kMenuBar = 0x400000, kAuto = 0x4000000,
                   kForcedFloat = 0x10, kPasStyle = 0x1;

// ApplyOptions changes both words. The style bit 0x1 goes from the options to the calculator at
// start and the other way afterwards, so a style switched by an expression survives. The inch bit
// is only ever added to the calculator here.
TEST(ApplyOptions, HandsStyleCaseFloatAndInchToTheCalculatorAndClearsHints) {
    struct Case {
        const char* what;
        uint32_t calculator;
        uint32_t options;
        bool caseSensitive;
        bool forcedFloat;
        // Chooses the direction in which the style bit is copied.
        bool atStart;
        uint32_t expectedCalculator;
        uint32_t expectedOptions;
        const char* expectedCaption;
    };
    // In the first row the calculator's 7 loses 0x1, as the options ask for C-style, and gains
    // 0x10 for Forced float and 0x2000000 for inch, giving 0x2000016. The bit 0x4 stands for
    // ignoring case and is missing in the case-sensitive row; 0x2 is set in every result.
    const Case cases[] = {
        {"first start", 7, 0x35F7F70, false, true, true, 0x2000016, 0x35F7F70, "&C-style"},
        {"Pas-style restored at start", 0x2000016, 0x35F7F71, false, true, true, 0x2000017,
         0x35F7F71, "&Pas-style"},
        {"hints cleared, style switched by the expression kept", 0x2000016 | 0x1 | 0x1FFE0,
         0x35F7F70, false, true, false, 0x2000017, 0x35F7F71, "&Pas-style"},
        {"style switched back", 0x2000016, 0x35F7F71, false, true, false, 0x2000016, 0x35F7F70,
         "&C-style"},
        {"case sensitive, no forced float", 0x16, 0x40, true, false, false, 0x2, 0x40, "&C-style"},
        {"inch copied in", 0x6, 0x2000000, false, false, false, 0x2000006, 0x2000000, "&C-style"},
        {"inch never cleared here", 0x2000006, 0, false, false, false, 0x2000006, 0, "&C-style"},
        {"other bits dropped, suffixes on", 0xF0000008, 0, false, false, false, 0x6, 0, "&C-style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayState state;
        // The forcedFloat column wins over bit 0x10 in the options column, so the two cannot
        // disagree within a row.
        state.Options = c.forcedFloat ? c.options | kForcedFloat : c.options & ~kForcedFloat;
        state.caseSensitive = c.caseSensitive;
        uint32_t calculator = c.calculator;
        tovak::ApplyOptions(state, calculator, c.atStart);
        EXPECT_EQ(calculator, c.expectedCalculator);
        EXPECT_EQ(state.Options, c.expectedOptions);
        EXPECT_STREQ(state.CstyleCaption(), c.expectedCaption);
        // The style item is checked in both styles; only its caption tells them apart.
        EXPECT_TRUE(state.Checked(MenuItem::Cstyle));
        EXPECT_EQ(state.Checked(MenuItem::Casesensitive), c.caseSensitive);
    }
}

TEST(MenuChecks, ChecksFollowTheirBits) {
    DisplayState state;
    state.Options = 0x35F7F70;
    state.caseSensitive = true;
    // Unixtime is the one format the default word leaves off, and the item All is checked all the
    // same.
    for (const ItemBit& f : kFormatItems)
        EXPECT_EQ(state.Checked(f.item), f.item != MenuItem::Unixtime)
            << tovak::InfoOf(f.item).name;
    EXPECT_TRUE(state.Checked(MenuItem::All));
    EXPECT_TRUE(state.Checked(MenuItem::Forcedfloat));
    EXPECT_FALSE(state.Checked(MenuItem::Auto));
    EXPECT_FALSE(state.Checked(MenuItem::Escmin));
    EXPECT_TRUE(state.MenuBarVisible());
    EXPECT_TRUE(state.Checked(MenuItem::Casesensitive)) << "not part of the options word";

    // One bit at a time checks exactly its item.
    for (const ItemBit& f : kFormatItems) {
        // Assigning the whole word clears the other bits, so a check that followed a neighbour's
        // bit would show up here.
        state.Options = f.bit;
        for (const ItemBit& g : kFormatItems)
            EXPECT_EQ(state.Checked(g.item), g.item == f.item) << tovak::InfoOf(g.item).name;
        EXPECT_FALSE(state.MenuBarVisible());
    }
    state.Options = kEscmin | kAuto | kMenuBar;
    EXPECT_TRUE(state.Checked(MenuItem::Escmin));
    EXPECT_TRUE(state.Checked(MenuItem::Auto));
    EXPECT_FALSE(state.Checked(MenuItem::All));
    EXPECT_TRUE(state.MenuBarVisible());
    EXPECT_TRUE(state.Checked(MenuItem::Cstyle)) << "the style item always carries a check";
}

// Sets the options word and nothing else. ApplyOptions is not run, so each test supplies a
// calculator word of its own.
DisplayState Synced(uint32_t options) {
    DisplayState state;
    state.Options = options;
    return state;
}

// Starts with every format on, Unixtime added. The first click clears the format's bit and All;
// the second sets the format again but does not bring All back, even though every format is then
// on.
TEST(ClickCheckItem, FormatItemTogglesItsBitAndClearsAll) {
    for (const ItemBit& f : kFormatItems) {
        SCOPED_TRACE(tovak::InfoOf(f.item).name);
        DisplayState state = Synced(0x35F7F70 | 0x800000);
        uint32_t calculator = 0x6;
        tovak::ClickCheckItem(state, f.item, calculator);
        EXPECT_FALSE(state.Checked(f.item));
        EXPECT_FALSE(state.Checked(MenuItem::All));
        EXPECT_EQ(state.Options, (0x35F7F70 | 0x800000) & ~f.bit & ~kAll);
        tovak::ClickCheckItem(state, f.item, calculator);
        EXPECT_TRUE(state.Checked(f.item));
        EXPECT_EQ(state.Options, (0x35F7F70 | 0x800000) & ~kAll) << "All stays off";
        // Inch is the one format that also writes to the calculator. The word starts without
        // 0x2000000, so the first click changes nothing there and the second sets it.
        EXPECT_EQ(calculator, f.item == MenuItem::Inch ? 0x2000006u : 0x6u);
    }
}

TEST(ClickCheckItem, InchSwitchesTheCalculatorsInchReadingBothWays) {
    DisplayState state = Synced(0x2000000);
    uint32_t calculator = 0x2000006;
    tovak::ClickCheckItem(state, MenuItem::Inch, calculator);
    EXPECT_EQ(calculator, 0x6u);
    tovak::ClickCheckItem(state, MenuItem::Inch, calculator);
    EXPECT_EQ(calculator, 0x2000006u);
}

// All works on the format bits as a block and keeps Forced float, Escmin and Auto. The menu bar
// bit is not part of the block either: it starts clear and stays clear.
TEST(ClickCheckItem, AllSetsEveryFormatAndLeavesTheCalculatorAlone) {
    DisplayState state = Synced(kForcedFloat | kEscmin | kAuto);
    uint32_t calculator = 0x6;
    tovak::ClickCheckItem(state, MenuItem::All, calculator);
    EXPECT_EQ(state.Options, kEveryFormat | kAll | kForcedFloat | kEscmin | kAuto);
    for (const ItemBit& f : kFormatItems) EXPECT_TRUE(state.Checked(f.item));
    // The options now hold the inch bit while the calculator does not. A click on the Inch item
    // itself would have changed both.
    EXPECT_EQ(calculator, 0x6u) << "inch reading follows only through ApplyOptions";
    tovak::ClickCheckItem(state, MenuItem::All, calculator);
    // The second click clears every format bit along with All, leaving just the three bits the
    // test started with.
    EXPECT_EQ(state.Options, kForcedFloat | kEscmin | kAuto);
    for (const ItemBit& f : kFormatItems) EXPECT_FALSE(state.Checked(f.item));
}

TEST(ClickCheckItem, PlainTogglesTouchOnlyTheirOwnBit) {
    struct Case {
        MenuItem item;
        uint32_t bit;
    };
    // Casesensitive has 0 because its state lives outside the options word: the XOR below then
    // expects an unchanged word, and only Checked shows the click.
    const Case cases[] = {{MenuItem::Auto, kAuto},
                          {MenuItem::Escmin, kEscmin},
                          {MenuItem::Forcedfloat, kForcedFloat},
                          {MenuItem::Casesensitive, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tovak::InfoOf(c.item).name);
        DisplayState state = Synced(0x35F7F70);
        uint32_t calculator = 0x16;
        const bool before = state.Checked(c.item);
        tovak::ClickCheckItem(state, c.item, calculator);
        EXPECT_NE(state.Checked(c.item), before);
        EXPECT_EQ(state.Options, 0x35F7F70 ^ c.bit);
        EXPECT_TRUE(state.Checked(MenuItem::All));
        EXPECT_EQ(calculator, 0x16u) << "ApplyOptions hands the change over";
    }
    // A click on the style item leaves the options as they are. The style reaches them later, when
    // ApplyOptions copies it back from the calculator.
    DisplayState state = Synced(0x35F7F70);
    uint32_t calculator = 0x16;
    tovak::ClickCheckItem(state, MenuItem::Cstyle, calculator);
    EXPECT_EQ(state.Options, 0x35F7F70u) << "the style is the calculator's to toggle";
    EXPECT_EQ(state.Options & kPasStyle, 0u);
}

// Opacity runs from 0 to 255 and is shown as a rounded percentage: 20 * 100 / 255 is about 7.8 and
// shows as 8. Cutting instead of rounding would give 7, 49 and 9 for the last three values.
TEST(Captions, ShowTheStateBeforeTheEvaluation) {
    EXPECT_EQ(tovak::WindowCaption("4k7//10k"), "Calc: 4k7//10k");
    EXPECT_EQ(tovak::WindowCaption(""), "Calc: ");
    EXPECT_EQ(tovak::BinarywidthCaption(64), "Binary width = 64");
    EXPECT_EQ(tovak::BinarywidthCaption(12), "Binary width = 12");
    EXPECT_EQ(tovak::OpacityCaption(255), "Opacity(100)");
    EXPECT_EQ(tovak::OpacityCaption(20), "Opacity(8)");
    EXPECT_EQ(tovak::OpacityCaption(127), "Opacity(50)");  // 49.8 rounds up
    EXPECT_EQ(tovak::OpacityCaption(25), "Opacity(10)");   // 9.8
}

}  // namespace
