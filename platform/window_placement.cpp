/*
 * Works on the framed rectangle: the client area is widened by the frame, a screen is chosen, size
 * and position are limited to it, and the frame is taken off again. Sizes are settled before
 * positions, because clamp_span needs the final size.
 */
#include "platform/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

bool contains(const area& outer, const area& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::int64_t overlap(const area& a, const area& b) {
    const std::int64_t w =
        std::min<std::int64_t>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const std::int64_t h =
        std::min<std::int64_t>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both spans are tested because two negative ones, from areas apart in both directions, would
    // multiply to a positive number.
    return w > 0 && h > 0 ? w * h : 0;
}

// The squared distance from a point to the nearest point of an area.
std::int64_t distance_squared(std::int64_t px, std::int64_t py, const area& a) {
    // At most one outer term is positive; inside the span the 0 wins. For a span from 0 to 100, px
    // = 130 gives 30.
    const std::int64_t dx = std::max<std::int64_t>({a.x - px, 0, px - (a.x + a.width)});
    const std::int64_t dy = std::max<std::int64_t>({a.y - py, 0, py - (a.y + a.height)});
    return dx * dx + dy * dy;
}

// Moves a span [start, start + size) into [low, low + room), its start at low when
// it cannot fit.
int clamp_span(int start, int size, int low, int room) {
    // The outer max lets low win: start 50, size 120 in 0..100 gives max(0, -20) = 0. With size
    // 30, start 90 moves to 70.
    return std::max(low, std::min(start, low + room - size));
}

}  // namespace

area fit_onto_screens(const area& client, const frame_margins& frame,
                      const std::vector<area>& screens, int min_width, int min_height) {
    if (screens.empty()) return client;
    area framed{client.x - frame.left, client.y - frame.top,
                client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
    for (const area& screen : screens)
        if (contains(screen, framed)) return client;

    const area* best = &screens.front();
    // Starting at -1, below the smallest possible overlap of 0, makes the first screen be taken
    // with its real distance.
    std::int64_t most = -1, nearest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t cx = framed.x + framed.width / 2, cy = framed.y + framed.height / 2;
    for (const area& screen : screens) {
        const std::int64_t shared = overlap(screen, framed);
        const std::int64_t distance = distance_squared(cx, cy, screen);
        // Distance only decides between equal overlaps, such as 0 on every screen; on a full tie
        // the earlier screen stays.
        if (shared > most || (shared == most && distance < nearest)) {
            best = &screen;
            most = shared;
            nearest = distance;
        }
    }
    const area& screen = *best;
    const int extra_width = frame.left + frame.right, extra_height = frame.top + frame.bottom;
    // The minimum is applied last and beats the screen: with width 800, minimum 900 and borders of
    // 6, the framed width is 912.
    framed.width = std::max(min_width + extra_width, std::min(framed.width, screen.width));
    framed.height = std::max(min_height + extra_height, std::min(framed.height, screen.height));
    framed.x = clamp_span(framed.x, framed.width, screen.x, screen.width);
    framed.y = clamp_span(framed.y, framed.height, screen.y, screen.height);
    return {framed.x + frame.left, framed.y + frame.top, framed.width - extra_width,
            framed.height - extra_height};
}

}  // namespace platform
