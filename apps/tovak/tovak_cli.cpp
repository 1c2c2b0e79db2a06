// tovak-cli: prints, for each expression, the lines of tovak's output pane.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "apps/tovak/cli_arguments.h"
#include "apps/tovak/cli_session.h"

int main(int argc, char** argv) {
    const tovak::ParsedArguments parsed =
        tovak::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tovak-cli: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.settings.help) {
        std::fputs(tovak::UsageText(), stdout);
        return 0;
    }
    tovak::CliSession session(parsed.settings, std::cout);
    if (!parsed.settings.inputs.empty()) {
        for (const std::string& input : parsed.settings.inputs) session.Run(input);
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        session.Run(line);
    }
    return 0;
}
