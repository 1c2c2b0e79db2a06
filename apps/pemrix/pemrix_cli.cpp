// pemrix-cli: prints the result rows of the Pemrix window for texts given as
// arguments (see cli.h).
#include <cstdio>
#include <string>
#include <vector>

#include "apps/pemrix/cli.h"
#include "platform/codepage.h"
#include "platform/version.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const pemrix::ParsedCli parsed = pemrix::ParseCli(args);
    // Help, then version, come before the parse error, so either is answered with exit code 0 even
    // when an error is set too.
    if (parsed.request.help) {
        std::fputs(pemrix::CliUsage(), stdout);
        return 0;
    }
    if (parsed.request.version) {
        std::printf("pemrix-cli %s\n%s", version::text(), version::licence());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pemrix-cli: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    // No result is computed until every argument has passed; the number reported counts from 1,
    // without the program's name.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string what = codepage::first_unrepresentable(args[i]);
        if (what.empty()) continue;
        std::fprintf(stderr, "pemrix-cli: argument %zu, %s (see --help)\n", i + 1, what.c_str());
        return 2;
    }
    const pemrix::CliOutput output = pemrix::RunCli(parsed.request);
    // Written by size, so a zero byte does not cut the text. The flush puts results ahead of
    // messages when both streams share a terminal.
    std::fwrite(output.out.data(), 1, output.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(output.err.data(), 1, output.err.size(), stderr);
    return 0;
}
