// Process-wide set-up of the tovak window program, made right after the
// QApplication object exists and before any window.
#pragma once

namespace tovak {

// Names the application "ZOMAR" of the organisation "KNB" (the owner of its
// settings) and puts LC_NUMERIC back to "C":
// QApplication has set every locale category from the environment, and the
// engine's number reading and printing (strtod, printf) must keep the point as
// the decimal separator whatever the user's locale.
void SetUpApplication();

}  // namespace tovak
