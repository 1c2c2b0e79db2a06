/*
 * Forks a child onto a new pseudo-terminal and keeps the master side: what is written there
 * reaches the child as keystrokes, and what is read there gathers in one growing string. Waiting
 * for a text and waiting for the end share one poll-and-read step, so output read by either stays
 * available to the caller.
 */
#include "terminal_run.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace test_support {

TerminalRun::TerminalRun(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment) {
    // execv takes writable char pointers ended by a null, so the strings are copied here and must
    // not change once argv points into them.
    std::vector<std::string> argv_texts{program};
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_texts) argv.push_back(a.data());
    argv.push_back(nullptr);

    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
}

TerminalRun::~TerminalRun() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
}

void TerminalRun::Type(std::string_view keys) {
    while (!keys.empty()) {
        const ssize_t n = write(master_, keys.data(), keys.size());
        if (n <= 0) return;
        keys.remove_prefix(static_cast<size_t>(n));
    }
}

bool TerminalRun::ReadMore() {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) {
        silent_ = true;
        return false;
    }
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO once the program has closed the terminal
    for (ssize_t i = 0; i < n; ++i)
        if (buffer[i] != '\r') output_ += buffer[i];
    return true;
}

bool TerminalRun::WaitFor(std::string_view text) {
    for (;;) {
        // The search runs again from found_ after each read, so a text split over two reads is
        // still matched.
        const size_t at = output_.find(text, found_);
        if (at != std::string::npos) {
            found_ = at + text.size();
            return true;
        }
        if (!ReadMore()) return false;
    }
}

int TerminalRun::Finish() {
    while (ReadMore()) {
    }
    if (silent_) kill(child_, SIGKILL);  // it hangs: end it rather than wait forever
    int status = 0;
    const pid_t ended = waitpid(child_, &status, 0);
    // The child is reaped, so its number may be reused; -1 keeps the destructor from killing a
    // stranger.
    child_ = -1;
    if (ended < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace test_support
