/*
 * Turns command-line arguments into a request, and a request into the text for the two output
 * streams. ParseCli looks the mode up in a table of subcommands, sorts the rest into options and
 * texts and checks their number; RunCli then produces the result rows, the list of matches or the
 * read-back. A request has to come from a parse that left error empty and asked for neither help
 * nor version, because the runners index its required texts unchecked. Nothing here prints: both
 * texts go back to the caller.
 */
#include "apps/pemrix/cli.h"

#include <cstddef>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/explanation_lines.h"
#include "apps/pemrix/format_explain.h"
#include "apps/pemrix/row_texts.h"
#include "apps/pemrix/visible_text.h"
#include "engine/calculator.h"
#include "formats/strutils.h"
#include "platform/codepage.h"
#include "regex/regexpclass.h"

namespace pemrix {
namespace {

// One row of the table that drives ParseCli. The bounds are inclusive, and the lower one is what
// lets RunMatches read two texts and RunExplain one without a check of their own.
struct Subcommand {
    const char* name;
    Mode mode;
    CliCommand command;
    std::size_t minTexts, maxTexts;
    const char* texts;  // named in the error message
};

constexpr Subcommand kSubcommands[] = {
    {"regexp", Mode::RegExp, CliCommand::Rows, 2, 3, "SOURCE PATTERN [REPLACE]"},
    {"printf", Mode::Printf, CliCommand::Rows, 2, 2, "FORMAT PARAMETERS"},
    {"scanf", Mode::Scanf, CliCommand::Rows, 2, 2, "FORMAT DATA"},
    {"matches", Mode::RegExp, CliCommand::Matches, 2, 3, "SOURCE PATTERN [REPLACE]"},
    {"explain", Mode::RegExp, CliCommand::Explain, 1, 1, "PATTERN"},
    {"explain-printf", Mode::Printf, CliCommand::Explain, 1, 2, "FORMAT [PARAMETERS]"},
    {"explain-scanf", Mode::Scanf, CliCommand::Explain, 1, 2, "FORMAT [DATA]"},
};

// Holds for "--" itself too, so ParseCli has to tell that one apart. A single dash does not count,
// which lets "-5" pass as a printf parameter.
bool IsOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0;
}

}  // namespace

ParsedCli ParseCli(const std::vector<std::string>& args) {
    ParsedCli parsed;
    CliRequest& r = parsed.request;
    for (const std::string& arg : args) {
        // Help and version are looked for before anything is checked, so "regexp --bad --help"
        // still gives the help. The first of the two wins, and "--" ends the search so that texts
        // behind it are not taken for options.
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
    r.command = command->command;
    bool textsOnly = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // textsOnly is tested first, so after one "--" a second one is a text as well: "printf --
        // --calc 5" gives the texts "--calc" and "5" and leaves calc false.
        if (textsOnly || !IsOption(arg)) {
            r.texts.push_back(arg);
        } else if (arg == "--") {
            textsOnly = true;
        } else if (arg == "--calc" && r.mode == Mode::Printf) {
            // Reached for printf and explain-printf, which share Mode::Printf; in another mode
            // --calc ends as an unknown option.
            r.calc = true;
        } else {
            parsed.error = "unknown option '" + arg + "' for " + command->name;
            return parsed;
        }
    }
    // Counted after the loop, since options may stand between the texts. On an error the request
    // stays filled as far as it was read, so the caller has to look at error first.
    if (r.texts.size() < command->minTexts || r.texts.size() > command->maxTexts)
        parsed.error = std::string(command->name) + " takes " + command->texts;
    return parsed;
}

