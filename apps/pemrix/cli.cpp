#include "apps/pemrix/cli.h"

#include <cstddef>

#include "apps/pemrix/row_texts.h"
#include "engine/calculator.h"

namespace pemrix {
namespace {

struct Subcommand {
    const char* name;
    Mode mode;
    std::size_t minTexts, maxTexts;
    const char* texts;  // named in the error message
};

constexpr Subcommand kSubcommands[] = {
    {"regexp", Mode::RegExp, 2, 3, "SOURCE PATTERN [REPLACE]"},
    {"printf", Mode::Printf, 2, 2, "FORMAT PARAMETERS"},
    {"scanf", Mode::Scanf, 2, 2, "FORMAT DATA"},
};

bool IsOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

}  // namespace

ParsedCli ParseCli(const std::vector<std::string>& args) {
    ParsedCli parsed;
    CliRequest& r = parsed.request;
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help") {
            r.help = true;
            return parsed;
        }
        if (arg == "--version") {
            r.version = true;
            return parsed;
        }
    }
    if (args.empty()) {
        parsed.error = "missing mode: regexp, printf or scanf";
        return parsed;
    }
    const Subcommand* command = nullptr;
    for (const Subcommand& c : kSubcommands)
        if (args[0] == c.name) command = &c;
    if (!command) {
        parsed.error = "unknown mode '" + args[0] + "': regexp, printf or scanf";
        return parsed;
    }
    r.mode = command->mode;
    bool textsOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (textsOnly || !IsOption(arg)) {
            r.texts.push_back(arg);
        } else if (arg == "--") {
            textsOnly = true;
        } else if (arg == "--calc" && r.mode == Mode::Printf) {
            r.calc = true;
        } else {
            parsed.error = "unknown option '" + arg + "' for " + command->name;
            return parsed;
        }
    }
    if (r.texts.size() < command->minTexts || r.texts.size() > command->maxTexts)
        parsed.error = std::string(command->name) + " takes " + command->texts;
    return parsed;
}

const char* CliUsage() {
    return "usage: pemrix-cli regexp SOURCE PATTERN [REPLACE]\n"
           "       pemrix-cli printf [--calc] FORMAT PARAMETERS\n"
           "       pemrix-cli scanf FORMAT DATA\n"
           "\n"
           "Prints the result rows that the Pemrix window shows for the texts, one\n"
           "\"caption<TAB>value\" line per row: the regexp mode all 18 rows (Res:, &:,\n"
           "\\0: to \\9:, \\A: to \\F:), the printf and scanf modes the Res: row.\n"
           "\n"
           "  --calc     evaluate the floating parameters as expressions (printf)\n"
           "  --         every following argument is a text, even one beginning with --\n"
           "  --help     show this text\n"
           "  --version  show the version\n"
           "\n"
           "Texts are read as UTF-8 and handed on in code page 1252. A byte that is not\n"
           "part of valid UTF-8 is handed on unchanged. A character that code page 1252\n"
           "cannot hold is a usage error naming it and its column (characters counted\n"
           "from 1, a stray byte counting as one), and nothing is run. Usage errors exit\n"
           "with status 2.\n";
}

CliOutput RunCli(const CliRequest& request) {
    RecomputeInput input;
    input.mode = request.mode;
    input.calc = request.calc;
    std::string* boxes[] = {&input.source, &input.expr, &input.replace};
    for (std::size_t i = 0; i < request.texts.size() && i < 3; ++i) *boxes[i] = request.texts[i];
    std::unique_ptr<calculator> engine;
    if (request.calc) engine = MakeCalculator();
    input.engine = engine.get();

    const RecomputeView view = Recompute(input);
    CliOutput output;
    output.out = RowsText(view);
    // A pattern's fault is in the rows already; a parameter's goes beside them.
    // (Texts with characters the code page lacks never get here: the command line
    // refuses them as a usage error.)
    if (view.fault.kind == FaultKind::Parameter)
        output.err = "pemrix-cli: " + view.fault.message + "\n";
    return output;
}

}  // namespace pemrix
