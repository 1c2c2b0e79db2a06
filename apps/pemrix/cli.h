// The command line of pemrix-cli:
//
//     pemrix-cli regexp SOURCE PATTERN [REPLACE]
//     pemrix-cli printf [--calc] FORMAT PARAMETERS
//     pemrix-cli scanf FORMAT DATA
//     pemrix-cli matches SOURCE PATTERN [REPLACE]
//     pemrix-cli explain PATTERN
//     pemrix-cli explain-printf [--calc] FORMAT [PARAMETERS]
//     pemrix-cli explain-scanf FORMAT [DATA]
//
// The texts fill the window's boxes top to bottom (CBSrc, CBExpr, CBReplace).
// "--calc" checks the Calc box (printf and explain-printf only). Any other argument that begins
// with
// "--" is an unknown option, and "--" makes every following argument a text, so a
// text may begin with "--"; one that begins with a single '-' is a text anyway.
// "--help" and "--version" anywhere before "--" ask for the usage text and the
// version.
#pragma once

#include <string>
#include <vector>

#include "apps/pemrix/recompute.h"

namespace pemrix {

// What a request prints: the window's result rows, every match, or a read-back.
enum class CliCommand { Rows, Matches, Explain };

struct CliRequest {
    bool help = false;
    Mode mode = Mode::None;
    bool calc = false;
    std::vector<std::string> texts;  // as given (UTF-8), top box first
    bool version = false;
    CliCommand command = CliCommand::Rows;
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

// Runs a request (not help). Rows: every shown row as "caption<TAB>value\n" on the
// standard output, the caption as the window shows it. RegExp mode prints all 18
// rows, the others row 0. A Printf request with calc evaluates in a calculator
// set up as the window's; a parameter it cannot evaluate is formatted as the
// window's row shows it (nan) and described on the standard error. The texts
// hold only characters that the engine's code page has (the command line refuses
// others before it runs).
// Matches: one line per match, "START<TAB>LENGTH<TAB>TEXT", then for each group
// of the pattern "<TAB>gN=START+LENGTH:TEXT", or "<TAB>gN=-" for a group that took
// no part (offsets in characters from 0, texts with control characters shown
// as pictures); with a template, then "Replaced:<TAB>" and the whole source with
// every match replaced. A pattern that does not compile is described on the
// standard error.
// Explain: the read-back of the pattern (regexp), the format (printf, scanf),
// one node per line, indented two spaces per level, "START-END text"; a
// pattern's dialect hints follow as "hint START-END: text" lines.
CliOutput RunCli(const CliRequest& request);

}  // namespace pemrix
