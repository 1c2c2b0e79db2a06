// Process-wide set-up of the tovak window program, and what it prints instead
// of opening its window.
#pragma once

#include <string>

#include <QString>

namespace tovak {

// Made right after the QApplication object exists and before any window: names
// the application "tovak" (the window class that desktops match with the menu
// entry), its desktop file and its icon, and keeps the point as the engine's
// decimal separator (platform::set_up_application). The settings keep their own
// key, "\SOFTWARE\KNB\ZOMAR".
void SetUpApplication();

// The help page that F1 and the help function show.
QString HelpPage();

// What "tovak --help" prints: the usage and where the help page is. Needs the
// QCoreApplication object, but no display.
QString WindowUsageText();
// What "tovak --version" prints.
std::string VersionText();

}  // namespace tovak
