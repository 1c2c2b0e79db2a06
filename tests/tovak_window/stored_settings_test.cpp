// tovak's stored settings without a window: the all-or-none rule of the five
// integers, their ranges, the history values and the input.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>

#include "apps/tovak/stored_settings.h"
#include "platform/settings.h"

// Checks how tovak's settings are loaded and saved, using a registry rooted in a temporary folder
// instead of the user's own settings. Store plants raw values, Load and Save run the code under
// test, and StoredString and StoredInteger look at single values without going through the loader.
// Each helper opens its own registry object on the same folder, so the steps of a test share
// nothing but what was stored, and a later Store adds to what earlier ones left. PrintTo makes
// failed comparisons show QString values as quoted text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString kKey = QStringLiteral("\\SOFTWARE\\KNB\\ZOMAR");

// googletest builds a new fixture object for each test, so dir_ starts empty every time and its
// folder is removed with the object.
class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes raw values under the key, as an earlier run or an outside edit would.
    void Store(std::initializer_list<std::pair<const char*, int>> integers,
               std::initializer_list<std::pair<const char*, const char*>> strings = {}) {
        settings::registry registry(dir_.path());
        // A failed ASSERT leaves only Store: the calling test is marked as failed but runs on.
        ASSERT_TRUE(registry.open_key(kKey, settings::access::all));
        for (const auto& [name, value] : integers) registry.write_integer(name, value);
        for (const auto& [name, value] : strings) registry.write_string(name, value);
        ASSERT_TRUE(registry.close_key());
    }
    tovak::StoredSettings Load() {
        settings::registry registry(dir_.path());
        return tovak::LoadSettings(registry);
    }
    bool Save(const tovak::StoredSettings& s) {
        settings::registry registry(dir_.path());
        return tovak::SaveSettings(s, registry);
    }
    QString StoredString(const char* name) {
        settings::registry registry(dir_.path());
        // The marker keeps a key that cannot be opened apart from an empty or missing value, which
        // the tests expect to read as "".
        if (!registry.open_key(kKey, settings::access::read)) return QStringLiteral("<no key>");
        return registry.read_string(name);
    }
    std::optional<int> StoredInteger(const char* name) {
        settings::registry registry(dir_.path());
        if (!registry.open_key(kKey, settings::access::read)) return std::nullopt;
        return registry.read_integer(name);
    }

    QTemporaryDir dir_;
};

// EXPECT rather than ASSERT, so one run reports every integer that differs.
void ExpectDefaultIntegers(const tovak::StoredSettings& s) {
    EXPECT_EQ(s.top, 200);
    EXPECT_EQ(s.left, 200);
    EXPECT_EQ(s.opacityLevel, 255);
    EXPECT_EQ(s.binWide, 64);
    EXPECT_EQ(s.options, 0x35F7F70u);
}

TEST_F(StoredSettingsTest, NoKeyGivesTheDefaults) {
    const tovak::StoredSettings s = Load();
    ExpectDefaultIntegers(s);
    EXPECT_TRUE(s.history.isEmpty());
    EXPECT_EQ(s.input, "");
}

TEST_F(StoredSettingsTest, TheFiveIntegersCountAllOrNone) {
    // BinWide missing: the four that were read fall back too; the strings are read.
    Store({{"Top", 10}, {"Left", 20}, {"Opacity", 100}, {"Options", 0x40000}}, {{"Str", " 2 "}});
    // None of the four stored integers equals its default, so a loader that kept even one of them
    // would fail here.
    tovak::StoredSettings s = Load();
    ExpectDefaultIntegers(s);
    EXPECT_EQ(s.input, "2");

    // A value that is no integer counts as missing.
    Store({{"BinWide", 16}}, {{"Top", "high"}});
    // Left, Opacity and Options remain from the first Store and BinWide is now there, so the text
    // in Top is all that breaks the set.
    ExpectDefaultIntegers(Load());

    // Top is an integer again and the set is complete. The -30 also shows that a negative position
    // is kept as it is.
    Store({{"Top", -30}, {"Left", 40}, {"Opacity", 128}, {"BinWide", 16}, {"Options", 0x40001}});
    s = Load();
    EXPECT_EQ(s.top, -30);
    EXPECT_EQ(s.left, 40);
    EXPECT_EQ(s.opacityLevel, 128);
    EXPECT_EQ(s.binWide, 16);
    EXPECT_EQ(s.options, 0x40001u);
}

