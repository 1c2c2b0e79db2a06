// pemrix-cli: prints the result rows of the Pemrix window for texts given as
// arguments (see cli.h).
#include <cstdio>
#include <string>
#include <vector>

#include "apps/pemrix/cli.h"

int main(int argc, char** argv) {
    const pemrix::ParsedCli parsed =
        pemrix::ParseCli(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.request.help) {
        std::fputs(pemrix::CliUsage(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pemrix-cli: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    const pemrix::CliOutput output = pemrix::RunCli(parsed.request);
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    return output.status;
}
