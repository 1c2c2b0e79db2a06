// Process-wide set-up of the Pemrix window program, and what it prints instead
// of opening its window.
#pragma once

#include <string>

#include <QString>

namespace pemrix {

// Made right after the QApplication object exists and before any window: names
// the application "Pemrix" of the organisation "KNB" (the window class that
// desktops match with the menu entry; and the user's configuration folder,
// KNB/Pemrix, where the INI file lives when the program is installed), its
// desktop file and its icon, and keeps the point as the decimal separator of
// printf, scanf and strtod (platform::set_up_application).
void SetUpApplication();

// The help page that F1 shows.
QString HelpPage();

// What "pemrix --help" prints: the usage and where the help page is. Needs the
// QCoreApplication object, but no display.
QString WindowUsageText();
// What "pemrix --version" prints.
std::string VersionText();

}  // namespace pemrix
