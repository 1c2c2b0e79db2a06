// The command line of tovak-cli:
//
//     tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]
//
// N is decimal, or hexadecimal after 0x. Any other argument that begins with "--"
// is an unknown option; every other argument is an input, so "-5+3" is one, and
// "--" makes all that follow inputs. "--help" asks for the usage text, "--version"
// for the version.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/tovak/display_options.h"

namespace tovak {

struct CliSettings {
    uint32_t options = kDefaultOptions;  // the display options word
    int32_t binWide = kDefaultBinWide;   // brought into 1..64 as a stored width is
    bool caseSensitive = false;          // the Casesensitive item's check
    bool help = false;
    bool version = false;
    std::vector<std::string> inputs;  // as given (UTF-8); none: read standard input
};

struct ParsedArguments {
    CliSettings settings;
    std::string error;  // one line when the arguments are not usable, else empty
};

// Reads the arguments that follow the program name. Stops at the first error, at
// "--help" and at "--version".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// The usage text that --help prints, ending in a line end.
const char* UsageText();

}  // namespace tovak
