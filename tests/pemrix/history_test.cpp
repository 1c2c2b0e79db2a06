// The INI history in a scratch folder: the reading defaults, the mode keys, the
// order and form of what is written, the empty-entry rule, the ten saved
// positions, round trips of every mode, and RememberText.
#include "apps/pemrix/history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace {

namespace fs = std::filesystem;
using pemrix::HistoryBox;
using pemrix::HistoryState;
using pemrix::Mode;
using Items = std::vector<std::string>;

// Gives each test a folder of its own. The INI file does not exist until a test calls Write or
// SaveHistory, so a test that does neither sees the case of a missing file.
class HistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "pemrix-history-XXXXXX").string();
        // mkdtemp puts the real name in place of the X characters in the buffer itself, which is
        // why the pattern is a modifiable string. A fatal failure here keeps the test body from
        // running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = (folder_ / "Pemrix.INI").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Replaces the whole file. Binary mode keeps line ends and high bytes as given, and the
    // temporary stream is closed at the end of the statement, so a following Load sees the full
    // text.
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    // Returns the raw bytes, not decoded text, so that expectations can check the encoding on
    // disk. A file that cannot be opened gives an empty string.
    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Loads into a window state as FormShow leaves it: RegExp checked, lists empty.
    HistoryState Load() const {
        HistoryState state;
        state.mode = Mode::RegExp;
        pemrix::LoadHistory(path_, state);
        return state;
    }

    fs::path folder_;
    std::string path_;
};

// A missing file is no error. Each of the ten absent items is read as an empty string, so the
// lists hold ten empty entries rather than none.
TEST_F(HistoryTest, MissingFileGivesTheDefaults) {
    const HistoryState state = Load();
    EXPECT_EQ(state.mode, Mode::RegExp);
    EXPECT_TRUE(state.calc);
    for (const HistoryBox* box : {&state.source, &state.expr, &state.replace}) {
        EXPECT_EQ(box->text, "");
        EXPECT_EQ(box->items, Items(10, ""));
    }
}

TEST_F(HistoryTest, LoadingAppendsTheTenItemsToTheList) {
    // The numbers that are absent still take their places as empty entries. With 'kept' already in
    // the list, Item_3 lands at index 4 and Item_9 at index 10. Item_10 is outside the ten and is
    // not read, and the text 'typed' is replaced.
    Write("[REC_FIND]\nText=now\nItem_0=first\nItem_3=fourth\nItem_9=tenth\nItem_10=never\n");
    HistoryState state;
    state.expr = {"typed", {"kept"}};
    pemrix::LoadHistory(path_, state);
    EXPECT_EQ(state.expr.text, "now");
    EXPECT_EQ(state.expr.items,
              (Items{"kept", "first", "", "", "fourth", "", "", "", "", "", "tenth"}));
}

