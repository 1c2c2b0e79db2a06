// tovak's settings file after a hand edit or a crash: what is damage, what is
// kept, and where the damaged file goes; and the history of two windows.
#include "apps/tovak/settings_rescue.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "apps/tovak/stored_settings.h"
#include "platform/settings.h"

// gtest looks PrintTo up in the namespace of the argument's type. QString is in the global
// namespace, so this declaration has to stand outside the unnamed one; inside it, failed
// comparisons would fall back to gtest's generic printing.
void PrintTo(const QString& text, std::ostream* out);

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// What the settings store writes, as an earlier run left it.
const char kWhole[] =
    "[General]\n"
    "BinWide=64\n"
    "HIST00=\"max(1, 2)\"\n"
    "HIST01=\"a\\\\b \\\"q\\\" \\x44e\\n\"\n"
    "HIST02=@@at\n"
    "Left=200\n"
    "Options=56590192\n"
    "Str=\n";

TEST(ReadSettingsText, AFileAsTheStoreWritesItIsWhole) {
    const tovak::SettingsText read = tovak::ReadSettingsText(kWhole);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.entries, (Entries{{"BinWide", "64"},
                                     {"HIST00", "max(1, 2)"},
                                     {"HIST01", "a\\b \"q\" \u044e\n"},
                                     {"HIST02", "@at"},
                                     {"Left", "200"},
                                     {"Options", "56590192"},
                                     {"Str", ""}}));
    // Comments, blank lines, other sections and CR LF line ends are no damage.
    const tovak::SettingsText other =
        tovak::ReadSettingsText("; note\r\n\r\n[Other]\r\nx=1\r\n[General]\r\nTop=5\r\n");
    EXPECT_FALSE(other.damaged);
    // x=1 stands under [Other] and is passed over: entries are taken from [General] alone.
    EXPECT_EQ(other.entries, (Entries{{"Top", "5"}}));
}

