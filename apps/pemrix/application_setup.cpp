#include "apps/pemrix/application_setup.h"

#include <QGuiApplication>
#include <QIcon>

#include <clocale>

#include "platform/install_layout.h"

namespace pemrix {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("Pemrix"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVAK_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pemrix")));
}

QString HelpPage() {
    return install_layout::help_page(QStringLiteral("pemrix.html"));
}

QString WindowUsageText() {
    return QStringLiteral(
               "usage: pemrix [--help | --version]\n"
               "\n"
               "Opens Pemrix, the tester of regular expressions, printf formats and scanf\n"
               "formats, whose results follow every keystroke. Other arguments are left\n"
               "to Qt. pemrix-cli prints the same results on a terminal.\n"
               "\n"
               "  --help     show this text\n"
               "  --version  show the version\n"
               "\n"
               "Help page: ") +
           HelpPage() + u'\n';
}

const char* VersionText() {
    return "Pemrix " TOVAK_VERSION "\n";
}

}  // namespace pemrix
