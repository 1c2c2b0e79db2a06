// Name completion and call signatures for tovak's input: what the names known to
// the calculator offer for the name being typed, and which function call the
// caret is in. Window-free: the window's completion list, its signature line and
// tovak-cli's Tab all ask here.
//
// Texts are taken one byte per character and carets are byte indexes (0 is
// before the first character). Names are ASCII, so a window may pass its text
// with one byte per character and use the indexes as columns.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/builtin_catalog.h"

class calculator;

namespace tovak {

// The engine's built-ins followed by tovak's window functions (help, menu,
// vars, opacity, binwide): every name with a signature and description.
std::span<const builtin_info> KnownNames();

// A variable of the calculator with its current value as text.
struct VariableValue {
    std::string name;
    std::string value;
};

// Every variable of calc (predefined and the user's), the value written with
// "%.10Lg", in the calculator's walk order.
std::vector<VariableValue> CurrentVariables(const calculator& calc);

enum class CompletionKind { Function, PredefinedVariable, UserVariable };

struct CompletionCandidate {
    std::string name;
    std::string signature;    // "atan2(y, x)"; a variable's is its name
    std::string description;  // empty for a user variable
    std::string value;        // a variable's current value; empty for a function
    std::string helpAnchor;   // the help page's entry, empty for a user variable
    CompletionKind kind;

    // What accepting puts in place of the typed name: a function's name and "("
    // (the caret then goes after it, inside the call), a variable's name.
    std::string Insertion() const;
};

// A range of the text, [start, start + length).
struct TextSpan {
    size_t start = 0;
    size_t length = 0;
};

// The name that ends at the caret: the run of name characters (letters, digits,
// "_", "@", "?") just before it, when it is a name the calculator would read.
// None when the run is empty, begins with a digit or follows "$", "." or "\"
// (then it is part of a number), or when the caret is inside a quoted text or
// character literal.
std::optional<TextSpan> NameEndingAt(std::string_view text, size_t caret);

// The known names and variables that begin with the name ending at the caret,
// compared exactly or, without caseSensitive, ignoring ASCII case; sorted by
// name ignoring case. A predefined variable takes its value from `variables`;
// a variable there that is not predefined is the user's. Empty when there is no
// name at the caret.
std::vector<CompletionCandidate> CompletionsAt(std::string_view text, size_t caret,
                                               bool caseSensitive,
                                               std::span<const VariableValue> variables);

// The innermost function call whose parentheses hold the caret: the name before
// its "(" (blanks between allowed) and which argument the caret is on, 0 for the
// first; commas of nested parentheses and of quoted texts do not count.
struct EnclosingCall {
    std::string name;
    size_t nameStart = 0;
    size_t argumentIndex = 0;
};
std::optional<EnclosingCall> CallEnclosing(std::string_view text, size_t caret);

// Where argument `index` stands in a signature such as "atan2(y, x)": index 1 is
// "x". In "printf(format, ...)" every index from 1 on is the "...". None when the
// signature has no such argument.
std::optional<TextSpan> SignatureArgument(std::string_view signature, size_t index);

}  // namespace tovak
