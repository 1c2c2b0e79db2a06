// The display platform chosen from the environment before Qt starts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/display_platform.h"

namespace {

// "xcb" is expected only where Wayland is named by WAYLAND_DISPLAY or the session type, DISPLAY is
// not empty and QT_QPA_PLATFORM is unset.
TEST(DisplayPlatform, XWaylandUnlessTheUserChose) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
        const char* platform;  // nullptr: Qt's own choice
        bool unsupported;
    };
    const Case cases[] = {
        {"plain X11", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, nullptr, false},
        {"Wayland with XWayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         "xcb",
         false},
        {"Wayland named only by the session type",
         {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
         "xcb",
         false},
        {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr, true},
        {"an empty DISPLAY is no X server",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}},
         nullptr,
         true},
        {"the user chose Wayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         nullptr,
         true},
        {"the user chose xcb",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "xcb"}},
         nullptr,
         false},
        {"the user chose offscreen under X11",
         {{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}},
         nullptr,
         false},
        {"an empty WAYLAND_DISPLAY is no Wayland",
         {{"WAYLAND_DISPLAY", ""}, {"DISPLAY", ":0"}},
         nullptr,
         false},
        {"nothing at all", {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The variables come through a callback, so the rows need not alter the process
        // environment and cannot disturb one another.
        const platform::platform_choice choice =
            platform::choose_display_platform([&](const char* name) -> std::optional<std::string> {
                // An unset variable gives nullopt, while one set to nothing gives an empty string.
                // The rows with an empty DISPLAY or WAYLAND_DISPLAY depend on that difference
                // reaching the chooser.
                const auto found = c.environment.find(name);
                if (found == c.environment.end()) return std::nullopt;
                return found->second;
            });
        EXPECT_EQ(choice.platform.value_or("<none>"), c.platform ? c.platform : "<none>");
        // The flag is separate from the platform: Wayland without DISPLAY and a user's own choice
        // of Wayland both give no override but do set it.
        EXPECT_EQ(choice.placement_unsupported, c.unsupported);
    }
}

}  // namespace
