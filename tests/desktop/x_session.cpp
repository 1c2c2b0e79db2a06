/*
 * Brings up a private X server, connects to it, starts a window manager there and sets a US
 * keyboard layout, in that order, since each step needs the one before. A step that fails leaves
 * its reason in failure_ and ends the sequence, so ok() stays false. Helper programs run through
 * one spawning function that gives 0 on failure, and the two lasting ones are ended and reaped in
 * reverse order by the destructor.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

// Tries each folder between colons. The loop's <= lets the last folder, which has no colon after
// it, be handled like the others: for "/bin:/usr/bin" start goes 0, 5, 14 and then passes the
// length of 13.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string folders = path;
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Spawns argv with the extra environment entries and its output thrown away;
// descriptors opened without close-on-exec are inherited.
pid_t Spawn(std::vector<std::string> argv, const std::vector<std::string>& extra_env) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& entry : extra_env) {
        // The key keeps its '=', so replacing "DISPLAY=" leaves a variable with a longer name
        // alone. Entries must therefore have the form NAME=value. The inherited value is removed
        // first, because a duplicate would leave it open which one the program sees.
        const std::string key = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(key); });
        env.push_back(entry);
    }
    std::vector<char*> argp, envp;
    // The pointers lead into the strings of argv and env, which must stay unchanged until the
    // spawn call returns.
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// Asks with SIGTERM, and after three seconds forces the end with SIGKILL; both ways reap the
// process. The check for 0 matters, as kill with pid 0 would signal the test program's own process
// group.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Whether an EWMH window manager has announced itself on the root window.
bool WindowManagerRunning(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data) XFree(data);
    return found;
}

// A window may vanish between listing it and reading it (a program closing one):
// the failed request is no test failure, and Xlib's default handler would end the
// test program.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

bool XSession::ToolsAvailable() {
    return OnPath("Xvfb") && OnPath("openbox") && OnPath("setxkbmap");
}

XSession::XSession(const std::string& screen) {
    if (!StartServer(screen)) return;
    if (!StartWindowManager()) return;
    SetLayout("us");
}

XSession::~XSession() {
    // The connection goes first, since Xlib ends the whole program when it finds its server gone.
    if (display_) XCloseDisplay(display_);
    Stop(wm_);
    Stop(server_);
}

// Xvfb picks a free display number itself and writes it to -displayfd once it
// accepts connections, so parallel test programs never collide.
bool XSession::StartServer(const std::string& screen) {
    int fds[2];
    if (pipe(fds) != 0) return failure_ = "pipe failed", false;
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                     "-nolisten", "tcp", "-noreset"},
                    {});
    // With this end closed here, the read below sees end of file if Xvfb dies instead of waiting
    // out the timeout.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    while (server_ && poll(&ready, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) return failure_ = "Xvfb did not start", false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) return failure_ = "cannot connect to " + name_, false;
    // The handler is set for the whole process, not just for this display.
    XSetErrorHandler(IgnoreXError);
    return true;
}

bool XSession::StartWindowManager() {
    wm_ = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + name_});
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (wm_ && Clock::now() < deadline) {
        if (WindowManagerRunning(display_)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop(wm_);
    // Keeps ok() false and stops the destructor from signalling a pid that has already been
    // reaped.
    wm_ = 0;
    failure_ = "openbox did not start";
    return false;
}

bool XSession::SetLayout(const std::string& layout) const {
    const pid_t pid = Spawn({"setxkbmap", "-display", name_, layout}, {});
    int status = 0;
    // Waiting for setxkbmap to end means the new layout is at the server before the mapping events
    // are collected.
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return false;
    // Let this connection see the new keyboard mapping.
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, MappingNotify, &event))
        XRefreshKeyboardMapping(&event.xmapping);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace desktop
