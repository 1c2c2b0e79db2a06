// Settings and history: read when the window is made, stored when it closes.
#include <QMenuBar>

#include "form_fixture.h"

namespace {

using tovak::MenuItem;

// Pads the number to two digits with zeros, as the store's keys have it: 3 gives HIST03.
QString HistName(int i) {
    return QString("HIST%1").arg(i, 2, 10, QChar('0'));
}

TEST_F(FormTest, FirstStartTakesTheDefaults) {
    Start();
    EXPECT_EQ(form().geometry().topLeft(), QPoint(200, 200));
    EXPECT_EQ(form().windowOpacity(), 1.0);
    EXPECT_EQ(form().State().BinWide, 64);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 64");
    EXPECT_EQ(form().Opacity->text(), "Opacity(100)");
    // Every format item but Unix time, All and Forced float; the rest off.
    for (const tovak::MenuItemInfo& info : tovak::MenuItems()) {
        // Unix time has to be asked for before IsFormatItem, since it is a format item itself and
        // would otherwise be expected on.
        const bool on = info.item == MenuItem::Unixtime      ? false
                        : tovak::IsFormatItem(info.item)     ? true
                        : info.item == MenuItem::All         ? true
                        : info.item == MenuItem::Forcedfloat ? true
                        : info.item == MenuItem::Cstyle      ? true  // always carries a check
                                                             : false;
        EXPECT_EQ(form().Item(info.item)->isChecked(), on) << info.name;
    }
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    EXPECT_FALSE(form().menuBar()->isHidden());
    EXPECT_TRUE(History().isEmpty());
    EXPECT_EQ(Input(), "");
    // An empty input: a line of spaces, then the string line of no text.
    EXPECT_EQ(Pane(), QString(67, u' ') + "\n" + QString("%1").arg("''", 65));
    EXPECT_EQ(form().windowTitle(), "Calc: ");

    form().close();
    EXPECT_EQ(StoredInteger("Top"), 200);
    EXPECT_EQ(StoredInteger("Left"), 200);
    EXPECT_EQ(StoredInteger("Opacity"), 255);
    EXPECT_EQ(StoredInteger("BinWide"), 64);
    // This word has the All bit 0x100000 set and the Unix time bit 0x800000 clear, matching the
    // checks above.
    EXPECT_EQ(StoredInteger("Options"), 0x35F7F70);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(StoredString(HistName(i)), "") << i;
    EXPECT_EQ(StoredString("Str"), "");
}

TEST_F(FormTest, StoredSettingsAreRestored) {
    const int options = tovak::kShowInteger | tovak::kShowHex | tovak::kMenuBarShown;
    Store({{"Top", 40}, {"Left", 50}, {"Opacity", 128}, {"BinWide", 16}, {"Options", options}},
          {{"HIST00", "delta"},
           {"HIST01", " Alpha\t"},
           {"HIST02", "charlie"},
           {"HIST03", "bravo"},
           {"HIST04", " \t"},  // blank: the end of the list, as an empty value
           {"HIST05", "after the gap"},
           {"Str", "  0x1F  "}});
    Start();
    EXPECT_EQ(form().geometry().topLeft(), QPoint(50, 40));
    EXPECT_NEAR(form().windowOpacity(), 128 / 255.0, 1e-9);
    EXPECT_EQ(form().Opacity->text(), "Opacity(50)");
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 16");
    EXPECT_EQ(History(), (QStringList{"Alpha", "bravo", "charlie", "delta"}));
    EXPECT_EQ(Input(), "0x1F");
    EXPECT_EQ(Selected(), "0x1F");
    EXPECT_EQ(Pane(), Expected("0x1F", options, 16));
    for (MenuItem item : FormatItems())
        EXPECT_EQ(form().Item(item)->isChecked(),
                  item == MenuItem::Integer || item == MenuItem::Hex)
            << tovak::InfoOf(item).name;
}

// BinWide is the one left out. The other integers are then ignored as well, although each is
// valid: position, opacity and options all fall back together.
TEST_F(FormTest, OneMissingIntegerGivesAllDefaults) {
    Store({{"Top", 10}, {"Left", 20}, {"Opacity", 100}, {"Options", 0x40000}}, {{"Str", "2"}});
    Start();
    EXPECT_EQ(form().geometry().topLeft(), QPoint(200, 200));
    EXPECT_EQ(form().windowOpacity(), 1.0);
    EXPECT_EQ(form().State().Options, 0x35F7F70u);
    EXPECT_EQ(Input(), "2");  // the strings are read all the same
}

TEST_F(FormTest, StoredOpacityAndWidthAreBroughtIntoRange) {
    struct Case {
        int opacity, binWide;
        int shownOpacity, usedBinWide;
    };
    // Opacity is held to 20..255 and the width to 1..64. The first three cases lie outside on one
    // side or the other; the last sits on both lower limits and must pass unchanged.
    const Case cases[] = {{5, 100, 20, 64}, {1000, 0, 255, 1}, {-7, -3, 20, 1}, {20, 1, 20, 1}};
    for (const Case& c : cases) {
        // All five integers are stored in each case: with one absent the defaults would apply, and
        // the limits would not be tested at all.
        Store({{"Top", 0},
               {"Left", 0},
               {"Opacity", c.opacity},
               {"BinWide", c.binWide},
               {"Options", 0x35F7F70}});
        Start();
        EXPECT_NEAR(form().windowOpacity(), c.shownOpacity / 255.0, 1e-9) << c.opacity;
        EXPECT_EQ(form().State().BinWide, c.usedBinWide) << c.binWide;
        form_.reset();  // not closed: nothing stored
    }
}

TEST_F(FormTest, SettingsAndHistoryRoundTrip) {
    Start();
    // Return puts each input into the history, newest at the top.
    for (const char* entry : {"b+1", "A*2", "c/3"}) {
        Retype(entry);
        Press(Qt::Key_Return);
    }
    Retype("  d-4 ");
    form().Item(MenuItem::Octal)->trigger();
    form().N32->trigger();
    Type("+0");                                                // "  d-4 +0"
    form().setGeometry(QRect(QPoint(60, 70), form().size()));  // the client area's origin
    form().close();

    // The closing text joins the history at the top; the list order is kept.
    EXPECT_EQ(StoredString("HIST00"), "d-4 +0");
    EXPECT_EQ(StoredString("HIST01"), "c/3");
    EXPECT_EQ(StoredString("HIST02"), "A*2");
    EXPECT_EQ(StoredString("HIST03"), "b+1");
    EXPECT_EQ(StoredString("HIST04"), "");
    EXPECT_EQ(StoredString("Str"), "  d-4 +0");
    EXPECT_EQ(StoredInteger("Left"), 60);
    EXPECT_EQ(StoredInteger("Top"), 70);
    EXPECT_EQ(StoredInteger("BinWide"), 32);
    // Switching Octal off clears its bit 0x400 and the All bit 0x100000; the rest of the default
    // word stays.
    EXPECT_EQ(StoredInteger("Options"), 0x35F7F70 & ~0x100400);

    Start();
    // The store keeps newest first, with "d-4 +0" in HIST00, but a new window shows the list
    // sorted. The input loses the leading spaces that Str still has in the store.
    EXPECT_EQ(History(), (QStringList{"A*2", "b+1", "c/3", "d-4 +0"}));
    EXPECT_EQ(Input(), "d-4 +0");
    EXPECT_FALSE(form().Item(MenuItem::Octal)->isChecked());
    EXPECT_FALSE(form().Item(MenuItem::All)->isChecked());
    EXPECT_EQ(form().State().BinWide, 32);
    EXPECT_EQ(form().geometry().topLeft(), QPoint(60, 70));
}

TEST_F(FormTest, OnlyTheFirstThirtyEntriesAreStored) {
    Start();
    for (int i = 1; i <= 35; ++i) {
        // arg replaces both %1 marks, so 7 gives "7+7", and each round adds a different entry.
        form().CBStr->lineEdit()->setText(QString("%1+%1").arg(i));
        Press(Qt::Key_PageDown);
    }
    // The limit applies to storing only; the open window holds all 35 entries.
    ASSERT_EQ(History().size(), 35);
    form().close();  // "35+35" is there already
    // Newest first, HIST00 is "35+35" and HIST29 is "6+6"; the five oldest, "1+1" to "5+5", are
    // lost.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(StoredString(HistName(i)), QString("%1+%1").arg(35 - i)) << i;
    EXPECT_EQ(StoredString("HIST30"), "");  // never written

    // A shorter list erases the older tail.
    Start();
    // Clearing the combo box empties its list as well as its text, so "last" is the only entry at
    // closing, and the 29 slots after it must be overwritten with empty values.
    form().CBStr->clear();
    form().CBStr->lineEdit()->setText("last");
    form().close();
    EXPECT_EQ(StoredString("HIST00"), "last");
    for (int i = 1; i < 30; ++i) EXPECT_EQ(StoredString(HistName(i)), "") << i;
}

// Typing := switches to Pas-style and == back to C-style, with no menu item used. Each switch is
// followed by a restart, so both directions must reach the stored options, and 2^3 then shows that
// the engine follows the caption.
TEST_F(FormTest, PasStyleSwitchedByTypingIsKeptAfterARestart) {
    Start();
    Type("a := 1");
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&Pas-style");
    Restart();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&Pas-style");
    // value_or(0) makes an absent Options value fail the check, as 0 lacks the bit.
    EXPECT_EQ(StoredInteger("Options").value_or(0) & tovak::kPasStyle, tovak::kPasStyle);
    Retype("2^3");  // power in Pas-style
    EXPECT_TRUE(PaneLines().contains(QString("%1 i").arg("8", 65)));

    Retype("a == 1");
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    Restart();
    EXPECT_EQ(form().Item(MenuItem::Cstyle)->text(), "&C-style");
    Retype("2^3");  // exclusive or in C-style
    EXPECT_TRUE(PaneLines().contains(QString("%1 i").arg("1", 65)));
}

}  // namespace
