#include "apps/pemrix/application_setup.h"

#include <QCoreApplication>

#include <clocale>

namespace pemrix {

void SetUpApplication() {
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("KNB"));
    QCoreApplication::setApplicationName(QStringLiteral("Pemrix"));
}

}  // namespace pemrix
