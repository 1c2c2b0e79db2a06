/*
 * Parses the argument list from left to right into settings, ending early at an error, at a
 * request for help or the version, or at a double dash. Numbers are read from the argument after
 * their option and checked before they are stored. Settings gathered before the stop stay in the
 * result, so a caller has to look at the error text and the help and version flags before it uses
 * the inputs.
 */
#include "apps/tovak/cli_arguments.h"

#include <optional>

#include "apps/tovak/display_options.h"

namespace tovak {
namespace {

// N := decimal digits, or "0x" (or "0X") and hexadecimal digits; at most 32 bits.
std::optional<uint32_t> ParseNumber(const std::string& text) {
    size_t i = 0;
    unsigned base = 10;
    // The prefix counts only with something after it: a bare "0x" is read as decimal and fails at
    // the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    if (i == text.size()) return std::nullopt;
    // Before each step n fits in 32 bits, so n * 16 + 15 cannot overflow 64 bits. Checking after
    // every digit keeps this true for input of any length: 4294967295 is accepted, 4294967296 is
    // not.
    uint64_t n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        n = n * base + digit;
        if (n > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(n);
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    CliSettings& s = parsed.settings;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // Inputs collected before the double dash stay in front; when it is the last argument,
            // the range is empty and nothing is added.
            s.inputs.insert(s.inputs.end(), args.begin() + i + 1, args.end());
            break;
        }
        if (arg == "--help") {
            s.help = true;
            break;
        }
        if (arg == "--version") {
            s.version = true;
            break;
        }
        if (arg == "--case-sensitive") {
            s.caseSensitive = true;
        } else if (arg == "--options" || arg == "--binwide") {
            std::optional<uint32_t> n;
            // The increment consumes the value, so the loop does not read it again as an option or
            // input. "--options --help" therefore reports a bad number, and an option at the end
            // of the list leaves n empty and gives the same error.
            if (i + 1 < args.size()) n = ParseNumber(args[++i]);
            if (!n) {
                parsed.error = arg + " needs a number N: decimal, or hexadecimal after 0x";
                break;
            }
            // A width is compared while still unsigned, because a value above INT32_MAX could turn
            // negative in the cast: 4294967295 becomes kMaxBinWide and is not clamped from below.
            if (arg == "--options")
                s.options = *n;
            else
                s.binWide = *n > kMaxBinWide ? kMaxBinWide : ClampBinWide(static_cast<int32_t>(*n));
        } else if (arg.rfind("--", 0) == 0) {
            parsed.error = "unknown option '" + arg + "'";
            break;
        } else {
            s.inputs.push_back(arg);
        }
    }
    return parsed;
}

const char* UsageText() {
    return "usage: tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]\n"
           "\n"
           "Evaluates each EXPR in turn in one calculator and prints the lines that the\n"
           "tovak window would show for it. Without EXPR, reads one expression per line\n"
           "from standard input. N is decimal, or hexadecimal after 0x.\n"
           "\n"
           "  --options N       the display options word (default 0x35F7F70)\n"
           "  --binwide N       bits of the hex, octal and binary lines, 1..64 (default 64)\n"
           "  --case-sensitive  compare names with regard to case\n"
           "  --                every following argument is an expression\n"
           "  --help            show this text\n"
           "  --version         show the version\n"
           "\n"
           "Expressions are read as UTF-8 and handed to the calculator in code page 1252.\n"
           "A byte that is not part of valid UTF-8 is handed on unchanged, so the\n"
           "calculator reports it at its column. A character that code page 1252 cannot\n"
           "hold is a usage error naming it and its column (characters counted from 1,\n"
           "a stray byte counting as one): exit status 2, and nothing is evaluated when\n"
           "it is in an argument; on standard input the lines before it have been.\n"
           "Other usage errors, such as an unknown option, also exit with status 2.\n";
}

}  // namespace tovak
