#include "window_tests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace test_support {
namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform's notices about what it cannot do (raise a window,
// grab the keyboard, ...) are not the tests' business.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(u"This plugin does not support")) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

// Scratch folders that live as long as the test program.
QTemporaryDir& ScratchFolder() {
    static QTemporaryDir folder;
    return folder;
}

}  // namespace

int RunWindowTests(int argc, char** argv, void (*set_up)(), void (*before_application)()) {
    if (!ScratchFolder().isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ScratchFolder().filePath("config")));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    if (before_application) before_application();
    QApplication app(argc, argv);
    if (set_up) set_up();
    return RUN_ALL_TESTS();
}

bool SelectCommaLocale() {
    if (::testing::GTEST_FLAG(list_tests) || !ScratchFolder().isValid()) return false;
    const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                ScratchFolder().filePath("de_DE.UTF-8").toStdString() +
                                "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    qputenv("LOCPATH", QFile::encodeName(ScratchFolder().path()));
    qputenv("LC_ALL", "de_DE.UTF-8");
    return true;
}

}  // namespace test_support
