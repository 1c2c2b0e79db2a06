/*
 * Finds completions and call signatures by scanning the input as bytes, without evaluating it. One
 * walker skips quoted texts and character literals: NameEndingAt uses it to reject a caret inside
 * one, and CallEnclosing uses it to keep a stack of open parentheses. CompletionsAt takes the name
 * found as a prefix, matches it against the known names and then the given variables, and sorts
 * the outcome. The joined list of known names is the only state kept between calls.
 */
#include "apps/tovak/completion.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "apps/tovak/window_functions.h"
#include "engine/calculator.h"
#include "engine/char_classes.h"

namespace tovak {
namespace {

// Unlike std::tolower, this does not depend on the locale, and it leaves bytes outside A to Z as
// they are.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool StartsWith(std::string_view name, std::string_view prefix, bool caseSensitive) {
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char a = caseSensitive ? name[i] : LowerAscii(name[i]);
        const char b = caseSensitive ? prefix[i] : LowerAscii(prefix[i]);
        if (a != b) return false;
    }
    return true;
}

// Compares without case in both directions first; only names equal in that sense reach the exact
// comparison. It gives "Ab" and "ab" a fixed order, which std::sort would otherwise leave open.
bool NameLess(const CompletionCandidate& a, const CompletionCandidate& b) {
    const auto lower = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
    if (std::lexicographical_compare(a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                                     lower))
        return true;
    if (std::lexicographical_compare(b.name.begin(), b.name.end(), a.name.begin(), a.name.end(),
                                     lower))
        return false;
    return a.name < b.name;
}

// An apostrophe or a double quote right after a digit or "." is a degree mark
// of a number (12'30), anywhere else it opens a character literal or text.
bool OpensLiteral(std::string_view text, size_t i) {
    if (text[i] != '"' && text[i] != '\'') return false;
    return i == 0 || !(is_digit(text[i - 1]) || text[i - 1] == '.');
}

// Index of the quote that closes the literal opened at `open`, or text.size()
// when it runs to the end. In an apostrophe literal a backslash takes the next
// character with it ('\'' is one character).
size_t LiteralClose(std::string_view text, size_t open) {
    const char quote = text[open];
    size_t i = open + 1;
    while (i < text.size() && text[i] != quote) i += quote == '\'' && text[i] == '\\' ? 2 : 1;
    // A backslash as the very last character makes the loop step past the end, so the result is
    // brought back to text.size().
    return std::min(i, text.size());
}

// Calls visit(i) for each character before `end` that lies outside texts and
// character literals. Returns false when `end` itself lies inside one.
template <class Visit>
bool WalkOutsideLiterals(std::string_view text, size_t end, Visit visit) {
    size_t i = 0;
    while (i < end) {
        if (!OpensLiteral(text, i)) {
            visit(i++);
            continue;
        }
        const size_t close = LiteralClose(text, i);
        // The closing quote's own index still counts as inside: for a text literal with quotes at
        // 0 and 3, an end of 3 is inside and 4 is outside. An unclosed literal closes at
        // text.size(), so an end after its opening quote is inside too.
        if (end <= close) return false;
        i = close + 1;
    }
    return true;
}

// Characters that begin a number which then takes the name characters after it.
bool StartsNumber(char c) {
    return c == '$' || c == '.' || c == '\\' || c == '\'' || c == '"';
}

// Walks back over name characters from `end`. In "3+si" with end 4 it stops at the plus and
// returns start 2, length 2.
std::optional<TextSpan> NameRunEndingAt(std::string_view text, size_t end) {
    size_t start = end;
    while (start > 0 && is_name_char(text[start - 1])) --start;
    // The run takes digits as well, so "2sin" is one run that begins with a digit and is refused
    // whole, while "a2" is a name.
    if (start == end || is_digit(text[start])) return std::nullopt;
    // In "$ff" the run is "ff", but the character before it makes it part of a number.
    if (start > 0 && StartsNumber(text[start - 1])) return std::nullopt;
    return TextSpan{start, end - start};
}

CompletionCandidate CandidateOf(const builtin_info& b, std::string value) {
    const bool function = b.kind == builtin_kind::function;
    return {std::string(b.name),
            std::string(b.signature),
            std::string(b.description),
            std::move(value),
            b.anchor,
            function ? CompletionKind::Function : CompletionKind::PredefinedVariable};
}

// The name must match exactly, even where the prefix was compared without case. The pointer leads
// into the caller's variables and lasts no longer than they do.
const VariableValue* FindVariable(std::span<const VariableValue> variables, std::string_view name) {
    for (const VariableValue& v : variables)
        if (v.name == name) return &v;
    return nullptr;
}

}  // namespace

std::span<const builtin_info> KnownNames() {
    // The engine's catalog and tovak's own functions, joined once.
    static const std::vector<builtin_info> known = [] {
        std::vector<builtin_info> all(builtin_catalog().begin(), builtin_catalog().end());
        for (const builtin_info& b : WindowFunctionCatalog()) all.push_back(b);
        return all;
    }();
    // The vector is not changed after it is filled, so spans and pointers into it stay valid
    // between calls.
    return known;
}

