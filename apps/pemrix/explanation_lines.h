// Read-backs as indented lines: the pattern's explanation tree and the
// format's pieces, one line per node with its place in the box's text. The
// window's Explanation view and pemrix-cli's explain commands both show these
// lines; nothing here knows about widgets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/pemrix/recompute.h"

namespace pemrix {

// What a node is, for colouring the box it explains.
enum class LineStyle {
    Structure,   // the whole, alternatives, nothing
    Group,       // a group and its parentheses
    Operator,    // '|', repetitions and their operators
    Bracket,     // a bracket set
    Escape,      // a backslash escape
    Anchor,      // '^', '$'
    Wildcard,    // '.'
    Literal,     // literal text (of a pattern or a format)
    Conversion,  // a format's conversion
    Detail,      // a fact about the node above (a conversion's flags, width, ...)
    Error,       // where reading stopped
};

struct ExplanationLine {
    int depth = 0;    // 0 for the root
    int parent = -1;  // index of the parent line, -1 for the root
    // The node's place in the box's text, in characters (length 0 for a node
    // that covers nothing, such as an empty alternative).
    TextSpan span;
    std::string text;  // UTF-8, without indentation
    LineStyle style = LineStyle::Structure;
    int group = 0;  // Group lines (a group and its parentheses): the group's number, else 0
};

// The pattern (UTF-8, taken as the RegExp box's text) read back from what the
// compiler made of it; a pattern that does not compile gives the lines up to
// the error and an Error line at the compiler's position.
std::vector<ExplanationLine> PatternExplanation(const std::string& pattern);

// A construct of the pattern that other dialects read differently (\d, {n},
// *?, ...): where it stands, in characters, and one line (UTF-8) on what it
// means here and what to write instead.
struct PatternHint {
    TextSpan span;
    std::string text;
};
std::vector<PatternHint> PatternHints(const std::string& pattern);

// A stretch of the box's text and the style of the piece that explains it.
struct StyledSpan {
    TextSpan span;
    LineStyle style = LineStyle::Structure;
    bool operator==(const StyledSpan&) const = default;
};

// The leaves in text order, each with its style: what colours the box. Leaves
// that cover nothing are left out.
std::vector<StyledSpan> LeafStyles(const std::vector<ExplanationLine>& lines);

// The partner of the parenthesis of a group, or of the bracket of a set, at
// `position`: where its other one stands, or -1 when the character there is
// none of these or its partner is missing (an unclosed group or set).
int MatchingBracket(const std::vector<ExplanationLine>& lines, int position);

// The lines as text: one per node, "START-END text" indented by two spaces
// per level, END one past the node's last character.
std::string ExplanationText(const std::vector<ExplanationLine>& lines);

// The deepest line whose span holds the character at `position` (the one
// before a caret there), or -1. Among lines of one depth the first wins.
int LineAt(const std::vector<ExplanationLine>& lines, int position);

}  // namespace pemrix
