#include "apps/pemrix/explanation_lines.h"

#include "formats/strutils.h"
#include "platform/codepage.h"
#include "regex/regexpexplain.h"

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
    return LineStyle::Structure;
}

}  // namespace

std::vector<ExplanationLine> PatternExplanation(const std::string& pattern) {
    const RegExpExplanation explanation = ExplainRegExp(EngineBytes(pattern).c_str());
    std::vector<ExplanationLine> lines;
    lines.reserve(explanation.pieces.size());
    for (const RegExpPiece& piece : explanation.pieces) {
        ExplanationLine line;
        line.depth = piece.depth;
        line.parent = piece.parent;
        line.span = {piece.start, piece.end - piece.start};  // one byte per character
        line.text = codepage::ansi_to_utf8(piece.line);
        line.style = StyleOf(piece.kind);
        line.group = piece.kind == RegExpPieceKind::Group ? piece.group : 0;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ExplanationText(const std::vector<ExplanationLine>& lines) {
    std::string text;
    for (const ExplanationLine& line : lines) {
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
        if (position < s.start || position >= s.start + s.length) continue;
        if (found < 0 || lines[i].depth > lines[static_cast<std::size_t>(found)].depth)
            found = static_cast<int>(i);
    }
    return found;
}

}  // namespace pemrix
