/*
 * Connects Qt's widgets and screens to the plain-integer fit_onto_screens: collects the areas and
 * the frame, then applies the result to the window.
 */
#include "platform/window_fit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

area AreaOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

frame_margins frame_of(const QWidget* window) {
    const QRect frame = window->frameGeometry(), client = window->geometry();
    // Equal rectangles mean that no frame is known, even for a visible window, and lead to the
    // estimate below.
    if (window->isVisible() && frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    // Not framed yet: a title bar of the style's height or a line of text with
    // room around it, whichever is taller, and borders.
    constexpr int kBorder = 6;
    // With a style height of 24 and a font height of 16, this is max(24, 16 + 12) = 28, and the
    // top margin becomes 34.
    const int title = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight),
                               QFontMetrics(window->font()).height() + 2 * kBorder);
    return {kBorder, title + kBorder, kBorder, kBorder};
}

void fit_window_onto_screens(QWidget* window, QSize minimum) {
    std::vector<area> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(AreaOf(screen->availableGeometry()));
    const area client = AreaOf(window->geometry());
    const area fitted =
        fit_onto_screens(client, frame_of(window), screens, minimum.width(), minimum.height());
    // setGeometry takes the client area without its frame, the same form as fitted.
    if (fitted != client) window->setGeometry(fitted.x, fitted.y, fitted.width, fitted.height);
}

}  // namespace platform
