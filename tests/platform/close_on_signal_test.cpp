// A stop signal closes the window through the event loop, once; a signal that
// the program was started with ignored (nohup, a background job's SIGINT) stays
// ignored, also after the window has begun to close.
#include "platform/close_on_signal.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <csignal>

namespace {

void (*Disposition(int number))(int) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
}

TEST(CloseOnSignals, FirstSignalClosesTheWindowAndAnIgnoredOneStaysIgnored) {
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &saved), 0);

    QWidget window;
    window.show();
    ASSERT_TRUE(platform::close_on_signals(&window));
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    raise(SIGHUP);
    QTest::qWait(50);
    EXPECT_TRUE(window.isVisible());

    raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
    // A second SIGTERM or SIGINT ends a program that does not close; SIGHUP is
    // still ignored.
    EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
    EXPECT_EQ(Disposition(SIGINT), SIG_DFL);
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);

    sigaction(SIGHUP, &saved, nullptr);
}

}  // namespace
