// A window moved, and shrunk if need be, onto the screens there are now
// (window_placement.h), before or after it is first shown.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Fits window's client area onto the screens' available areas, with its frame:
// the window manager's when the window has one already, else an estimate from
// the style (a title bar and thin borders). Not below minimum.
void fit_window_onto_screens(QWidget* window, QSize minimum);

}  // namespace platform
