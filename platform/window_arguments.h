// The command line of a window program, read before any window or display.
#pragma once

#include <QString>

#include <optional>

namespace window_arguments {

enum class request {
    window,   // open the window; Qt reads the arguments it knows
    help,     // print the usage text
    version,  // print the version
};

// "--help" or "--version" anywhere asks for that text (the first of them wins);
// the program prints it and ends without a window. Other arguments are Qt's.
request read(int argc, char** argv);

// The usage text of a window program: the usage line, description (lines that
// end in a line end), the two options, and where help_page is.
QString usage_text(const QString& program, const QString& description, const QString& help_page);

// Answers the request of read on standard output: usage() for --help (called
// with a QCoreApplication, which needs no display, so that it can find files),
// version for --version. Returns the exit status when it answered, nullopt when
// the window is to open.
std::optional<int> answer(int& argc, char** argv, QString (*usage)(), const char* version);

}  // namespace window_arguments
