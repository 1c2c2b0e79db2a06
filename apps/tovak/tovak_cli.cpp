// tovak-cli: prints, for each expression, the lines of tovak's output pane; on a
// terminal with no expressions given, an interactive calculator.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "apps/tovak/cli_arguments.h"
#include "apps/tovak/cli_session.h"
#include "apps/tovak/interactive_cli.h"
#include "platform/codepage.h"
#include "platform/version.h"

namespace {

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tovak-cli: %s (see --help)\n", message.c_str());
    return 2;
}

// A character of an input that the code page cannot hold: "argument 2, column 1:
// ..." or "line 3, ...".
int UnrepresentableError(const char* kind, size_t number, const std::string& what) {
    std::fprintf(stderr, "tovak-cli: %s %zu, %s (see --help)\n", kind, number, what.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tovak::ParsedArguments parsed = tovak::ParseArguments(args);
    if (!parsed.error.empty()) return UsageError(parsed.error);
    if (parsed.settings.help) {
        std::fputs(tovak::UsageText(), stdout);
        return 0;
    }
    if (parsed.settings.version) {
        std::printf("tovak-cli %s\n%s", version::text(), version::licence());
        return 0;
    }
    // Every argument is checked before anything is evaluated.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string what = codepage::first_unrepresentable(args[i]);
        if (!what.empty()) return UnrepresentableError("argument", i + 1, what);
    }
    // A terminal and nothing to evaluate: an interactive calculator.
    if (parsed.settings.inputs.empty() && isatty(STDIN_FILENO) == 1)
        return tovak::RunInteractive(parsed.settings);
    tovak::CliSession session(parsed.settings, std::cout);
    if (!parsed.settings.inputs.empty()) {
        for (const std::string& input : parsed.settings.inputs) session.Run(input);
        return 0;
    }
    // Standard input is evaluated line by line as it comes, so a line that cannot
    // be taken stops the run after the lines before it.
    std::string line;
    for (size_t number = 1; std::getline(std::cin, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string what = codepage::first_unrepresentable(line);
        if (!what.empty()) return UnrepresentableError("line", number, what);
        session.Run(line);
    }
    return 0;
}
