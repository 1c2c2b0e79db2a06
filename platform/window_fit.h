// A window moved, and shrunk if need be, onto the screens there are now
// (window_placement.h), before or after it is first shown.
#pragma once

#include <QSize>

class QWidget;

#include "platform/window_placement.h"

namespace platform {

// The window manager's frame around window: its own when the window has one
// already, else an estimate from the style (a title bar and thin borders), on
// the generous side so that a window placed by it is not cut.
frame_margins frame_of(const QWidget* window);

// Fits window's client area, with frame_of(window), onto the screens' available
// areas. Not below minimum.
void fit_window_onto_screens(QWidget* window, QSize minimum);

}  // namespace platform
