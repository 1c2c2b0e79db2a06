// Process-wide set-up of the Pemrix window program, made right after the
// QApplication object exists and before any window.
#pragma once

namespace pemrix {

// Names the application "Pemrix" of the organisation "KNB" (which places the
// user's configuration folder) and puts LC_NUMERIC back to "C": QApplication has
// set every locale category from the environment, and printf, scanf and strtod
// must keep the point as the decimal separator whatever the user's locale.
void SetUpApplication();

}  // namespace pemrix