std::vector<VariableValue> CurrentVariables(const calculator& calc) {
    std::vector<VariableValue> variables;
    calc.for_each_variable([&](const char* name, long double value) {
        // Ten significant digits with sign, point and exponent stay well below 64 characters, so
        // the text is not cut off.
        char text[64];
        std::snprintf(text, sizeof text, "%.10Lg", value);
        variables.push_back({name, text});
    });
    return variables;
}

std::string CompletionCandidate::Insertion() const {
    return kind == CompletionKind::Function ? name + "(" : name;
}

std::optional<TextSpan> NameEndingAt(std::string_view text, size_t caret) {
    // A caret past the end is treated as standing at the end, which keeps the scans below inside
    // the text.
    caret = std::min(caret, text.size());
    // The visitor does nothing because only the return value matters here: whether the caret is
    // outside literals.
    if (!WalkOutsideLiterals(text, caret, [](size_t) {})) return std::nullopt;
    return NameRunEndingAt(text, caret);
}

std::vector<CompletionCandidate> CompletionsAt(std::string_view text, size_t caret,
                                               bool caseSensitive,
                                               std::span<const VariableValue> variables) {
    std::vector<CompletionCandidate> found;
    const std::optional<TextSpan> typed = NameEndingAt(text, caret);
    if (!typed) return found;
    const std::string_view prefix = text.substr(typed->start, typed->length);

    for (const builtin_info& b : KnownNames()) {
        if (!StartsWith(b.name, prefix, caseSensitive)) continue;
        // A known name without a variable of that exact name, as is usual for functions, gets an
        // empty value.
        const VariableValue* v = FindVariable(variables, b.name);
        found.push_back(CandidateOf(b, v != nullptr ? v->value : std::string()));
    }
    for (const VariableValue& v : variables) {
        if (!StartsWith(v.name, prefix, caseSensitive)) continue;
        if (find_builtin(v.name, false) != nullptr) continue;  // listed above
        found.push_back({v.name, v.name, {}, v.value, {}, CompletionKind::UserVariable});
    }
    std::sort(found.begin(), found.end(), NameLess);
    return found;
}

// Pushes a frame at each opening parenthesis and pops it at the closing one, so the frames left at
// the caret are the ones still open. For "f(1, g(2), " the frame of g has gone, f has counted two
// commas, and the result is f with argument index 2.
std::optional<EnclosingCall> CallEnclosing(std::string_view text, size_t caret) {
    caret = std::min(caret, text.size());
    // One frame per open parenthesis; a plain group has no name.
    struct Frame {
        std::optional<TextSpan> name;
        size_t commas = 0;
    };
    std::vector<Frame> frames;
    // The return value is not needed: with the caret inside a quoted argument, the walk has
    // already visited everything before that literal, so the call around it is still found.
    WalkOutsideLiterals(text, caret, [&](size_t i) {
        switch (text[i]) {
            case '(': {
                size_t end = i;
                while (end > 0 && is_c_space(text[end - 1])) --end;
                // A parenthesis with no name before it, as in "2*(", still gets a frame, so that
                // its closing one does not pop the frame of the call outside.
                frames.push_back({NameRunEndingAt(text, end), 0});
                break;
            }
            case ')':
                // A surplus closing parenthesis finds no frame and is ignored.
                if (!frames.empty()) frames.pop_back();
                break;
            case ',':
                // The comma belongs to the innermost frame, even a plain group: in "f(1, (2, 3"
                // the second one counts for the group and f stays at index 1.
                if (!frames.empty()) ++frames.back().commas;
                break;
            default: break;
        }
    });
    // The innermost frame that is a call; plain groups inside it do not count.
    const auto call =
        std::find_if(frames.rbegin(), frames.rend(), [](const Frame& f) { return f.name; });
    if (call == frames.rend()) return std::nullopt;
    return EnclosingCall{std::string(text.substr(call->name->start, call->name->length)),
                         call->name->start, call->commas};
}

std::optional<TextSpan> SignatureArgument(std::string_view signature, size_t index) {
    const size_t open = signature.find('(');
    const size_t close = signature.rfind(')');
    // An empty list such as "f()" has close == open + 1 and therefore no argument to point at.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return std::nullopt;
    std::vector<TextSpan> arguments;
    size_t start = open + 1;
    // The loop includes `close` itself, which ends the last argument as a comma ends the others.
    // In "atan2(y, x)" the comma at 7 yields start 6, and the parenthesis at 10 yields start 9
    // after the blank is skipped.
    for (size_t i = start; i <= close; ++i) {
        if (i < close && signature[i] != ',') continue;
        size_t first = start;
        while (first < i && signature[first] == ' ') ++first;
        arguments.push_back({first, i - first});
        start = i + 1;
    }
    if (index < arguments.size()) return arguments[index];
    // At least one argument exists here, since the loop adds one when it reaches `close`.
    const TextSpan last = arguments.back();
    if (signature.substr(last.start, last.length) == "...") return last;
    return std::nullopt;
}

}  // namespace tovak
