/*
 * Detects a Wayland session from environment variables and picks the Qt platform to ask for. The
 * decision takes its environment as a function and changes nothing; use_best_display_platform
 * feeds it the real one and applies the result. It must run before the QApplication is created,
 * which reads QT_QPA_PLATFORM.
 */
#include "platform/display_platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

platform_choice choose_display_platform(
    const std::function<std::optional<std::string>(const char*)>& environment) {
    // A variable set to the empty text counts as unset.
    const auto set = [&](const char* name) {
        const std::optional<std::string> value = environment(name);
        return value && !value->empty();
    };
    const std::optional<std::string> session = environment("XDG_SESSION_TYPE");
    const bool wayland = set("WAYLAND_DISPLAY") || (session && *session == "wayland");
    platform_choice choice;
    if (!wayland) return choice;
    if (set("QT_QPA_PLATFORM")) {
        // The user's choice; only a Wayland platform loses placement and opacity.
        choice.placement_unsupported = environment("QT_QPA_PLATFORM")->starts_with("wayland");
        return choice;
    }
    // With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 this gives "xcb" and no warning; without
    // DISPLAY there is no X server to turn to.
    if (set("DISPLAY"))
        choice.platform = "xcb";  // XWayland
    else
        choice.placement_unsupported = true;
    return choice;
}

void use_best_display_platform(const char* program) {
    const platform_choice choice =
        choose_display_platform([](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (!value) return std::nullopt;
            return std::string(value);
        });
    // Overwriting loses no choice of the user's: a platform is only picked when the variable is
    // unset or empty.
    if (choice.platform) setenv("QT_QPA_PLATFORM", choice.platform->c_str(), 1);
    if (choice.placement_unsupported)
        std::fprintf(stderr,
                     "%s: running on Wayland, where the window's saved position and its "
                     "opacity cannot be applied\n",
                     program);
}

}  // namespace platform