TEST(ReadSettingsText, DamageIsFoundAndTheReadableEntriesKept) {
    struct Case {
        const char* what;
        std::string text;
        Entries expected;
    };
    // Take care with the escapes when editing. A hex escape takes in every hex digit that follows,
    // so \x01 may stand before "garbage" only because g is not one. In the @Variant case \\0 is a
    // backslash and a zero, not a NUL, which would end the string early. Damage costs only the
    // line it is on: a bad header still opens its section, and a quote left open runs to the end
    // of its line.
    const Case cases[] = {
        {"a header missing its ]", "[General\nTop=5\nHIST00=x\n", {{"Top", "5"}, {"HIST00", "x"}}},
        {"random bytes between entries",
         "[General]\nTop=5\n\x93\xff\x01garbage\nLeft=7\n",
         {{"Top", "5"}, {"Left", "7"}}},
        {"a line without =",
         "[General]\nTop=5\nHIST00 max\nLeft=7\n",
         {{"Top", "5"}, {"Left", "7"}}},
        {"an unquoted comma: one entry whatever the quoting",
         "[General]\nHIST00=max(1,2)\nHIST01=\"a\",b\n",
         {{"HIST00", "max(1,2)"}, {"HIST01", "a,b"}}},
        {"a typed value of the store's own",
         "[General]\nTop=@Variant(\\0\\0)\nLeft=7\n",
         {{"Left", "7"}}},
        {"an unclosed quote", "[General]\nHIST00=\"open\n", {{"HIST00", "open"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tovak::SettingsText read = tovak::ReadSettingsText(c.text);
        EXPECT_TRUE(read.damaged);
        EXPECT_EQ(read.entries, c.expected);
    }
}

// Entries outside the history keep their order and come first. The history follows by old number,
// without empty values: HIST00 and HIST03 become 00 and 01. Of two HIST00 entries the first wins.
// HIST30 lies past the last slot, 29, and passes through as an ordinary entry.
TEST(EntriesToKeep, HistoryIsRenumberedWithoutGaps) {
    tovak::SettingsText read;
    read.entries = {{"Top", "5"},      {"HIST03", "d"},      {"HIST00", "a"}, {"HIST01", ""},
                    {"HIST00", "dup"}, {"HIST30", "beyond"}, {"Str", "s"}};
    EXPECT_EQ(
        tovak::EntriesToKeep(read),
        (Entries{
            {"Top", "5"}, {"HIST30", "beyond"}, {"Str", "s"}, {"HIST00", "a"}, {"HIST01", "d"}}));
}

TEST(RescueDamagedSettings, TheDamagedFileIsKeptAsideUnderADatedName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("ZOMAR.conf").toStdString();
    // A fixed time makes the name predictable. The stamp is in local time, so the test has to
    // build its own with localtime_r; a literal would hold in one time zone only.
    const std::time_t when = 1700000000;
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    EXPECT_EQ(tovak::DamagedCopyName(path, when), path + ".damaged-" + stamp);

    EXPECT_FALSE(tovak::RescueDamagedSettings(path, when)) << "no file";
    { std::ofstream(path, std::ios::binary) << kWhole; }
    EXPECT_FALSE(tovak::RescueDamagedSettings(path, when)) << "a whole file stays";
    EXPECT_TRUE(std::filesystem::exists(path));

    // Two kinds of damage: the header lacks its ], and HIST02 holds the byte 0xff, which cannot
    // occur in UTF-8. The second entry is dropped, the other two are kept.
    const std::string damaged = "[General\nHIST00=sin(1)\nHIST01=max(1,2)\nHIST02=\xff\n";
    { std::ofstream(path, std::ios::binary) << damaged; }
    const auto rescued = tovak::RescueDamagedSettings(path, when);
    ASSERT_TRUE(rescued);
    EXPECT_EQ(rescued->keptAs, path + ".damaged-" + stamp);
    EXPECT_EQ(rescued->entries, (Entries{{"HIST00", "sin(1)"}, {"HIST01", "max(1,2)"}}));
    // The file is moved, not copied: its old path must be free for the new file, and the one set
    // aside must match the damaged text byte for byte.
    EXPECT_FALSE(std::filesystem::exists(path));
    std::ifstream kept(rescued->keptAs, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);

    // What was kept goes into a new file that reads as it should.
    settings::registry registry(settings::registry::single_file{QString::fromStdString(path)});
    ASSERT_TRUE(tovak::StoreEntries(rescued->entries, registry));
    EXPECT_EQ(tovak::LoadSettings(registry).history, (QStringList{"sin(1)", "max(1,2)"}));
    // Read back as raw text, not through the registry. An unquoted comma counts as damage, so this
    // also shows that max(1,2) was written in quotes this time.
    std::ifstream written(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(written), {});
    EXPECT_FALSE(tovak::ReadSettingsText(text).damaged) << text;
}

TEST(HistoryToStore, MergedOnlyWhenAnotherWindowStored) {
    const QStringList loaded{"a", "b"};
    EXPECT_EQ(tovak::HistoryToStore({"b", "new", "a"}, loaded, loaded),
              (QStringList{"b", "new", "a"}))
        << "alone: the window's list as it stands";
    // The arguments are this window's list, the list it loaded and the list stored now. The last
    // two differ, so the lists are merged: "mine" leads, then come the stored entries in their own
    // order and spelling, and "b" gives way to "B".
    EXPECT_EQ(tovak::HistoryToStore({"mine", "a", "b"}, loaded, {"THEIRS", "a", "B"}),
              (QStringList{"mine", "THEIRS", "a", "B"}))
        << "another window stored: both, case ignored";
    QStringList many, theirs;
    for (int i = 0; i < 30; ++i) many << QString("m%1").arg(i);
    for (int i = 0; i < 30; ++i) theirs << QString("t%1").arg(i);
    // Together the lists have 60 entries for 30 places. This window fills them all, so none of the
    // other's are left.
    const QStringList merged = tovak::HistoryToStore(many, {}, theirs);
    EXPECT_EQ(merged, many) << "the limit: this window's newest first";
}

}  // namespace
