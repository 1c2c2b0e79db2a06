// tovak-cli as an interactive calculator on a terminal: a prompt, GNU Readline
// line editing (the user's ~/.inputrc applies, under the name "tovak"), a
// history kept across runs, Tab completion of names and "?name" help.
#pragma once

#include "apps/tovak/cli_arguments.h"

namespace tovak {

// Reads lines from the terminal until Ctrl-D (end of input on an empty line).
// Each expression prints the lines that a non-interactive run prints for it; a
// blank line prints nothing; "?name" prints DescribeName. The history lives in
// HistoryFilePath; when it cannot be written that is said once on standard
// error and the calculator goes on. Returns the exit status, 0.
int RunInteractive(const CliSettings& settings);

}  // namespace tovak
