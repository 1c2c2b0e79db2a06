/*
 * Answers a help query with plain text built from the completion candidates. DescribeName asks
 * CompletionsAt for the names that fit, as if the caret stood at the end of the name, then lets
 * SameName look for a whole match before it falls back to a list. Headline gives each candidate's
 * first words in both answers.
 */
#include "apps/tovak/name_help.h"

#include <vector>

namespace tovak {
namespace {

std::string Headline(const CompletionCandidate& c) {
    if (c.kind == CompletionKind::Function || c.value.empty()) return c.signature;
    return c.name + " = " + c.value;
}

// Folds only A to Z, by hand, so the locale plays no part and all other bytes must be equal.
bool SameName(std::string_view a, std::string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (!caseSensitive) {
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + ('a' - 'A'));
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + ('a' - 'A'));
        }
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string DescribeName(std::string_view name, bool caseSensitive,
                         std::span<const VariableValue> variables) {
    if (name.empty()) {
        return "Type an expression and Enter to see its value.\n"
               "?name shows what a function or variable is; ?prefix lists the names that "
               "begin with it.\n"
               "Tab completes a name; Up and Down walk the history; Ctrl-D ends.\n";
    }
    const std::vector<CompletionCandidate> found =
        CompletionsAt(name, name.size(), caseSensitive, variables);
    // A whole match has to win before anything is listed, because the candidates may also hold
    // longer names that begin the same way.
    for (const CompletionCandidate& c : found) {
        if (!SameName(c.name, name, caseSensitive)) continue;
        std::string text = Headline(c) + "\n";
        if (!c.description.empty()) text += "  " + c.description + "\n";
        return text;
    }
    if (found.empty()) return "no name begins with \"" + std::string(name) + "\"\n";
    std::string text;
    for (const CompletionCandidate& c : found) {
        text += Headline(c);
        if (!c.description.empty()) text += "  " + c.description;
        text += "\n";
    }
    return text;
}

}  // namespace tovak
