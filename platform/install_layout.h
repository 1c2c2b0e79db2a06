// Where a program finds what was installed with it.
//
// Installed, a program lives in <prefix>/bin/<name> and its data in
// <prefix>/share/<name>, its help pages in the folder help/ there. A program run
// from its build tree, or copied somewhere on its own, has no such folder and
// uses the copies built into it.
#pragma once

#include <QString>

namespace install_layout {

// <prefix>/share/<name> for the executable <prefix>/bin/<name> (absolute), when
// that folder exists; otherwise empty.
QString data_folder(const QString& executable_path);

// The help page named page ("tovak.html"): the installed file when there is one,
// otherwise the copy among the program's Qt resources, ":/help/<page>".
QString help_page(const QString& executable_path, const QString& page);
// The same for the running program (QCoreApplication must exist).
QString help_page(const QString& page);

}  // namespace install_layout
