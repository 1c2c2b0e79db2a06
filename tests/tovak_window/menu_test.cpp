// The MnCalc menu: its items, and what each handler does to the options, the
// checks and the pane.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

#include "form_fixture.h"

namespace {

using tovak::MenuItem;

// One expected menu entry: name is compared with the action's objectName, caption with its text
// including the & of the mnemonic, hint with its status tip. For a separator only the name counts.
struct ItemText {
    const char* name;
    const char* caption;
    const char* hint;  // "" for none
};

// Walks both lists in step, so the order of the items is checked too. The count is asserted first,
// which keeps the index in range for the menu's actions. A failed ASSERT only leaves this helper:
// the calling test goes on with its next statement.
void ExpectItems(const QMenu* menu, const std::vector<ItemText>& items) {
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << menu->title().toStdString();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action->objectName(), items[i].name) << i;
        if (action->isSeparator()) continue;
        EXPECT_EQ(action->text(), items[i].caption) << items[i].name;
        EXPECT_EQ(action->statusTip(), items[i].hint) << items[i].name;
    }
}

QString Trimmed(const QString& line) {
    return line.trimmed();
}

// The pane's line that ends in the tag, trimmed; empty when there is none.
QString LineTagged(const QStringList& lines, const QString& tag) {
    // The first match from the top wins, and the tag is compared as a plain suffix. The h, o and b
    // tags stand directly after the digits (00ffh), others follow a space (3 i), so callers write
    // " i" with the space to keep out lines that merely end in that letter.
    for (const QString& line : lines)
        if (line.endsWith(tag)) return Trimmed(line);
    // A null QString compares equal to "", so the tests check for an absent line with EXPECT_EQ
    // against "".
    return {};
}

TEST_F(FormTest, MenuHasEveryItemInOrder) {
    Start();
    ASSERT_EQ(form().menuBar()->actions().size(), 1);
    EXPECT_EQ(form().MnCalc->title(), "&Calc");
    // Two captions carry state, the width 64 and the opacity 100, so this list holds only for a
    // window at its first-start settings.
    ExpectItems(form().MnCalc,
                {
                    {"Cstyle", "&C-style", "Expression style"},
                    {"Casesensitive", "C&ase sensitive", "Case sensitive variables"},
                    {"Forcedfloat", "Forced &float", "Disable integer calculation"},
                    {"Format", "F&ormat...", "Select output formats"},
                    {"Binarywidth", "Binary width = 64", "Select binary and HEX width"},
                    {"N1", "", ""},
                    {"Variables1", "&View variables", "Show variables list"},
                    {"N2", "", ""},
                    {"Opacity", "Opacity(100)", ""},
                    {"Escmin", "Esc &minimized", "ESC minimized or close"},
                    {"Exit1", "E&xit", "Close"},
                });
    ExpectItems(form().Format, {
                                   {"Scientific", "&Scientific", ""},
                                   {"Normalized", "&Normalized", ""},
                                   {"Fraction", "Fraction", ""},
                                   {"Computing", "&Computing", ""},
                                   {"Integer", "&Integer", ""},
                                   {"Unsigned", "&Unsigned", ""},
                                   {"Hex", "&Hex", ""},
                                   {"Octal", "&Octal", ""},
                                   {"Binary", "&Binary", ""},
                                   {"Char", "Cha&r", ""},
                                   {"WChar", "&Wide char", ""},
                                   {"Datetime", "Date &time", ""},
                                   {"Unixtime", "&Unix time", ""},
                                   {"Degrees", "&Degrees", ""},
                                   {"String", "Strin&g", ""},
                                   {"Inch", "Inch", ""},
                                   {"All", "&All", ""},
                                   {"Auto", "Auto", ""},
                               });
    ExpectItems(form().Binarywidth, {{"N8", "8", ""},
                                     {"N16", "16", ""},
                                     {"N24", "24", ""},
                                     {"N32", "32", ""},
                                     {"N48", "48", ""},
                                     {"N64", "64", ""},
                                     {"binwide64", "binwide(64)", ""}});
    EXPECT_EQ(form().Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    EXPECT_EQ(form().Exit1->toolTip(), "Close");  // hints show as tool tips too
}

// Switching one format off also clears All, and switching it on again does not bring All back,
// although every line shown before is then wanted again.
TEST_F(FormTest, AFormatItemTogglesItsLineAndClearsAll) {
    Start();
    Type("255");
    EXPECT_EQ(LineTagged(PaneLines(), "h"), "00000000000000ffh");
    form().Item(MenuItem::Hex)->trigger();
    EXPECT_FALSE(form().Item(MenuItem::Hex)->isChecked());
    EXPECT_FALSE(form().Item(MenuItem::All)->isChecked());
    // Both bits must be clear: 0x200 belongs to Hex and 0x100000 to All.
    EXPECT_EQ(form().State().Options & 0x100200, 0u);
    EXPECT_EQ(LineTagged(PaneLines(), "h"), "");
    // The whole pane is compared as well, so a handler that dropped or changed some other line
    // along with the hex one would fail here.
    EXPECT_EQ(Pane(), Expected("255", form().State().Options));
    for (MenuItem item : {MenuItem::Scientific, MenuItem::Octal, MenuItem::Binary, MenuItem::Inch})
        EXPECT_TRUE(form().Item(item)->isChecked()) << tovak::InfoOf(item).name;

    form().Item(MenuItem::Hex)->trigger();
    EXPECT_EQ(LineTagged(PaneLines(), "h"), "00000000000000ffh");
    EXPECT_FALSE(form().Item(MenuItem::All)->isChecked());
}

TEST_F(FormTest, ALinesValueCanBeCopied) {
    Start();
    Type("255");
    const QStringList lines = PaneLines();
    // Gives the row of the first line with the tag, or -1. It searches the lines taken above,
    // which no longer match the pane after the Retype below; the last two checks therefore name
    // their rows outright.
    const auto row = [&](const QString& tag) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(tag)) return i;
        return -1;
    };
    // The value comes without padding and without the tag: the h goes, the 16 digits of a 64-bit
    // width stay.
    EXPECT_EQ(form().LineValue(row("h")), "00000000000000ff");
    EXPECT_EQ(form().LineValue(row(" i")), "255");
    form().CopyLineValue(row("b"));
    // 255 fills the low eight bits, which leaves 64 - 8 = 56 leading zeros.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(56, u'0') + "11111111");
    Retype("1+");  // an error: nothing to copy
    EXPECT_EQ(form().LineValue(0), "");
    EXPECT_EQ(form().LineValue(1), "");
}

