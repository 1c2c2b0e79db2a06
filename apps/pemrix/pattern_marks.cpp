/*
 * Turns the read-back's lines into marks for the pattern box. One path keeps the childless lines
 * as styled stretches; the other looks for the bracket pair at a caret, testing the ends of group
 * and set lines against the pattern's own characters. Neither keeps state between calls.
 */
#include "apps/pemrix/pattern_marks.h"

namespace pemrix {
namespace {

bool HasChildren(const std::vector<ExplanationLine>& lines, std::size_t index) {
    // Pre-order: a line's children come right after it.
    return index + 1 < lines.size() && lines[index + 1].parent == static_cast<int>(index);
}

// The pair of a group or set line, when both of its ends are there.
std::optional<BracketPair> PairOf(const ExplanationLine& line, std::string_view pattern) {
    const char open = line.style == LineStyle::Group ? '(' : '[';
    const char close = line.style == LineStyle::Group ? ')' : ']';
    // Both ends are inclusive: "(ab)" starting at 3 has length 4 and gives 3 and 6. The length
    // test below keeps a lone bracket from being its own partner.
    const int last = line.span.start + line.span.length - 1;
    if (line.span.length < 2 || last >= static_cast<int>(pattern.size())) return std::nullopt;
    if (pattern[static_cast<std::size_t>(line.span.start)] != open) return std::nullopt;
    if (pattern[static_cast<std::size_t>(last)] != close) return std::nullopt;
    return BracketPair{line.span.start, last};
}

}  // namespace

std::vector<StyledSpan> PatternStyles(const std::vector<ExplanationLine>& lines) {
    std::vector<StyledSpan> styles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ExplanationLine& line = lines[i];
        if (HasChildren(lines, i) || line.span.length == 0) continue;
        if (line.style == LineStyle::Literal || line.style == LineStyle::Structure) continue;
        styles.push_back({line.span, line.style});
    }
    return styles;
}

std::optional<BracketPair> MatchingBracket(const std::vector<ExplanationLine>& lines,
                                           std::string_view pattern, int caret) {
    // The outer loop is over positions, so that every line is tried for the first before the
    // second: in "(a)(b)" with the caret at 3, the pair 3 and 5 wins over 0 and 2.
    for (const int position : {caret, caret - 1}) {
        for (const ExplanationLine& line : lines) {
            if (line.style != LineStyle::Group && line.style != LineStyle::Bracket) continue;
            const std::optional<BracketPair> pair = PairOf(line, pattern);
            if (pair && (pair->open == position || pair->close == position)) return pair;
        }
    }
    return std::nullopt;
}

}  // namespace pemrix
