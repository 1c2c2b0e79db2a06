#include "apps/tovak/application_setup.h"

#include <QApplication>

#include <clocale>

namespace tovak {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("ZOMAR"));
    // No application display name: Qt would append it to every window title,
    // and the main window's title is "Calc: " and the input, exactly.
}

}  // namespace tovak
