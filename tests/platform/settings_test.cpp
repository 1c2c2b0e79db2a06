/*
 * Checks a settings store that is addressed by registry-style key names and keeps its values in
 * ini files. Most tests give it a scratch folder, where the key \SOFTWARE\KNB\ZOMAR becomes
 * KNB/ZOMAR.ini; the native test uses the default place, KNB/ZOMAR.conf under XDG_CONFIG_HOME. A
 * key is opened for reading or for all access, used, and closed, and close_key tells whether the
 * values were stored. Tests of odd contents or a blocked folder put files in place themselves,
 * without the store.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <iterator>
#include <optional>

namespace {

const QString kKey = QStringLiteral("\\SOFTWARE\\KNB\\ZOMAR");

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString store_file() const { return dir_.filePath("KNB/ZOMAR.ini"); }
    // QFile::open creates no folders, so the parent is made first. The file is closed when f goes
    // out of scope, which puts the bytes on disk before the caller opens the store. A failed
    // ASSERT leaves only this helper, not the calling test.
    void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsTest, AbsentKeyIsNotOpenedForReadingNorCreated) {
    settings::registry reg(dir_.path());
    EXPECT_FALSE(reg.open_key(kKey, settings::access::read));
    EXPECT_FALSE(reg.is_open());
    EXPECT_EQ(reg.read_integer("Top"), std::nullopt);
    EXPECT_EQ(reg.read_string("Str"), QString());
    EXPECT_FALSE(QFile::exists(store_file()));
    EXPECT_FALSE(QDir(dir_.filePath("KNB")).exists());
}

TEST_F(SettingsTest, ValuesRoundTrip) {
    const int integers[] = {200, -5, 0, 0x35F7F70, INT_MIN, INT_MAX};
    // Many of these have a meaning in the ini syntax: a comma separates list items, @ begins a
    // typed value, and quotes, backslashes, semicolons and brackets are markup. Each has to come
    // back as the plain text it was.
    const QString strings[] = {
        "",
        " untrimmed input ",
        "4k7//10k",
        "a, b",
        "\"quoted\"",
        "@Invalid()",
        "back\\slash",
        "semi;colon",
        "key=value",
        "#hash",
        "[group]",
        "line\nbreak",
        "tab\there",
        "caf\u00e9 \u20ac",
        "HIST%02d",
    };
    settings::registry reg(dir_.path());
    ASSERT_TRUE(reg.open_key(kKey, settings::access::all));
    for (std::size_t i = 0; i < std::size(integers); ++i)
        reg.write_integer(QString("I%1").arg(i), integers[i]);
    // The number is padded to two digits, giving HIST00 to HIST14.
    for (std::size_t i = 0; i < std::size(strings); ++i)
        reg.write_string(QString("HIST%1").arg(i, 2, 10, QChar('0')), strings[i]);
    EXPECT_TRUE(reg.close_key());
    EXPECT_TRUE(QFile::exists(store_file()));

    // A second object reads the values back, so nothing held in the first one can answer for it.
    settings::registry again(dir_.path());
    ASSERT_TRUE(again.open_key(kKey, settings::access::read));
    for (std::size_t i = 0; i < std::size(integers); ++i)
        EXPECT_EQ(again.read_integer(QString("I%1").arg(i)), integers[i]) << i;
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(again.read_string(QString("HIST%1").arg(i, 2, 10, QChar('0'))), strings[i]) << i;
    EXPECT_EQ(again.read_integer("Missing"), std::nullopt);
    // A null QString equals an empty one, so a missing string looks the same here as a stored
    // empty one. Integers differ: a missing one is nullopt, a stored 0 is 0.
    EXPECT_EQ(again.read_string("Missing"), QString());
    EXPECT_EQ(again.read_integer("HIST02"), std::nullopt);  // "4k7//10k" is no integer
}

TEST_F(SettingsTest, ValuesOfTheWrongTypeFail) {
    put(store_file(),
        "[General]\n"
        "Top=1, 2\n"
        "Left=abc\n"
        "Opacity=1.5\n"
        "BinWide=99999999999\n"
        "Options=@Rect(1 2 3 4)\n"
        "Good=-17\n"
        "HIST00=a, b\n"
        "HIST01=@Rect(1 2 3 4)\n"
        "HIST02=plain\n"
        "Str=\" spaced \"\n");
    settings::registry reg(dir_.path());
    ASSERT_TRUE(reg.open_key(kKey, settings::access::read));
    // An integer is taken whole or not at all: 1.5 is not rounded, and 99999999999 is beyond the
    // 2147483647 that an int can hold.
    for (const char* name : {"Top", "Left", "Opacity", "BinWide", "Options", "HIST02"})
        EXPECT_EQ(reg.read_integer(name), std::nullopt) << name;
    EXPECT_EQ(reg.read_integer("Good"), -17);
    EXPECT_EQ(reg.read_string("HIST00"), QString());  // a list
    EXPECT_EQ(reg.read_string("HIST01"), QString());  // a rectangle
    EXPECT_EQ(reg.read_string("HIST02"), "plain");
    EXPECT_EQ(reg.read_string("Str"), " spaced ");
}

TEST_F(SettingsTest, ReadAccessWritesNothing) {
    settings::registry reg(dir_.path());
    ASSERT_TRUE(reg.open_key(kKey, settings::access::all));
    reg.write_string("Str", "kept");
    ASSERT_TRUE(reg.close_key());
    ASSERT_TRUE(reg.open_key(kKey, settings::access::read));
    reg.write_string("Str", "changed");
    reg.write_integer("Top", 1);
    // The writes were dropped without an error, so closing still succeeds.
    EXPECT_TRUE(reg.close_key());
    reg.write_string("Str", "closed");  // no key open: ignored
    ASSERT_TRUE(reg.open_key(kKey, settings::access::read));
    EXPECT_EQ(reg.read_string("Str"), "kept");
    EXPECT_EQ(reg.read_integer("Top"), std::nullopt);
}

TEST_F(SettingsTest, KeyNames) {
    settings::registry reg(dir_.path());
    ASSERT_TRUE(reg.open_key("\\software\\KNB\\ZOMAR\\Sub\\Deeper", settings::access::all));
    reg.write_integer("Top", 7);
    ASSERT_TRUE(reg.close_key());
    // The first backslash is optional, a last one is ignored, and the case of SOFTWARE does not
    // matter, so this names the key written above.
    ASSERT_TRUE(reg.open_key("SOFTWARE\\KNB\\ZOMAR\\Sub\\Deeper\\", settings::access::read));
    EXPECT_EQ(reg.read_integer("Top"), 7);
    // The values of a subkey are not the key's own.
    ASSERT_TRUE(reg.open_key(kKey, settings::access::read));
    EXPECT_EQ(reg.read_integer("Top"), std::nullopt);
    EXPECT_FALSE(reg.open_key("\\SOFTWARE\\KNB\\Other", settings::access::read));

    // A name needs SOFTWARE and at least two more parts. Anything else is refused even with full
    // access, and no key is left open.
    for (const char* bad : {"", "\\SOFTWARE", "\\SOFTWARE\\KNB", "\\HARDWARE\\KNB\\ZOMAR"}) {
        EXPECT_FALSE(reg.open_key(bad, settings::access::all)) << bad;
        EXPECT_FALSE(reg.is_open()) << bad;
    }
}

TEST_F(SettingsTest, UnwritableStore) {
    // Root ignores permission bits, so the store's folder is made a regular file.
    put(dir_.filePath("KNB"), "not a folder");
    settings::registry reg(dir_.path());
    // KNB/ZOMAR.ini cannot be made below a regular file, and this already shows on opening, before
    // a value is written.
    EXPECT_FALSE(reg.open_key(kKey, settings::access::all));
    EXPECT_FALSE(reg.open_key(kKey, settings::access::read));
}

TEST_F(SettingsTest, FailedStoreIsReportedOnClose) {
    settings::registry reg(dir_.path());
    ASSERT_TRUE(reg.open_key(kKey, settings::access::all));
    reg.write_integer("Top", 1);
    // The folder disappears behind the open key.
    ASSERT_TRUE(QDir(dir_.filePath("KNB")).removeRecursively());
    put(dir_.filePath("KNB"), "not a folder");
    // write_integer returns nothing, so closing is where the caller learns of the loss. The key is
    // closed all the same.
    EXPECT_FALSE(reg.close_key());
    EXPECT_FALSE(reg.is_open());
}

TEST(SettingsNative, UsesTheOrganisationAndApplication) {
    // The test's main moved the configuration folder to a scratch folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Stops the test before it could write to the user's own settings.
    ASSERT_FALSE(config.isEmpty());
    const QString file = config + "/KNB/ZOMAR.conf";
    settings::registry reg;
    EXPECT_FALSE(reg.open_key(kKey, settings::access::read));
    ASSERT_TRUE(reg.open_key(kKey, settings::access::all));
    reg.write_integer("BinWide", 32);
    ASSERT_TRUE(reg.close_key());
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_TRUE(reg.open_key(kKey, settings::access::read));
    EXPECT_EQ(reg.read_integer("BinWide"), 32);
    reg.close_key();
    // The test expects no such key at its start, so the file must go for a repeated run in the
    // same folder to pass.
    QFile::remove(file);
}

}  // namespace