TEST_F(FormTest, AllSwitchesEveryFormatItem) {
    Start();
    Type("255");
    form().Item(MenuItem::All)->trigger();  // on at first start: now off
    for (MenuItem item : FormatItems())
        EXPECT_FALSE(form().Item(item)->isChecked()) << tovak::InfoOf(item).name;
    // Forced float is no format item, so All leaves its check alone, and that check decides which
    // line is left below.
    EXPECT_TRUE(form().Item(MenuItem::Forcedfloat)->isChecked());
    // Forced float alone: 255 is read as a real and shows only its float line.
    char floatLine[80];
    // Right-aligned in 65 columns, 255 gets 62 spaces before it; with the space and the tag the
    // line has 67 characters, which fits the buffer together with its terminator.
    std::snprintf(floatLine, sizeof floatLine, "%65.16Lg f", 255.0L);
    EXPECT_EQ(Pane(), floatLine);

    // At first start All is checked although Unix time is off. Switched on by hand, All takes that
    // item along, which adds 0x800000 to the default 0x35F7F70.
    form().Item(MenuItem::All)->trigger();
    for (MenuItem item : FormatItems())
        EXPECT_TRUE(form().Item(item)->isChecked()) << tovak::InfoOf(item).name;
    // The first-start word with Unix time added.
    EXPECT_EQ(form().State().Options, 0x3DF7F70u);
}

// With Forced float on, 7/2 is 3.5 and its integer line shows a cut-off 3. Auto takes the integer
// and hex lines of such a result away, while 8/2 is whole and gets its integer line back. Unlike a
// format item, Auto leaves All checked.
TEST_F(FormTest, AutoHidesIntegerLinesOfNonIntegralResultsAndKeepsAll) {
    Start();
    Type("7/2");
    EXPECT_NE(LineTagged(PaneLines(), " i"), "");
    form().Item(MenuItem::Auto)->trigger();
    EXPECT_TRUE(form().Item(MenuItem::Auto)->isChecked());
    EXPECT_TRUE(form().Item(MenuItem::All)->isChecked());
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "");
    EXPECT_EQ(LineTagged(PaneLines(), "h"), "");
    Retype("8/2");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "4 i");
}

// The same input is evaluated again when the item changes, with no typing in between. With the
// option off the fraction is lost in the division itself, so the f line goes and the S line shows
// 3 too.
TEST_F(FormTest, ForcedFloatItemSwitchesIntegerArithmetic) {
    Start();
    Type("7/2");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "3 i");  // the integer part of 3.5
    EXPECT_EQ(LineTagged(PaneLines(), " f"), "3.5 f");
    form().Item(MenuItem::Forcedfloat)->trigger();
    EXPECT_FALSE(form().Item(MenuItem::Forcedfloat)->isChecked());
    EXPECT_EQ(LineTagged(PaneLines(), " f"), "");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "3 i");
    EXPECT_EQ(LineTagged(PaneLines(), " S"), "3 S");  // integer division
}

