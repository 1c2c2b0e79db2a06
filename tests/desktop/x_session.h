// A private X server (Xvfb) with a real window manager (Openbox) for tests that
// run the finished programs: titles, placement, focus, keyboard layouts and
// signals only show their true behaviour under a window manager.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace desktop {

class XSession {
  public:
    // True when Xvfb, openbox and setxkbmap can be found on PATH.
    static bool ToolsAvailable();

    // Starts the server on a free display number with one screen of the given
    // size ("WIDTHxHEIGHTxDEPTH"), then the window manager, and connects to it;
    // ok() tells whether all of it worked.
    explicit XSession(const std::string& screen = "1280x1024x24");
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return display_ != nullptr && wm_ != 0; }
    // Why the session could not start, for the test's message.
    const std::string& failure() const { return failure_; }

    // ":N", for the DISPLAY of programs started on this server.
    const std::string& name() const { return name_; }
    Display* display() const { return display_; }

    // Switches the keyboard layout ("us", "de", "ru", ...) with setxkbmap.
    bool SetLayout(const std::string& layout) const;

  private:
    bool StartServer(const std::string& screen);
    bool StartWindowManager();

    pid_t server_ = 0;
    pid_t wm_ = 0;
    Display* display_ = nullptr;
    std::string name_;
    std::string failure_;
};

}  // namespace desktop