TEST_F(HistoryTest, ModeKeysCheckTheButtonsInTheirOrder) {
    struct Case {
        const char* type;  // the lines of [TYPE]
        Mode mode;
        bool calc;
    };
    // RegExp, Printf and Scanf are applied in this order and the last one that is on wins, so all
    // three set to 1 give Scanf. Any non-zero number counts as on, 0x10 and -1 among them. A value
    // that is not a number falls back to the key's default, on for RegExp and Calc. Key names are
    // matched without regard to case or surrounding blanks.
    const Case cases[] = {
        {"", Mode::RegExp, true},
        {"RegExp=0\nScanf=1\n", Mode::Scanf, true},
        {"Printf=1\n", Mode::Printf, true},  // RegExp's default 1, then Printf
        {"RegExp=1\nPrintf=1\nScanf=1\n", Mode::Scanf, true},
        {"RegExp=0\nPrintf=0\nScanf=0\nCalc=0\n", Mode::None, false},
        {"RegExp=0x0\nPrintf=0x10\nCalc=-1\n", Mode::Printf, true},
        {"RegExp=no\nPrintf=maybe\nScanf=\nCalc=off\n", Mode::RegExp, true},  // defaults
        {" regexp = 0 \nSCANF=2\n", Mode::Scanf, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Write(std::string("[TYPE]\n") + c.type);
        const HistoryState state = Load();
        EXPECT_EQ(state.mode, c.mode);
        EXPECT_EQ(state.calc, c.calc);
    }
}

TEST_F(HistoryTest, DamagedFileReadsWhatItCan) {
    // The zero byte is added as a character because inside a literal it would end the C string. A
    // section name without its closing bracket, or with one too many, still opens its section; the
    // junk line, the lone '=' and the final '[' are passed over.
    Write(std::string("\x7f") + '\0' + "\xff junk\n[TYPE\nScanf=1\n[REC_SRC]]\nText=ok\n\n=\n[");
    const HistoryState state = Load();
    EXPECT_EQ(state.mode, Mode::Scanf);
    EXPECT_EQ(state.source.text, "ok");
    EXPECT_EQ(state.source.items, Items(10, ""));
}

TEST_F(HistoryTest, SaveWritesTheKeysInTheirOrder) {
    HistoryState state;
    state.mode = Mode::Printf;
    state.calc = false;
    state.source = {"%d", {"a", "", "b"}};
    state.expr = {"", {}};
    state.replace = {" q ", {"\"x\""}};
    pemrix::SaveHistory(state, path_);
    // Scanf is written before Printf, although loading applies them the other way round. An empty
    // item is left out without renumbering, so 'b' stays Item_2, while an empty Text is written.
    // Values with outer blanks or quotes get an extra pair of quotes, so that reading can take off
    // one pair and still return the exact text.
    EXPECT_EQ(Read(),
              "[TYPE]\nRegExp=0\nScanf=0\nPrintf=1\nCalc=0\n"
              "\n[REC_SRC]\nText=%d\nItem_0=a\nItem_2=b\n"
              "\n[REC_FIND]\nText=\n"
              "\n[REC_RPLS]\nText=\" q \"\nItem_0=\"\"x\"\"\n");
}

TEST_F(HistoryTest, EmptyEntriesKeepTheirOldValuesAndPositionTenIsNotSaved) {
    std::string old = "[REC_SRC]\n";
    // Twelve old items, two more than a save writes, to show that saving leaves Item_10 and
    // Item_11 alone.
    for (int i = 0; i < 12; ++i)
        old += "Item_" + std::to_string(i) + "=old" + std::to_string(i) + "\n";
    Write(old);
    HistoryState state;
    state.source.items = {"n0", "n1", "", "n3", "n4", "", "n6", "n7", "n8", "n9", "n10", "n11"};
    pemrix::SaveHistory(state, path_);
    const std::string text = Read();
    EXPECT_NE(text.find("Item_2=old2\n"), std::string::npos);
    EXPECT_NE(text.find("Item_5=old5\n"), std::string::npos);
    EXPECT_NE(text.find("Item_10=old10\n"), std::string::npos);
    EXPECT_EQ(text.find("n10"), std::string::npos);
    // The consequence for the next start: positions 2 and 5, empty when saved, come back with the
    // older entries from the file.
    EXPECT_EQ(Load().source.items,
              (Items{"n0", "n1", "old2", "n3", "n4", "old5", "n6", "n7", "n8", "n9"}));
}

TEST_F(HistoryTest, EveryModeAndTheTextsRoundTrip) {
    // None is included because it is stored as three zeros; were the RegExp key left out, its
    // default would turn None into RegExp on loading.
    for (Mode mode : {Mode::RegExp, Mode::Printf, Mode::Scanf, Mode::None}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HistoryState saved;
        saved.mode = mode;
        saved.calc = mode != Mode::Scanf;
        // Each text tests a risk of the format: leading blanks, quotes of both kinds, a tab, and
        // the characters '=', ';' and '[' that have a meaning elsewhere in an INI file.
        saved.source = {"  two blanks", {"\"quoted\"", "tab\t", "a=b;c"}};
        saved.expr = {"caf\u00e9 \u20ac", {"[x]", "'single'"}};
        saved.replace = {"", {"\\0 & \\1"}};
        pemrix::SaveHistory(saved, path_);
        const HistoryState loaded = Load();
        EXPECT_EQ(loaded.mode, mode);
        EXPECT_EQ(loaded.calc, saved.calc);
        // Pointers to members let one loop compare the same box in both states.
        for (HistoryBox HistoryState::*box :
             {&HistoryState::source, &HistoryState::expr, &HistoryState::replace}) {
            Items items = (saved.*box).items;
            // A loaded list has ten entries whatever was saved, so the expected one is filled up
            // with empty strings.
            items.resize(10);
            EXPECT_EQ((loaded.*box).text, (saved.*box).text);
            EXPECT_EQ((loaded.*box).items, items);
        }
    }
    // The file holds the texts in Windows-1252: é is the byte E9, € the byte 80.
    EXPECT_NE(Read().find("Text=caf\xe9 \x80\n"), std::string::npos);
}

// Texts that the code page cannot hold go to the file as marked UTF-8 and come
// back exactly; the others stay in the code page.
TEST_F(HistoryTest, AnyTextRoundTrips) {
    HistoryState saved;
    saved.mode = Mode::RegExp;
    saved.source = {"\u03a9mega \u0436", {"caf\u00e9", "\u65e5\u672c \U0001F600", "", "x"}};
    // These three characters are the bytes EF BB BF in Windows-1252, the same as the UTF-8 mark.
    // Written plainly they would be taken for the mark on reading and lost, so the text must come
    // back whole.
    saved.expr = {"\u00ef\u00bb\u00bf", {}};  // the mark's bytes as code-page text
    pemrix::SaveHistory(saved, path_);
    const std::string text = Read();
    EXPECT_NE(text.find("Text=\xEF\xBB\xBF\u03a9mega \u0436\n"), std::string::npos) << text;
    // The mark belongs to a single value, not to the file: this item stays one byte per character
    // beside a marked Text.
    EXPECT_NE(text.find("Item_0=caf\xe9\n"), std::string::npos) << text;
    const HistoryState loaded = Load();
    EXPECT_EQ(loaded.source.text, saved.source.text);
    EXPECT_EQ(loaded.source.items,
              (Items{"caf\u00e9", "\u65e5\u672c \U0001F600", "", "x", "", "", "", "", "", ""}));
    EXPECT_EQ(loaded.expr.text, saved.expr.text);
}

// A file written in the code page alone, as every earlier version wrote them.
TEST_F(HistoryTest, OldFilesReadAsBefore) {
    // E9 80 is é and € in the code page. EF BB is only the start of the mark, so it has to be read
    // as two ordinary characters, and the CR before each line end must not become part of a value.
    Write(
        "[TYPE]\r\nRegExp=0\r\nPrintf=1\r\n[REC_SRC]\r\nText=%s \xe9\x80\r\n"
        "Item_0=\xef\xbb\r\nItem_1=?\xff\r\n");
    const HistoryState state = Load();
    EXPECT_EQ(state.mode, Mode::Printf);
    EXPECT_EQ(state.source.text, "%s \u00e9\u20ac");
    EXPECT_EQ(state.source.items[0], "\u00ef\u00bb");
    EXPECT_EQ(state.source.items[1], "?\u00ff");
    EXPECT_FALSE(state.placement.has_value());
}

TEST_F(HistoryTest, TextsAreReadBackWithAtMost2047Characters) {
    HistoryState saved;
    saved.source.text = std::string(3000, 'a');
    // Shows that the limit counts characters and not bytes: 2047 of these letters take 4094 bytes,
    // hence the factor 2 in the substr below.
    std::string cyrillic;  // two bytes a character in UTF-8
    for (int i = 0; i < 3000; ++i) cyrillic += "\u0436";
    saved.expr.text = cyrillic;
    pemrix::SaveHistory(saved, path_);
    EXPECT_EQ(Load().source.text, std::string(2047, 'a'));
    EXPECT_EQ(Load().expr.text, cyrillic.substr(0, 2 * 2047));
}

TEST_F(HistoryTest, WindowPlacementHasASectionOfItsOwn) {
    HistoryState saved;
    // A negative Left is a valid position and must survive the round trip.
    saved.placement = pemrix::WindowPlacement{-40, 120, 800};
    pemrix::SaveHistory(saved, path_);
    EXPECT_NE(Read().find("\n[WINDOW]\nLeft=-40\nTop=120\nWidth=800\n"), std::string::npos)
        << Read();
    EXPECT_EQ(Load().placement, saved.placement);

    // Absent, incomplete or unusable: the window's own placement stays.
    const char* const unusable[] = {"", "Left=1\nTop=2\n", "Left=1\nTop=2\nWidth=0\n",
                                    "Left=x\nTop=2\nWidth=300\n"};
    for (const char* lines : unusable) {
        SCOPED_TRACE(lines);
        Write(std::string("[WINDOW]\n") + lines);
        HistoryState state;
        // A recognisable placement set beforehand: if any single key were taken over from an
        // unusable section, the comparison would fail.
        state.placement = pemrix::WindowPlacement{5, 6, 7};
        pemrix::LoadHistory(path_, state);
        EXPECT_EQ(state.placement, (pemrix::WindowPlacement{5, 6, 7}));
    }
    // No placement known: none written.
    std::remove(path_.c_str());
    // The file is removed first because saving updates an existing one, and the [WINDOW] section
    // written above would still be found.
    pemrix::SaveHistory(HistoryState{}, path_);
    EXPECT_EQ(Read().find("[WINDOW]"), std::string::npos);
}

TEST_F(HistoryTest, PanelStateIsKeptBesideThePlacement) {
    HistoryState saved;
    saved.placement = pemrix::WindowPlacement{1, 2, 300};
    saved.panel = pemrix::PanelState{true, pemrix::PanelView::Explanation};
    pemrix::SaveHistory(saved, path_);
    EXPECT_NE(Read().find("[WINDOW]\nLeft=1\nTop=2\nWidth=300\nPanel=1\nPanelView=Explanation\n"),
              std::string::npos)
        << Read();
    EXPECT_EQ(Load().panel, saved.panel);

    struct Case {
        const char* lines;
        pemrix::PanelState expected;  // over a window with the Replaced view shown
    };
    // Once either key is present the panel state is taken from the file, and the two keys fall
    // back differently. A missing or unreadable Panel means hidden, although the state began as
    // shown, while a missing or unknown PanelView leaves Replaced.
    const Case cases[] = {
        {"Panel=0\nPanelView=Matches\n", {false, pemrix::PanelView::Matches}},
        {"Panel=1\n", {true, pemrix::PanelView::Replaced}},
        {"PanelView=Explanation\n", {false, pemrix::PanelView::Explanation}},
        {"Panel=1\nPanelView=Sideways\n", {true, pemrix::PanelView::Replaced}},
        {"Panel=x\nPanelView=Replaced\n", {false, pemrix::PanelView::Replaced}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Write(std::string("[WINDOW]\n") + c.lines);
        HistoryState state;
        state.panel = pemrix::PanelState{true, pemrix::PanelView::Replaced};
        pemrix::LoadHistory(path_, state);
        EXPECT_EQ(state.panel, c.expected);
    }
    // Neither key: the window's own state stays, and a file without it gives none.
    Write("[WINDOW]\nLeft=1\n");
    HistoryState state;
    state.panel = pemrix::PanelState{true, pemrix::PanelView::Replaced};
    pemrix::LoadHistory(path_, state);
    EXPECT_EQ(state.panel, (pemrix::PanelState{true, pemrix::PanelView::Replaced}));
    // Load starts without a panel state, so nothing in the file means nothing in the result, not a
    // default one.
    EXPECT_EQ(Load().panel, std::nullopt);
}

TEST_F(HistoryTest, UnwritableFileThrowsWithItsName) {
    // The folder in this path is never created, and SaveHistory is expected to report that rather
    // than create it.
    const std::string path = (folder_ / "missing-folder" / "Pemrix.INI").string();
    try {
        pemrix::SaveHistory(HistoryState{}, path);
        FAIL() << "no write_error";
    } catch (const ini::write_error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
}

// Drops only empty strings and keeps the order, so the ten empty entries loaded from a missing
// file list nothing.
TEST(ListedItems, BlankEntriesAreNotListed) {
    EXPECT_EQ(pemrix::ListedItems({"", "a", "", "", "b", ""}), (Items{"a", "b"}));
    EXPECT_EQ(pemrix::ListedItems(Items(10, "")), Items{});
    EXPECT_EQ(pemrix::ListedItems({" ", "a"}), (Items{" ", "a"})) << "a blank is a character";
}

TEST(RememberText, NewTextsGoToTheTopAndNothingIsRemoved) {
    struct Case {
        const char* text;
        Items before;
        Items after;
    };
    // A text already in the list is not moved up: 'b' stays second. The empty text follows the
    // same rule as any other and is added once.
    const Case cases[] = {
        {"b", {"a", "b"}, {"a", "b"}},      {"c", {"a", "b"}, {"c", "a", "b"}},
        {"B", {"a", "b"}, {"B", "a", "b"}},  // case-sensitive
        {"a ", {"a"}, {"a ", "a"}},          // exact: blanks count
        {"", {"a", ""}, {"a", ""}},         {"", {}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Items items = c.before;
        // The return value tells whether the list changed, so the expected result follows from
        // comparing the two lists.
        EXPECT_EQ(pemrix::RememberText(c.text, items), c.after != c.before);
        EXPECT_EQ(items, c.after);
    }
}

}  // namespace
