// Runs the Qt tests of the platform layer in one QApplication on the offscreen
// platform, with the user's configuration folder moved to a scratch folder so
// that no test ever reads or writes the user's own settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir config_home;
    if (!config_home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_home.path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
