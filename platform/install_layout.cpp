/*
 * Derives the data folder from the executable's path alone and looks on the disk at each call,
 * keeping nothing between calls.
 */
#include "platform/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace install_layout {

QString data_folder(const QString& executable_path) {
    const QFileInfo executable(executable_path);
    // The ".." is resolved as text: /usr/bin/tovak gives /usr/share/tovak.
    const QString folder = QDir::cleanPath(executable.absolutePath() +
                                           QStringLiteral("/../share/") + executable.fileName());
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString help_page(const QString& executable_path, const QString& page) {
    const QString data = data_folder(executable_path);
    if (!data.isEmpty()) {
        const QString installed = data + QStringLiteral("/help/") + page;
        // Checked for each page, so one missing from an installed help folder still comes from the
        // resources.
        if (QFileInfo(installed).isFile()) return installed;
    }
    return QStringLiteral(":/help/") + page;
}

QString help_page(const QString& page) {
    return help_page(QCoreApplication::applicationFilePath(), page);
}

}  // namespace install_layout