const char* CliUsage() {
    return "usage: pemrix-cli regexp SOURCE PATTERN [REPLACE]\n"
           "       pemrix-cli printf [--calc] FORMAT PARAMETERS\n"
           "       pemrix-cli scanf FORMAT DATA\n"
           "       pemrix-cli matches SOURCE PATTERN [REPLACE]\n"
           "       pemrix-cli explain PATTERN\n"
           "       pemrix-cli explain-printf [--calc] FORMAT [PARAMETERS]\n"
           "       pemrix-cli explain-scanf FORMAT [DATA]\n"
           "\n"
           "Prints the result rows that the Pemrix window shows for the texts, one\n"
           "\"caption<TAB>value\" line per row: the regexp mode all 18 rows (Res:, &:,\n"
           "\\0: to \\9:, \\A: to \\F:), the printf and scanf modes the Res: row.\n"
           "\n"
           "matches prints every match of PATTERN in SOURCE, one line each:\n"
           "\"START<TAB>LENGTH<TAB>TEXT\", then \"<TAB>gN=START+LENGTH:TEXT\" for each group\n"
           "(\"gN=-\" for a group that took no part). Each search starts where the last\n"
           "match ended, one character further after an empty match. With REPLACE, a\n"
           "last \"Replaced:<TAB>TEXT\" line holds SOURCE with every match replaced.\n"
           "\n"
           "explain, explain-printf and explain-scanf read the pattern or the format\n"
           "back, one piece per line, indented two spaces per level: \"START-END text\",\n"
           "END one past the piece's last character. A pattern's hints on constructs\n"
           "that other dialects read differently follow as \"hint START-END: text\".\n"
           "\n"
           "  --calc     evaluate the floating parameters as expressions (printf,\n"
           "             explain-printf)\n"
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

namespace {

// The span counts engine bytes, so the piece is cut out before the conversion to UTF-8, where a
// character may take several bytes and the offsets would no longer fit.
std::string Visible(const std::string& source, TextSpan span) {
    return VisibleText(codepage::ansi_to_utf8(source.substr(
        static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.length))));
}

CliOutput RunMatches(const CliRequest& request) {
    CliOutput output;
    const std::string source = EngineBytes(request.texts[0]);
    TRegExp re(EngineBytes(request.texts[1]).c_str());
    if (!re.program()) {
        // A failed compile leaves out empty, so neither match lines nor a Replaced line appear
        // beside the message.
        output.err = text_printf("pemrix-cli: pattern error at %i: %s\n", re.ErrorPosition(),
                                 re.ErrorText());
        return output;
    }
    // Decided by the number of texts, not by their content: an empty third text still replaces and
    // so deletes each match.
    const bool replacing = request.texts.size() > 2;
    const std::string tmpl = replacing ? EngineBytes(request.texts[2]) : std::string();
    const AllMatches all = FindAllMatches(re, source, replacing ? tmpl.c_str() : nullptr);
    for (const FoundMatch& m : all.matches) {
        output.out +=
            text_printf("%i\t%i\t", m.span.start, m.span.length) + Visible(source, m.span);
        for (const GroupCapture& g : m.groups) {
            output.out += text_printf("\tg%i=", g.group);
            // A group that matched the empty text at 2 prints as "g1=2+0:", one that took no part
            // as "g1=-"; only the flag tells them apart.
            output.out += g.tookPart ? text_printf("%i+%i:", g.span.start, g.span.length) +
                                           Visible(source, g.span)
                                     : std::string("-");
        }
        output.out += '\n';
    }
    if (replacing)
        output.out += "Replaced:\t" + VisibleText(codepage::ansi_to_utf8(all.replaced)) + "\n";
    return output;
}

CliOutput RunExplain(const CliRequest& request) {
    CliOutput output;
    const std::string& first = request.texts[0];
    // Parameters or data that were not given count as empty text; the pattern read-back takes no
    // second text.
    const std::string second = request.texts.size() > 1 ? request.texts[1] : std::string();
    switch (request.mode) {
        case Mode::RegExp: {
            output.out = ExplanationText(PatternExplanation(first));
            for (const PatternHint& hint : PatternHints(first))
                output.out += text_printf("hint %i-%i: ", hint.span.start,
                                          hint.span.start + hint.span.length) +
                              hint.text + "\n";
            break;
        }
        case Mode::Printf: {
            std::unique_ptr<calculator> engine;
            // Without --calc the engine stays null. The owner is declared outside the if so that
            // it outlives the call that borrows its raw pointer.
            if (request.calc) engine = MakeCalculator();
            output.out = ExplanationText(PrintfExplanation(first, second, engine.get()));
            break;
        }
        case Mode::Scanf: output.out = ExplanationText(ScanfExplanation(first, second)); break;
        case Mode::None: break;
    }
    return output;
}

}  // namespace

CliOutput RunCli(const CliRequest& request) {
    if (request.command == CliCommand::Matches) return RunMatches(request);
    if (request.command == CliCommand::Explain) return RunExplain(request);
    RecomputeInput input;
    input.mode = request.mode;
    input.calc = request.calc;
    std::string* boxes[] = {&input.source, &input.expr, &input.replace};
    // The texts fill the boxes in order: for printf the format goes to source and the parameters
    // to expr, and replace keeps its initial value.
    for (std::size_t i = 0; i < request.texts.size() && i < 3; ++i) *boxes[i] = request.texts[i];
    std::unique_ptr<calculator> engine;
    if (request.calc) engine = MakeCalculator();
    // input only borrows the calculator, so the owner above has to live until Recompute has
    // returned.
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
