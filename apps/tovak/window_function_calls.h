// Which windows the application functions help(...) and vars(...) open. The input
// is evaluated at every keystroke, so a call stays in it while the user types on
// ("help(0)+12"): its window opens when the input changes into a call of it, not
// at each later keystroke, and not for the input restored at start.
#pragma once

#include <string>

namespace tovak {

struct WindowFunctionCalls {
    bool help = false;
    bool vars = false;
    bool operator==(const WindowFunctionCalls&) const = default;
};

class WindowFunctionWindows {
  public:
    // The evaluation of input called what `called` says; returns the windows to
    // open: a function called now whose call the last evaluated input lacked,
    // when the input differs from that one. The first evaluation opens nothing.
    WindowFunctionCalls Opened(const std::string& input, WindowFunctionCalls called);

  private:
    bool started_ = false;
    std::string lastInput_;
    WindowFunctionCalls lastCalled_;
};

}  // namespace tovak
