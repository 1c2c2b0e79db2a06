// Where a window opens when the screens have changed since its place was kept
// (a monitor unplugged, a lower resolution, a larger scale): its stored or first
// place as long as the whole window, frame included, lies on one of the screens
// as they are now; otherwise moved, and shrunk if need be, onto the nearest one.
// Plain integers in the window system's coordinates, no window needed.
#pragma once

#include <vector>

namespace platform {

struct area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const area&) const = default;
};

// The window manager's frame around the client area (title bar on top).
struct frame_margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The client area to use for a window whose client area would be `client`:
// - unchanged when client and its frame lie wholly within one of `screens`
//   (their available areas);
// - else on the screen that holds most of it (or, holding none, the one nearest
//   to its centre): made no larger than that screen, though not below
//   min_width x min_height, and moved no further than needed to lie on it (the
//   frame's top-left corner on the screen when it is still too large).
// With no screens, client as it is.
area fit_onto_screens(const area& client, const frame_margins& frame,
                      const std::vector<area>& screens, int min_width, int min_height);

}  // namespace platform
