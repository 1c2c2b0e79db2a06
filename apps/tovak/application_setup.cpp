#include "apps/tovak/application_setup.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

#include "platform/install_layout.h"
#include "platform/version.h"
#include "platform/window_arguments.h"

namespace tovak {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("tovak"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVAK_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tovak")));
    // No application display name: Qt would append it to every window title,
    // and the main window's title is "Calc: " and the input, exactly.
}

QString HelpPage() {
    return install_layout::help_page(QStringLiteral("tovak.html"));
}

QString WindowUsageText() {
    return window_arguments::usage_text(
        QStringLiteral("tovak"),
        QStringLiteral("Opens the formula calculator's window: every keystroke evaluates the\n"
                       "expression and shows its result in every representation switched on.\n"
                       "Other arguments are left to Qt. tovak-cli prints the same lines on a\n"
                       "terminal.\n"),
        HelpPage());
}

std::string VersionText() {
    return std::string("tovak ") + version::text() + "\n" + version::licence();
}

}  // namespace tovak
