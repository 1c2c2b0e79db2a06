// The start of a window program, one skeleton for tovak and Pemrix: the answer to
// --help and --version without a display, the choice of display platform before
// Qt starts, the process-wide set-up, the main window closed the normal way on a
// stop signal, and a failure at start shown in a message box and on standard
// error.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace platform {

// Who a window program is to the desktop: made right after the QApplication
// exists and before any window.
struct application_identity {
    // The application's name: the window class that the menu entry's
    // StartupWMClass names, and the folder of the user's configuration.
    QString name;
    // The menu entry's own name (the desktop file's name without ".desktop").
    QString desktop_file_name;
    // The icon's name in the icon theme.
    QString icon_name;
};

// Names the application (of the organisation "KNB"), its desktop file and its
// icon, and puts LC_NUMERIC back to "C": QApplication has set every locale
// category from the environment, and the engine's and the formatters' number
// reading and printing (strtod, printf, scanf) keep the point as the decimal
// separator whatever the user's locale. No application display name is set: Qt
// would append it to every window title.
void set_up_application(const application_identity& identity);

// What tells one window program from another.
struct window_program {
    // The command's name ("tovak"): it begins the lines on standard error.
    const char* command = nullptr;
    // The title of the message box that shows a failure at start ("Pemrix").
    QString failure_title;
    // What --help prints (called with a QCoreApplication, which needs no display)
    // and what --version prints.
    QString (*usage_text)() = nullptr;
    std::string version_text;
    // The process-wide set-up (usually calling set_up_application).
    std::function<void()> set_up;
    // Makes the main window, which the program then shows.
    std::function<std::unique_ptr<QWidget>()> make_main_window;
};

// Runs the program: answers --help and --version, or chooses the display
// platform, makes the QApplication, sets it up, shows the main window and runs
// the event loop until it closes (also on SIGTERM, SIGINT or SIGHUP). An
// exception escaping the set-up, the window or the event loop is shown by
// start_failure_text in a message box titled failure_title, and after the
// command's name on standard error; the program then ends with status 1.
int run_window_program(int argc, char** argv, const window_program& program);

// The message of a failure: what() of a std::exception, empty for any other
// thrown object.
QString start_failure_text(const std::exception_ptr& failure);

}  // namespace platform
