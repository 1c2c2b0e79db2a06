// The pattern box coloured by the pattern's read-back: which stretches are
// groups, brackets, operators, escapes, anchors; and the bracket or
// parenthesis that answers the one beside the caret.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "apps/pemrix/explanation_lines.h"

namespace pemrix {

struct StyledSpan {
    TextSpan span;
    LineStyle style = LineStyle::Structure;
    bool operator==(const StyledSpan&) const = default;
};

// The leaves of the read-back (lines without lines under them) that have a
// style of their own, in pattern order: literal text and empty pieces are
// left plain.
std::vector<StyledSpan> PatternStyles(const std::vector<ExplanationLine>& lines);

// The two ends of a group "( )" or a bracket set "[ ]": character positions.
struct BracketPair {
    int open = 0;
    int close = 0;
    bool operator==(const BracketPair&) const = default;
};

// The pair whose end stands right after the caret, else right before it (the
// caret a character position, 0 to the text's length). pattern is the
// engine's text of the RegExp box (one byte per character). None when no
// parenthesis or set bracket is beside the caret, or its partner is missing
// (a group the pattern never closes).
std::optional<BracketPair> MatchingBracket(const std::vector<ExplanationLine>& lines,
                                           std::string_view pattern, int caret);

}  // namespace pemrix
