// Runs the window tests in one QApplication on the offscreen platform, set up as
// the program sets itself up. The user's configuration folder is moved to a
// scratch folder first, so that no test can touch the user's own files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "apps/pemrix/application_setup.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform's notices about what it cannot do (raise a window,
// grab the keyboard, ...) are not the tests' business.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(u"This plugin does not support")) return;
    if (defaultHandler) defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    pemrix::SetUpApplication();
    return RUN_ALL_TESTS();
}
