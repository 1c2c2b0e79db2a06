/*
 * Prepares names, rows and signatures for display and applies an accepted completion to the input
 * text. It adds catalog knowledge to the plain text scans: SignatureAt finds the call around the
 * caret, looks up its function and splits the signature at the current argument, while
 * HelpAnchorAt looks up the name around the caret. Nothing is stored between calls. The name
 * lookups return pointers into the list of known names, the other functions return values of their
 * own.
 */
#include "apps/tovak/completion_texts.h"

#include "engine/char_classes.h"

namespace tovak {
namespace {

bool SameName(std::string_view a, std::string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c; };
        if (caseSensitive ? a[i] != b[i] : lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Returns the first match in list order, or null when no known name matches.
const builtin_info* KnownName(std::string_view name, bool caseSensitive) {
    for (const builtin_info& known : KnownNames())
        if (SameName(known.name, name, caseSensitive)) return &known;
    return nullptr;
}

// Compares the written value, not the number, so it relies on the form that "%.10Lg" gives. A tiny
// value such as 1e-30 is written "1e-30" and does not count as zero.
bool IsZeroOrNaN(const std::string& value) {
    return value == "0" || value == "-0" || value == "nan" || value == "-nan";
}

}  // namespace

std::vector<VariableValue> OfferedVariables(std::span<const VariableValue> variables) {
    std::vector<VariableValue> offered;
    for (const VariableValue& v : variables) {
        // Case always counts here, so a variable whose name differs from a predefined one only in
        // case is treated as the user's. A user variable holding 0 is left out, a predefined one
        // holding 0 stays.
        const builtin_info* known = KnownName(v.name, true);
        const bool predefined = known && known->kind == builtin_kind::variable;
        if (predefined || !IsZeroOrNaN(v.value)) offered.push_back(v);
    }
    return offered;
}

std::optional<TextSpan> NameToComplete(std::string_view text, size_t caret) {
    // With the caret before the "n" of "sin" nothing is offered, because accepting would replace
    // only "si" and leave the "n" behind.
    if (caret < text.size() && is_name_char(text[caret])) return std::nullopt;
    return NameEndingAt(text, caret);
}

std::string CompletionRow(const CompletionCandidate& candidate) {
    std::string row = candidate.kind == CompletionKind::Function
                          ? candidate.signature
                          : candidate.name + " = " + candidate.value;
    if (!candidate.description.empty()) row += "  " + candidate.description;
    return row;
}

std::optional<AcceptedText> AcceptCompletion(std::string_view text, size_t caret,
                                             const CompletionCandidate& candidate) {
    // The name is looked up afresh, so text and caret must be the ones the candidate was offered
    // for.
    const std::optional<TextSpan> name = NameEndingAt(text, caret);
    if (!name) return std::nullopt;
    std::string insertion = candidate.Insertion();
    size_t after = caret;
    // "at|(1)" becomes "atan(|1)", not "atan((1)".
    if (insertion.ends_with('(') && after < text.size() && text[after] == '(') ++after;
    AcceptedText accepted;
    accepted.text =
        std::string(text.substr(0, name->start)) + insertion + std::string(text.substr(after));
    // The caret lands just behind the insertion. Accepting "atan(" for the "at" in "2+at" gives
    // start 2 plus 5 characters, so caret 7, inside the new call.
    accepted.caret = name->start + insertion.size();
    return accepted;
}

// A known variable gives null as well, so a parenthesis after its name brings up no signature.
const builtin_info* KnownFunction(std::string_view name, bool caseSensitive) {
    const builtin_info* known = KnownName(name, caseSensitive);
    return known && known->kind == builtin_kind::function ? known : nullptr;
}

// Brackets take the place of the highlighting: "atan2([y], x)".
std::string SignatureLine::PlainText() const {
    return argument.empty() ? before + after : before + "[" + argument + "]" + after;
}

std::optional<SignatureLine> SignatureAt(std::string_view text, size_t caret, bool caseSensitive) {
    const std::optional<EnclosingCall> call = CallEnclosing(text, caret);
    if (!call) return std::nullopt;
    const builtin_info* function = KnownFunction(call->name, caseSensitive);
    if (!function) return std::nullopt;
    const std::string_view signature = function->signature;
    SignatureLine line;
    line.description = std::string(function->description);
    if (const std::optional<TextSpan> argument =
            SignatureArgument(signature, call->argumentIndex)) {
        // For index 1 of "atan2(y, x)" the parts are "atan2(y, ", "x" and ")"; joined they give
        // the signature back unchanged.
        line.before = std::string(signature.substr(0, argument->start));
        line.argument = std::string(signature.substr(argument->start, argument->length));
        line.after = std::string(signature.substr(argument->start + argument->length));
    } else {
        // The call has more arguments than the signature, or the signature has none, so it is
        // shown whole with nothing marked.
        line.before = std::string(signature);
    }
    return line;
}

std::string HelpAnchorAt(std::string_view text, size_t caret, bool caseSensitive) {
    // The whole name around the caret: on to its end first.
    size_t end = std::min(caret, text.size());
    while (end < text.size() && is_name_char(text[end])) ++end;
    // The caret may stand before, inside or right after the name: from 0, 1 or 3 in "sin(x)" the
    // end moves to 3 and the name is "sin".
    const std::optional<TextSpan> name = NameEndingAt(text, end);
    if (!name || name->start > caret) return {};
    const builtin_info* known = KnownName(text.substr(name->start, name->length), caseSensitive);
    return known ? known->anchor : std::string();
}

}  // namespace tovak
