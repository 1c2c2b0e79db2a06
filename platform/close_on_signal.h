// Ends a window program the normal way when it is asked to stop by a signal.
//
// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in the terminal that started it) and
// SIGHUP (that terminal closed) would otherwise end the process at once, losing
// what the program stores when its main window closes. Here the signal handler
// only writes a byte into a pipe (all it may safely do); the event loop reads it
// and closes any modal dialog and then the main window, as the user would. After
// the first such signal the default action is restored, so a second one ends a
// program that does not close.
#pragma once

class QWidget;

namespace platform {

// Installs the handlers for SIGTERM, SIGINT and SIGHUP; on the first of them the
// event loop closes window (not null; it must outlive the event loop). Call once,
// after the QApplication exists. Returns false when the handlers could not be set.
bool close_on_signals(QWidget* window);

// Whether such a signal has come: from then on nobody is there to answer a
// question, so a closing save that fails writes its fallback file instead.
bool stop_requested();

}  // namespace platform
