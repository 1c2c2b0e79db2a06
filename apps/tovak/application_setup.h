// Process-wide set-up of the tovak window program, and what it prints instead
// of opening its window.
#pragma once

#include <string>

#include <QString>

namespace tovak {

// Made right after the QApplication object exists and before any window. Names
// the application "tovak" (the window class that desktops match with the menu
// entry, which SetUpApplication names too) and gives it its icon, and puts
// LC_NUMERIC back to "C": QApplication has set every locale category from the
// environment, and the engine's number reading and printing (strtod, printf)
// must keep the point as the decimal separator whatever the user's locale. The
// settings keep their own key, "\SOFTWARE\KNB\ZOMAR".
void SetUpApplication();

// The help page that F1 and the help function show.
QString HelpPage();

// What "tovak --help" prints: the usage and where the help page is. Needs the
// QCoreApplication object, but no display.
QString WindowUsageText();
// What "tovak --version" prints.
std::string VersionText();

}  // namespace tovak
