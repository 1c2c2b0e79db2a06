#include "platform/ini_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/install_layout.h"

namespace settings {
namespace {

// Tries it: permission bits say nothing for root or on a read-only mount.
bool can_make_files_in(const QString& folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();  // removed again when probe goes
}

}  // namespace

QString ini_file_location(const QString& executable_path, const QString& file_name,
                          const QString& config_folder) {
    const QString beside = QFileInfo(executable_path).absolutePath();
    // An installed program's folder belongs to the system, whoever can write there.
    const bool installed = !install_layout::data_folder(executable_path).isEmpty();
    if (!installed && can_make_files_in(beside)) return QDir(beside).absoluteFilePath(file_name);
    QDir().mkpath(config_folder);
    return QDir(config_folder).absoluteFilePath(file_name);
}

QString ini_file_location(const QString& executable_path, const QString& file_name) {
    return ini_file_location(executable_path, file_name,
                             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

}  // namespace settings