TEST_F(StoredSettingsTest, OpacityAndWidthAreBroughtIntoRange) {
    struct Case {
        int opacity, binWide;
        int32_t expectedOpacity, expectedBinWide;
    };
    // Opacity is held to 20..255 and the width to 1..64: 5 becomes 20, 1000 becomes 255, 100
    // becomes 64 and -5 becomes 1. The last two cases are the limits themselves, which must pass
    // unchanged.
    const Case cases[] = {
        {5, 100, 20, 64}, {1000, 0, 255, 1}, {-7, -5, 20, 1}, {20, 1, 20, 1}, {255, 64, 255, 64}};
    for (const Case& c : cases) {
        // All five integers are needed here; with one missing, the defaults 255 and 64 would
        // replace the values under test.
        Store({{"Top", 0},
               {"Left", 0},
               {"Opacity", c.opacity},
               {"BinWide", c.binWide},
               {"Options", 0}});
        const tovak::StoredSettings s = Load();
        EXPECT_EQ(s.opacityLevel, c.expectedOpacity) << c.opacity;
        EXPECT_EQ(s.binWide, c.expectedBinWide) << c.binWide;
    }
}

TEST_F(StoredSettingsTest, HistoryIsReadTrimmedUpToTheFirstEmptyValue) {
    Store({}, {{"HIST00", "delta"},
               {"HIST01", " Alpha\t"},
               {"HIST02", "delta"},  // duplicates are not filtered
               {"HIST03", " \t"},    // blank: the end of the list
               {"HIST04", "after the gap"}});
    EXPECT_EQ(Load().history, (QStringList{"delta", "Alpha", "delta"}));
}

TEST_F(StoredSettingsTest, SaveWritesThirtyEntriesTheInputAndTheIntegers) {
    tovak::StoredSettings s;
    // Five entries more than are kept: e0 to e29 are saved, e30 to e34 are dropped.
    for (int i = 0; i < 35; ++i) s.history << QString("e%1").arg(i);
    s.input = "  d-4 ";
    s.top = 70;
    s.left = 60;
    s.opacityLevel = 40;
    s.binWide = 32;
    // The top bit is set, so the value is stored as a negative int and must come back as the same
    // unsigned number.
    s.options = 0x80000001;
    ASSERT_TRUE(Save(s));
    // The number in the name is padded to two digits, so entry 3 is looked up as HIST03.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(StoredString(qPrintable(QString("HIST%1").arg(i, 2, 10, QChar('0')))),
                  QString("e%1").arg(i));
    EXPECT_EQ(StoredString("HIST30"), "") << "never written";
    EXPECT_EQ(StoredString("Str"), "  d-4 ") << "stored untrimmed";
    EXPECT_EQ(StoredInteger("Options"), static_cast<int>(0x80000001));

    const tovak::StoredSettings back = Load();
    EXPECT_EQ(back.history, s.history.mid(0, 30));
    EXPECT_EQ(back.input, "d-4");
    EXPECT_EQ(back.top, 70);
    EXPECT_EQ(back.left, 60);
    EXPECT_EQ(back.opacityLevel, 40);
    EXPECT_EQ(back.binWide, 32);
    EXPECT_EQ(back.options, 0x80000001u);

    // A shorter list erases the older tail.
    s.history = {"last"};
    ASSERT_TRUE(Save(s));
    EXPECT_EQ(Load().history, QStringList{"last"});
    // HIST01 held "e1" from the first save. Loading stops at the first empty value, so a leftover
    // here would bring the old entries back behind "last".
    EXPECT_EQ(StoredString("HIST01"), "");
}

TEST_F(StoredSettingsTest, CompletionIsOnUnlessStoredAsZero) {
    EXPECT_TRUE(Load().completion) << "no key";
    // Alone: the five integers' all-or-none does not touch it.
    Store({{"Completion", 0}});
    EXPECT_FALSE(Load().completion);
    Store({{"Completion", 1}});
    EXPECT_TRUE(Load().completion);

    tovak::StoredSettings s;
    s.completion = false;
    ASSERT_TRUE(Save(s));
    EXPECT_EQ(StoredInteger("Completion"), 0);
    EXPECT_FALSE(Load().completion);
    // A missing value also loads as true, so the stored 1 is checked directly: the earlier 0 must
    // really be overwritten.
    s.completion = true;
    ASSERT_TRUE(Save(s));
    EXPECT_EQ(StoredInteger("Completion"), 1);
}

}  // namespace
