#include "apps/tovak/application_setup.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

#include "platform/install_layout.h"

namespace tovak {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("tovak"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVAK_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tovak")));
    // The first refresh replaces it by the expression.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tovak"));
}

QString HelpPage() {
    return install_layout::help_page(QStringLiteral("tovak.html"));
}

QString WindowUsageText() {
    return QStringLiteral(
               "usage: tovak [--help | --version]\n"
               "\n"
               "Opens the formula calculator's window: every keystroke evaluates the\n"
               "expression and shows its result in every representation switched on.\n"
               "Other arguments are left to Qt. tovak-cli prints the same lines on a\n"
               "terminal.\n"
               "\n"
               "  --help     show this text\n"
               "  --version  show the version\n"
               "\n"
               "Help page: ") +
           HelpPage() + u'\n';
}

const char* VersionText() {
    return "tovak " TOVAK_VERSION "\n";
}

}  // namespace tovak
