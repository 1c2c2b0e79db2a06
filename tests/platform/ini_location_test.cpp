#include "platform/ini_location.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class IniLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("bin"));
        // An installed Pemrix: usr/bin/pemrix with its data in usr/share/pemrix.
        ASSERT_TRUE(QDir(dir_.path()).mkpath("usr/bin"));
        ASSERT_TRUE(QDir(dir_.path()).mkpath("usr/share/pemrix"));
        QFile plain(dir_.filePath("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    QString at(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(IniLocationTest, BesideTheExecutableOrInTheConfigurationFolder) {
    struct Case {
        const char* executable;
        const char* expected;
    };
    // Root ignores permission bits, so the folders that take no files are a regular
    // file and a folder that does not exist.
    const Case cases[] = {
        {"bin/Pemrix", "bin/Pemrix.INI"},
        {"bin/../bin/Pemrix", "bin/Pemrix.INI"},
        {"plain/Pemrix", "config/Pemrix/Pemrix.INI"},
        {"missing/Pemrix", "config/Pemrix/Pemrix.INI"},
        // Installed: never in the system's folder, even where it takes files.
        {"usr/bin/pemrix", "config/Pemrix/Pemrix.INI"},
    };
    for (const Case& c : cases) {
        const QString found =
            settings::ini_file_location(at(c.executable), "Pemrix.INI", at("config/Pemrix"));
        EXPECT_EQ(found, at(c.expected)) << c.executable;
    }
    EXPECT_TRUE(QDir(at("config/Pemrix")).exists());  // made for the file
    EXPECT_FALSE(QDir(at("missing")).exists());
    // The check for a writable folder leaves nothing behind.
    for (const char* folder : {"bin", "usr/bin"})
        EXPECT_TRUE(QDir(at(folder))
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty())
            << folder;
}

TEST_F(IniLocationTest, DefaultsToTheApplicationsConfigurationFolder) {
    // The test's main moved the user's configuration folder to a scratch folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    const QString old_name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("Pemrix");
    EXPECT_EQ(settings::ini_file_location(at("plain/Pemrix"), "Pemrix.INI"),
              config + "/Pemrix/Pemrix.INI");
    EXPECT_TRUE(QDir(config + "/Pemrix").exists());
    EXPECT_EQ(settings::ini_file_location(at("bin/Pemrix"), "Pemrix.INI"), at("bin/Pemrix.INI"));
    QCoreApplication::setApplicationName(old_name);
}

}  // namespace
