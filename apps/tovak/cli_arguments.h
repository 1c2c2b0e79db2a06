// The command line of tovak-cli:
//
//     tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]
//
// N is decimal, or hexadecimal after 0x. Every other argument is an input, and
// "--" makes all that follow inputs, so "-5+3" is an input too. "--help" asks for
// the usage text.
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
    std::vector<std::string> inputs;  // as given (UTF-8); none: read standard input
};

struct ParsedArguments {
    CliSettings settings;
    std::string error;  // one line when the arguments are not usable, else empty
};

// Reads the arguments that follow the program name. Stops at the first error and
// at "--help".
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// The usage text that --help prints, ending in a line end.
const char* UsageText();

}  // namespace tovak
