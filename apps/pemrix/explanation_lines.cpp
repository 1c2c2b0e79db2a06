/*
 * Turns the regular expression library's explanation of a pattern into styled lines, and answers
 * questions about any such list of lines. The lines form a tree stored flat, each parent ahead of
 * its children and named by index, so their order must not be changed after they are built.
 * LeafStyles, MatchingBracket and LineAt work from spans, depths and parents alone, without
 * reading the pattern again, and ExplanationText prints the same list. Positions count characters
 * from 0, and a span's end is one past its last character.
 */
#include "apps/pemrix/explanation_lines.h"

#include <algorithm>

#include "formats/strutils.h"
#include "platform/codepage.h"
#include "regex/regexpexplain.h"
#include "regex/regexphints.h"

namespace pemrix {
namespace {

LineStyle StyleOf(RegExpPieceKind kind) {
    switch (kind) {
        case RegExpPieceKind::Pattern:
        case RegExpPieceKind::Alternation:
        case RegExpPieceKind::Alternative:
        case RegExpPieceKind::Empty: return LineStyle::Structure;
        case RegExpPieceKind::Group:
        case RegExpPieceKind::GroupOpen:
        case RegExpPieceKind::GroupClose: return LineStyle::Group;
        case RegExpPieceKind::Bar:
        case RegExpPieceKind::Repetition:
        case RegExpPieceKind::RepeatOperator: return LineStyle::Operator;
        case RegExpPieceKind::Set: return LineStyle::Bracket;
        case RegExpPieceKind::Escape: return LineStyle::Escape;
        case RegExpPieceKind::StartAnchor:
        case RegExpPieceKind::EndAnchor: return LineStyle::Anchor;
        case RegExpPieceKind::Any: return LineStyle::Wildcard;
        case RegExpPieceKind::Text: return LineStyle::Literal;
        case RegExpPieceKind::Error: return LineStyle::Error;
    }
    // With no default in the switch, a compiler can warn about a kind that was left out; such a
    // kind is shown as Structure.
    return LineStyle::Structure;
}

}  // namespace

std::vector<ExplanationLine> PatternExplanation(const std::string& pattern) {
    const RegExpExplanation explanation = ExplainRegExp(EngineBytes(pattern).c_str());
    std::vector<ExplanationLine> lines;
    lines.reserve(explanation.pieces.size());
    // One line is made for each piece, in the same order. That keeps piece.parent valid as an
    // index into lines, so no piece may be skipped or moved here.
    for (const RegExpPiece& piece : explanation.pieces) {
        ExplanationLine line;
        line.depth = piece.depth;
        line.parent = piece.parent;
        line.span = {piece.start, piece.end - piece.start};  // one byte per character
        line.text = codepage::ansi_to_utf8(piece.line);
        line.style = StyleOf(piece.kind);
        line.group = piece.group;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<PatternHint> PatternHints(const std::string& pattern) {
    std::vector<PatternHint> hints;
    for (const RegExpHint& hint : DialectHints(EngineBytes(pattern).c_str()))
        hints.push_back({{hint.start, hint.end - hint.start}, codepage::ansi_to_utf8(hint.text)});
    return hints;
}

namespace {

bool IsLeaf(const std::vector<ExplanationLine>& lines, std::size_t i) {
    // A first child stands directly behind its parent, so looking at the next line is enough; the
    // last line cannot have a child.
    return i + 1 == lines.size() || lines[i + 1].parent != static_cast<int>(i);
}

int End(const TextSpan& span) {
    return span.start + span.length;
}

}  // namespace

std::vector<StyledSpan> LeafStyles(const std::vector<ExplanationLine>& lines) {
    std::vector<StyledSpan> spans;
    // A parent is left out because its span takes in its children's text and would cover their
    // finer styles.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsLeaf(lines, i) && lines[i].span.length > 0)
            spans.push_back({lines[i].span, lines[i].style});
    return spans;
}

int MatchingBracket(const std::vector<ExplanationLine>& lines, int position) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ExplanationLine& line = lines[i];
        if (line.style == LineStyle::Bracket) {
            // A set is closed unless the compiler stopped where it ends.
            const bool closed =
                std::none_of(lines.begin(), lines.end(), [&](const ExplanationLine& l) {
                    // An Error line that starts exactly where the set ends means that the closing
                    // bracket was not found.
                    return l.style == LineStyle::Error && l.span.start == End(line.span);
                });
            // A set shorter than two characters has no room for two brackets, and both ends would
            // be the same position.
            if (!closed || line.span.length < 2) continue;
            // A span of {3, 4} covers positions 3 to 6, so 3 answers 6 and 6 answers 3.
            if (position == line.span.start) return End(line.span) - 1;
            if (position == End(line.span) - 1) return line.span.start;
        } else if (line.style == LineStyle::Group && !IsLeaf(lines, i)) {
            // A group: its '(' is its first character, its ')' its last when
            // its last child is the closing parenthesis.
            const std::size_t last = [&] {
                // The walk covers the lines deeper than the group, which are its descendants, and
                // remembers the last whose parent is the group itself. Deeper descendants are
                // passed over, so the closing parenthesis of a nested group is not taken for this
                // one's.
                std::size_t j = i + 1;
                for (std::size_t k = i + 1; k < lines.size() && lines[k].depth > line.depth; ++k)
                    if (lines[k].parent == static_cast<int>(i)) j = k;
                return j;
            }();
            // The first child cannot serve as the closing parenthesis, hence last != i + 1. The
            // position check also rules out a nested group that comes last, unless it starts on
            // the final character.
            const bool closed = last < lines.size() && last != i + 1 &&
                                lines[last].style == LineStyle::Group &&
                                lines[last].span.start == End(line.span) - 1;
            if (!closed) continue;
            if (position == line.span.start) return End(line.span) - 1;
            if (position == End(line.span) - 1) return line.span.start;
        }
    }
    return -1;
}

std::string ExplanationText(const std::vector<ExplanationLine>& lines) {
    std::string text;
    for (const ExplanationLine& line : lines) {
        // At depth 1 a span of {2, 3} is printed as two spaces, then "2-5 " and the text.
        text.append(static_cast<std::size_t>(2 * line.depth), ' ');
        text += text_printf("%i-%i ", line.span.start, line.span.start + line.span.length);
        text += line.text;
        text += '\n';
    }
    return text;
}

int LineAt(const std::vector<ExplanationLine>& lines, int position) {
    int found = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextSpan& s = lines[i].span;
        // The end is exclusive, so a line of length 0 holds no position and is never found.
        if (position < s.start || position >= s.start + s.length) continue;
        // The comparison is strict, so a later line of equal depth does not displace the first
        // one.
        if (found < 0 || lines[i].depth > lines[static_cast<std::size_t>(found)].depth)
            found = static_cast<int>(i);
    }
    return found;
}

}  // namespace pemrix
