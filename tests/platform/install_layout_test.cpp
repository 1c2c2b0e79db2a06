#include "platform/install_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An installed tovak under usr/, with its help page, and a Pemrix installed under
// opt/ whose data folder holds no help page.
class InstallLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (const char* folder :
             {"usr/bin", "usr/share/tovak/help", "opt/bin", "opt/share/pemrix", "build/apps/tovak"})
            ASSERT_TRUE(QDir(dir_.path()).mkpath(folder));
        QFile page(at("usr/share/tovak/help/tovak.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    QString at(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(InstallLayoutTest, DataFolderBesideTheExecutablesFolder) {
    EXPECT_EQ(install_layout::data_folder(at("usr/bin/tovak")), at("usr/share/tovak"));
    EXPECT_EQ(install_layout::data_folder(at("usr/bin/../bin/tovak")), at("usr/share/tovak"));
    EXPECT_EQ(install_layout::data_folder(at("opt/bin/pemrix")), at("opt/share/pemrix"));
    // Named after the executable: another program in the same folder has none.
    EXPECT_EQ(install_layout::data_folder(at("usr/bin/tovak-cli")), "");
    EXPECT_EQ(install_layout::data_folder(at("build/apps/tovak/tovak")), "");
}

TEST_F(InstallLayoutTest, HelpPageInstalledOrBuiltIn) {
    EXPECT_EQ(install_layout::help_page(at("usr/bin/tovak"), "tovak.html"),
              at("usr/share/tovak/help/tovak.html"));
    EXPECT_EQ(install_layout::help_page(at("usr/bin/tovak"), "other.html"), ":/help/other.html");
    EXPECT_EQ(install_layout::help_page(at("opt/bin/pemrix"), "pemrix.html"), ":/help/pemrix.html");
    EXPECT_EQ(install_layout::help_page(at("build/apps/tovak/tovak"), "tovak.html"),
              ":/help/tovak.html");
}

}  // namespace
