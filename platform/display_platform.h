// Which of Qt's display platforms a window program asks for, decided from the
// environment before the QApplication exists.
//
// Under Wayland a client can neither place its window nor make it transparent, so
// a program that restores its window's position or sets its opacity runs better
// through XWayland (Qt's "xcb" platform) where that is there. A platform the user
// chose (QT_QPA_PLATFORM) is always kept.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct platform_choice {
    // The platform to ask for (set as QT_QPA_PLATFORM), or none to leave Qt's choice.
    std::optional<std::string> platform;
    // Whether the program runs on Wayland itself, where placement and opacity are
    // the compositor's: worth one line on standard error.
    bool placement_unsupported = false;
};

// environment: the value of a variable, or nullopt when it is unset. Reads
// QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE and DISPLAY.
platform_choice choose_display_platform(
    const std::function<std::optional<std::string>(const char*)>& environment);

// Decides from the process environment, sets QT_QPA_PLATFORM when the choice says
// so, and tells standard error once, naming program, when the window cannot be
// placed or made transparent.
void use_best_display_platform(const char* program);

}  // namespace platform
