// The command line of a window program, read before any window or display.
#pragma once

namespace window_arguments {

enum class request {
    window,   // open the window; Qt reads the arguments it knows
    help,     // print the usage text
    version,  // print the version
};

// "--help" or "--version" anywhere asks for that text (the first of them wins);
// the program prints it and ends without a window. Other arguments are Qt's.
request read(int argc, char** argv);

}  // namespace window_arguments