TEST_F(FormTest, BinaryWidthItems) {
    Start();
    Type("255");
    form().N16->trigger();
    EXPECT_EQ(form().State().BinWide, 16);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 16");
    // The number of digits follows the width: 16 bits give four hex and five octal digits, and 8
    // bits give eight binary digits, which 255 fills with ones.
    EXPECT_EQ(LineTagged(PaneLines(), "h"), "00ffh");
    EXPECT_EQ(LineTagged(PaneLines(), "o"), "00377o");
    form().N8->trigger();
    EXPECT_EQ(LineTagged(PaneLines(), "b"), "11111111b");
    // The submenu marks the width in force.
    for (QAction* item : {form().N16, form().N24, form().N32, form().N48, form().N64})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_TRUE(form().N8->isChecked());
    EXPECT_FALSE(form().binwide64->isCheckable());

    // This item works through the input line: the call is put there and evaluated. The state holds
    // 64 at once, but the caption still shows the 8 set before; the space typed below only serves
    // to bring about one more evaluation, which renews caption and check marks.
    form().binwide64->trigger();
    EXPECT_EQ(Input(), "binwide(64)");
    EXPECT_EQ(form().State().BinWide, 64);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 8");  // renewed before evaluating
    Type(" ");
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 64");
    EXPECT_TRUE(form().N64->isChecked());
    EXPECT_FALSE(form().N8->isChecked());
    // A width without an item of its own must leave all of them unchecked, not the one last in
    // force.
    Retype("binwide(12)");  // no item for 12
    for (QAction* item : {form().N8, form().N16, form().N24, form().N32, form().N48, form().N64})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
}

// 50 percent of 255 is 127.5, which is cut to 127; back as a percentage that is 49.8, and the
// caption shows 50. The item puts opacity(100) into the input line, so its own caption lags one
// evaluation behind the window.
TEST_F(FormTest, OpacityItemMakesTheWindowOpaque) {
    Start();
    Type("opacity(50)");
    EXPECT_NEAR(form().windowOpacity(), 127 / 255.0, 1e-9);
    form().Opacity->trigger();
    EXPECT_EQ(Input(), "opacity(100)");
    EXPECT_NEAR(form().windowOpacity(), 1.0, 1e-9);
    EXPECT_EQ(form().Opacity->text(), "Opacity(50)");  // 127 of 255, before this evaluation
}

// One input tells the styles apart: binary 10 xor 11 is 1, while 2 to the power 3 is 8. The item
// stays checked in both styles, so only its caption and the kPasStyle bit show which one is in
// force.
TEST_F(FormTest, CstyleItemSwitchesTheOperatorStyle) {
    Start();
    Type("2^3");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "1 i");  // C-style: exclusive or
    form().Item(MenuItem::Cstyle)->trigger();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&Pas-style");
    EXPECT_TRUE(form().Item(MenuItem::Cstyle)->isChecked());
    EXPECT_EQ(form().State().Options & tovak::kPasStyle, tovak::kPasStyle);
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "8 i");  // Pas-style: power
    form().Item(MenuItem::Cstyle)->trigger();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    EXPECT_TRUE(form().Item(MenuItem::Cstyle)->isChecked());
    EXPECT_EQ(form().State().Options & tovak::kPasStyle, 0u);
}

// Case is ignored at first, so rate finds Rate and gives 3. The item changes the option but not
// the pane; only the typed space evaluates again, and then rate no longer finds that value and
// gives 0.
TEST_F(FormTest, CasesensitiveItemTakesEffectAtTheNextEvaluation) {
    Start();
    Type("Rate = 3");
    Retype("rate");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "3 i");
    const QString lines = Pane();
    form().Item(MenuItem::Casesensitive)->trigger();
    EXPECT_TRUE(form().Item(MenuItem::Casesensitive)->isChecked());
    EXPECT_EQ(Pane(), lines);  // no refresh
    Type(" ");
    EXPECT_EQ(LineTagged(PaneLines(), " i"), "0 i");
}

// This option has no bearing on the output, so its handler must neither clear All, as a format
// item does, nor change the pane.
TEST_F(FormTest, EscminItemOnlyTogglesItsBit) {
    Start();
    Type("1");
    const QString lines = Pane();
    form().Item(MenuItem::Escmin)->trigger();
    EXPECT_EQ(form().State().Options & tovak::kEscMinimizes, tovak::kEscMinimizes);
    EXPECT_TRUE(form().Item(MenuItem::All)->isChecked());
    EXPECT_EQ(Pane(), lines);
}

}  // namespace
