// Process-wide set-up of the Pemrix window program, and what it prints instead
// of opening its window.
#pragma once

#include <string>

#include <QString>

namespace pemrix {

// Made right after the QApplication object exists and before any window. Names
// the application "Pemrix" of the organisation "KNB" (the window class that
// desktops match with the menu entry, which SetUpApplication names too; and the
// user's configuration folder, KNB/Pemrix, where the INI file lives when the
// program is installed), gives it its icon, and puts LC_NUMERIC back to "C":
// QApplication has set every locale category from the environment, and printf,
// scanf and strtod must keep the point as the decimal separator whatever the
// user's locale.
void SetUpApplication();

// The help page that F1 shows.
QString HelpPage();

// What "pemrix --help" prints: the usage and where the help page is. Needs the
// QCoreApplication object, but no display.
QString WindowUsageText();
// What "pemrix --version" prints.
std::string VersionText();

}  // namespace pemrix
