// What the window shows and does with the completion logic (completion.h): the
// rows of the list, the text after a row is accepted, the signature line of the
// call around the caret and the help entry of the name under the caret.
// Window-free; texts are one byte per character, carets byte indexes, as there.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/tovak/completion.h"

namespace tovak {

// The variables the list offers: the predefined ones and the user's that hold a
// value other than 0 and NaN (every name the scanner meets while a name is being
// typed becomes a variable holding 0; the variables window leaves those out too).
std::vector<VariableValue> OfferedVariables(std::span<const VariableValue> variables);

// The name the list completes: the one ending at the caret, when the caret
// stands at its very end (not inside a longer name).
std::optional<TextSpan> NameToComplete(std::string_view text, size_t caret);

// One row of the list: a function's signature and description, a variable's
// name and value (and description, for a predefined one).
std::string CompletionRow(const CompletionCandidate& candidate);

// The input after accepting candidate for the name that ends at the caret; the
// caret then stands after the insertion: inside a function's parentheses. A "("
// already after the caret is used instead of a second one.
struct AcceptedText {
    std::string text;
    size_t caret = 0;
    bool operator==(const AcceptedText&) const = default;
};
std::optional<AcceptedText> AcceptCompletion(std::string_view text, size_t caret,
                                             const CompletionCandidate& candidate);

// The known function (built-in or tovak's own) named name, compared as the
// calculator compares names; null when there is none.
const builtin_info* KnownFunction(std::string_view name, bool caseSensitive);

// The signature of the function whose call holds the caret, cut around the
// argument the caret is on (`argument` empty when the signature has no such
// argument, as after too many commas).
struct SignatureLine {
    std::string before, argument, after;
    std::string description;
    // The line as plain text with the marked argument in brackets:
    // "atan2(y, [x])".
    std::string PlainText() const;
};
std::optional<SignatureLine> SignatureAt(std::string_view text, size_t caret, bool caseSensitive);

// The help page's anchor of the known name the caret stands in or just after;
// empty when the caret is on no known name.
std::string HelpAnchorAt(std::string_view text, size_t caret, bool caseSensitive);

}  // namespace tovak
