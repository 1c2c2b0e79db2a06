// tovak's window under Openbox, driven by real key events.
#include <X11/keysym.h>

#include <csignal>

#include "desktop_test.h"

namespace desktop {
namespace {

class TovakWindow : public DesktopTest {
  protected:
    // Starts tovak and waits for its main window to be active.
    XWindow StartTovak() {
        run_ = Start(TOVAK_PROGRAM);
        const XWindow window = WaitForWindow(display(), run_->pid(), [](const std::string& title) {
            return title.starts_with("Calc:");
        });
        if (window) Activate(display(), window);
        return window;
    }
    ProgramRun& run() { return *run_; }

  private:
    std::unique_ptr<ProgramRun> run_;
};

TEST_F(TovakWindow, TypedKeysReachTheInputAndTheTitle) {
    const XWindow window = StartTovak();
    ASSERT_NE(window, 0u) << run().StandardError();
    EXPECT_EQ(ActiveWindow(display()), window);
    TypeText(display(), "1+2");
    EXPECT_TRUE(WaitUntil([&] { return Title(display(), window).starts_with("Calc: 1+2"); }))
        << Title(display(), window);
}

}  // namespace
}  // namespace desktop
