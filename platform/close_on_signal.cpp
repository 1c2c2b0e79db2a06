#include "platform/close_on_signal.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler; -1 until set up.
volatile sig_atomic_t write_end = -1;

// The signals whose handler is ours (not those ignored from the start).
bool handled[std::size(kSignals)] = {};

// Set on the event loop's thread when the first signal is read from the pipe.
bool stopping = false;

void on_signal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    if (write_end >= 0) (void)!write(write_end, &byte, 1);
    errno = saved;
}

// Closes the modal dialogs, innermost first, then the window.
void close_window(QPointer<QWidget> window) {
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == window) break;
        modal->close();
    }
    // Later, once the dialogs' own event loops have returned.
    QTimer::singleShot(0, window, [window] {
        if (window) window->close();
    });
}

}  // namespace

bool close_on_signals(QWidget* window) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    write_end = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [notifier, read_end = fds[0], window = QPointer<QWidget>(window)] {
                         char bytes[16];
                         while (read(read_end, bytes, sizeof bytes) > 0) {
                         }
                         // Once: a second signal takes its default action.
                         for (std::size_t i = 0; i < std::size(kSignals); ++i)
                             if (handled[i]) ::signal(kSignals[i], SIG_DFL);
                         notifier->setEnabled(false);
                         stopping = true;
                         close_window(window);
                     });

    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        // A signal ignored from the start (nohup, a background job) stays ignored.
        struct sigaction old {};
        if (sigaction(kSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        handled[i] = sigaction(kSignals[i], &action, nullptr) == 0;
        ok = handled[i] && ok;
    }
    return ok;
}

bool stop_requested() {
    return stopping;
}

}  // namespace platform
