// The main of the window test programs: one QApplication on Qt's offscreen
// platform, set up as the program sets itself up, with the user's configuration
// folder moved to a scratch folder first, so no test can touch the user's own
// settings or files.
#pragma once

namespace test_support {

// Runs every test after calling set_up (the program's own application set-up,
// or null) on the new QApplication; before_application (or null) runs just
// before the QApplication is made, with the test flags already read.
int RunWindowTests(int argc, char** argv, void (*set_up)(), void (*before_application)() = nullptr);

// For the locale tests: makes a de_DE.UTF-8 locale, whose decimal separator is a
// comma, in a scratch folder and selects it for the whole process (LOCPATH,
// LC_ALL), so that QApplication takes it up. False when localedef or the locale
// sources are missing. Listing the tests needs no locale and makes none.
bool SelectCommaLocale();

}  // namespace test_support
