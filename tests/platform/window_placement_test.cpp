// Where a window opens on the screens there are now.
#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
// GoogleTest finds PrintTo through the argument's namespace, so it has to be in platform; failures
// then show an area as 2,24 300x200.
void PrintTo(const area& a, std::ostream* out) {
    *out << a.x << "," << a.y << " " << a.width << "x" << a.height;
}
}  // namespace platform

namespace {

using platform::area;

TEST(FitOntoScreens, Table) {
    // The frame takes 24 above the client area and 2 on each other side. On the 1920 wide screen a
    // client area may thus reach from x 2 to 1918.
    const platform::frame_margins frame{2, 24, 2, 2};
    const area wide{0, 0, 1920, 1080}, small{0, 0, 1024, 600};
    const area right{1920, 0, 1280, 1024};  // a second monitor beside the first
    struct Case {
        const char* what;
        area client;
        std::vector<area> screens;
        int minWidth, minHeight;
        area expected;
    };
    // On the small screen 1024 - 2 - 2 leaves a width of 1020 and 600 - 24 - 2 a height of 574. A
    // minimum width of 1100 wins over the 1020, and the window then starts at the left edge and
    // runs over the right one. Between two screens, the client area from 1700 to 2300 has 220 on
    // the first and 380 on the second, so it moves to 1920 + 2.
    const Case cases[] = {
        {"fits: kept as stored", {200, 200, 710, 500}, {wide}, 300, 200, {200, 200, 710, 500}},
        {"fits on the second screen: kept",
         {2000, 100, 700, 500},
         {wide, right},
         300,
         200,
         {2000, 100, 700, 500}},
        {"far off to the top left: onto the screen, title bar shown",
         {-5000, -3000, 300, 200},
         {wide},
         100,
         100,
         {2, 24, 300, 200}},
        {"over the right edge: moved left just enough",
         {1500, 100, 600, 400},
         {wide},
         100,
         100,
         {1918 - 600, 100, 600, 400}},
        {"the title bar above the top: moved down",
         {100, 10, 300, 200},
         {wide},
         100,
         100,
         {100, 24, 300, 200}},
        {"too large for a small screen: shrunk and moved",
         {317, 187, 1200, 700},
         {small},
         400,
         300,
         {2, 24, 1020, 574}},
        {"no smaller than its minimum: at the screen's corner",
         {500, 300, 1200, 700},
         {small},
         1100,
         300,
         {2, 24, 1100, 574}},
        {"the monitor unplugged: onto the nearest screen",
         {3300, 500, 700, 400},
         {wide},
         100,
         100,
         {1918 - 700, 500, 700, 400}},
        {"between two screens: onto the one holding most",
         {1700, 100, 600, 400},
         {wide, right},
         100,
         100,
         {1922, 100, 600, 400}},
        {"no screens: as it is", {-5000, -3000, 300, 200}, {}, 100, 100, {-5000, -3000, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::fit_onto_screens(c.client, frame, c.screens, c.minWidth, c.minHeight),
                  c.expected);
    }
}

}  // namespace
