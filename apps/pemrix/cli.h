// The command line of pemrix-cli:
//
//     pemrix-cli regexp SOURCE PATTERN [REPLACE]
//     pemrix-cli printf [--calc] FORMAT PARAMETERS
//     pemrix-cli scanf FORMAT DATA
//
// The texts fill the window's boxes top to bottom (CBSrc, CBExpr, CBReplace).
// "--calc" checks the Calc box (printf only). Any other argument that begins with
// "--" is an unknown option, and "--" makes every following argument a text, so a
// text may begin with "--"; one that begins with a single '-' is a text anyway.
// "--help" and "--version" anywhere before "--" ask for the usage text and the
// version.
#pragma once

#include <string>
#include <vector>

#include "apps/pemrix/recompute.h"

namespace pemrix {

struct CliRequest {
    bool help = false;
    Mode mode = Mode::None;
    bool calc = false;
    std::vector<std::string> texts;  // as given (UTF-8), top box first
    bool version = false;
};

struct ParsedCli {
    CliRequest request;
    std::string error;  // one line when the arguments are not usable, else empty
};

// Reads the arguments that follow the program name.
ParsedCli ParseCli(const std::vector<std::string>& args);

// The usage text that --help prints, ending in a line end.
const char* CliUsage();

struct CliOutput {
    std::string out;  // standard output
    std::string err;  // standard error: empty, or lines that begin "pemrix-cli: "
};

// Runs a request (not help): every shown row as "caption<TAB>value\n" on the
// standard output, the caption as the window shows it. RegExp mode prints all 18
// rows, the others row 0. A Printf request with calc evaluates in a calculator
// set up as the window's; a parameter it cannot evaluate is formatted as the
// window's row shows it (nan) and described on the standard error. The texts
// hold only characters that the engine's code page has (the command line refuses
// others before it runs).
CliOutput RunCli(const CliRequest& request);

}  // namespace pemrix
