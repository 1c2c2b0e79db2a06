#include "apps/tovak/application_setup.h"

#include <QApplication>

#include <clocale>

namespace tovak {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("ZOMAR"));
    // The first refresh replaces it by the expression.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tovak"));
}

}  // namespace tovak
