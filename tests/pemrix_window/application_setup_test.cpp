// What the program tells the desktop, and where the user's INI file stays.
#include "apps/pemrix/application_setup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/ini_location.h"

namespace {

TEST(ApplicationSetup, NamesTheWindowClassAndTheMenuEntry) {
    // The test main made the set-up. The application's name is the window class
    // that the menu entry's StartupWMClass names; the desktop file name is the
    // entry's own name.
    EXPECT_EQ(QCoreApplication::applicationName(), "Pemrix");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.tovak.pemrix");
}

TEST(ApplicationSetup, InstalledTheIniFileStaysInTheConfigurationFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/pemrix"));
    // The test main moved the user's configuration folder to a scratch folder.
    EXPECT_EQ(settings::ini_file_location(prefix.filePath("bin/pemrix"), "Pemrix.INI"),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/KNB/Pemrix/Pemrix.INI");
}

}  // namespace
