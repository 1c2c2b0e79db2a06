// Where Pemrix keeps its INI file.
#pragma once

#include <QString>

namespace settings {

// The file file_name beside the executable when the program is not installed
// (install_layout::data_folder is empty) and new files can be made in the
// executable's folder (saving replaces the file by a new one, so the folder itself
// must take writes); otherwise file_name in config_folder, which is created when
// missing. The result is an absolute path.
QString ini_file_location(const QString& executable_path, const QString& file_name,
                          const QString& config_folder);
// The same with the user's configuration folder of the application
// (QStandardPaths::AppConfigLocation) as config_folder.
QString ini_file_location(const QString& executable_path, const QString& file_name);

}  // namespace settings
