#include "apps/tovak/interactive_cli.h"

// clang-format off: readline.h needs stdio.h first.
#include <readline/history.h>
#include <readline/readline.h>
#include <cstdio>
// clang-format on

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/tovak/cli_session.h"
#include "apps/tovak/completion.h"
#include "apps/tovak/history_location.h"
#include "apps/tovak/name_help.h"
#include "engine/char_classes.h"
#include "platform/codepage.h"

namespace tovak {
namespace {

constexpr char kPrompt[] = "> ";
// The history file keeps this many of the latest lines.
constexpr int kKeptHistoryLines = 1000;

// What readline's completion callbacks work on. Readline calls them with no
// context of ours, so the one running session is reached through this pointer.
struct CompletionContext {
    const CliSession* session = nullptr;
    bool caseSensitive = false;
    std::vector<CompletionCandidate> candidates;  // of the latest Tab
};
CompletionContext* completing = nullptr;

// Every printable ASCII character that cannot be part of a name breaks words,
// so readline's word is the calculator's name.
const char* WordBreakCharacters() {
    static const std::string breaks = [] {
        std::string s = " \t\n";
        for (char c = '!'; c <= '~'; ++c)
            if (!is_name_char(c)) s += c;
        return s;
    }();
    return breaks.c_str();
}

char* CopyForReadline(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The longest common beginning of the insertions, never shorter than what was
// typed (with case ignored the candidates may differ from it in case only).
std::string CommonInsertion(const std::vector<CompletionCandidate>& candidates,
                            std::string_view typed) {
    std::string common = candidates.front().Insertion();
    for (const CompletionCandidate& c : candidates) {
        const std::string insertion = c.Insertion();
        size_t n = 0;
        while (n < common.size() && n < insertion.size() && common[n] == insertion[n]) ++n;
        common.resize(n);
    }
    return common.size() < typed.size() ? std::string(typed) : common;
}

// Readline's attempted completion: the candidates of CompletionsAt for the name
// ending at the point. A function is inserted with its "(" and nothing after it.
char** CompleteName(const char* typed, int, int end) {
    rl_attempted_completion_over = 1;  // never fall back to file names
    rl_completion_append_character = '\0';
    const std::string_view line(rl_line_buffer, static_cast<size_t>(rl_end));
    const std::vector<VariableValue> variables = CurrentVariables(completing->session->calc());
    completing->candidates =
        CompletionsAt(line, static_cast<size_t>(end), completing->caseSensitive, variables);
    const std::vector<CompletionCandidate>& found = completing->candidates;
    if (found.empty()) return nullptr;

    auto** matches = static_cast<char**>(std::calloc(found.size() + 2, sizeof(char*)));
    if (matches == nullptr) return nullptr;
    matches[0] = CopyForReadline(CommonInsertion(found, typed));
    if (found.size() > 1)
        for (size_t i = 0; i < found.size(); ++i)
            matches[i + 1] = CopyForReadline(found[i].Insertion());
    return matches;
}

std::string Headline(const CompletionCandidate& c) {
    return c.value.empty() ? c.signature : c.signature + " = " + c.value;
}

// Readline's list of possible completions, shown with signatures, values and
// descriptions in columns instead of the bare names.
void ShowCandidates(char**, int, int) {
    std::FILE* out = rl_outstream != nullptr ? rl_outstream : stdout;
    size_t width = 0;
    for (const CompletionCandidate& c : completing->candidates)
        width = std::max(width, Headline(c).size());
    std::fputc('\n', out);
    for (const CompletionCandidate& c : completing->candidates) {
        std::string line = "  " + Headline(c);
        if (!c.description.empty())
            line += std::string(width - Headline(c).size() + 2, ' ') + c.description;
        std::fprintf(out, "%s\n", line.c_str());
    }
    rl_forced_update_display();
}

// The history file: read at start, each new line appended, cut to its latest
// lines at the end. A failure to write it is told once; then it is left alone.
class HistoryFile {
  public:
    HistoryFile() {
        const std::optional<std::string> path =
            HistoryFilePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
        if (!path) {
            Give("no history file: neither XDG_STATE_HOME nor HOME names a folder");
            return;
        }
        path_ = *path;
        const std::string failed = CreateFoldersOf(path_);
        if (!failed.empty()) {
            Give(failed);
            return;
        }
        read_history(path_.c_str());  // none yet is fine
    }
    ~HistoryFile() {
        if (!path_.empty()) history_truncate_file(path_.c_str(), kKeptHistoryLines);
    }
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    void Add(const std::string& line) {
        const HIST_ENTRY* last =
            history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        if (last != nullptr && line == last->line) return;  // a repeat is kept once
        add_history(line.c_str());
        if (path_.empty()) return;
        // append_history wants the file to exist.
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        int error = fd < 0 ? errno : 0;
        if (fd >= 0) close(fd);
        if (error == 0) error = append_history(1, path_.c_str());
        if (error != 0) Give(path_ + ": " + std::strerror(error));
    }

  private:
    void Give(const std::string& why) {
        std::fprintf(stderr, "tovak-cli: the history is not kept: %s\n", why.c_str());
        path_.clear();
    }

    std::string path_;  // empty: not kept
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && is_c_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_c_space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

int RunInteractive(const CliSettings& settings) {
    CliSession session(settings, std::cout);
    CompletionContext context{&session, settings.caseSensitive, {}};
    completing = &context;
    rl_readline_name = "tovak";
    rl_attempted_completion_function = CompleteName;
    rl_completion_display_matches_hook = ShowCandidates;
    rl_completer_word_break_characters = WordBreakCharacters();
    HistoryFile history;

    for (size_t number = 1;; ++number) {
        char* read = readline(kPrompt);
        if (read == nullptr) break;  // Ctrl-D on an empty line
        const std::string line = read;
        std::free(read);
        const std::string_view input = Trimmed(line);
        if (input.empty()) continue;
        history.Add(line);
        if (input.front() == '?') {
            const std::string answer = DescribeName(
                Trimmed(input.substr(1)), settings.caseSensitive, CurrentVariables(session.calc()));
            std::cout << answer << std::flush;
            continue;
        }
        const std::string what = codepage::first_unrepresentable(line);
        if (!what.empty()) {
            std::fprintf(stderr, "tovak-cli: line %zu, %s\n", number, what.c_str());
            continue;
        }
        session.Run(line);
    }
    std::cout << '\n' << std::flush;  // the shell's prompt starts on a line of its own
    completing = nullptr;
    return 0;
}

}  // namespace tovak
