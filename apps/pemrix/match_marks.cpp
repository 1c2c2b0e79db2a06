/*
 * Turns found matches into coloured stretches for the source text and into rows of cells
 * describing them. Spans are offsets into the 8-bit source, so text is cut out first and converted
 * to UTF-8 afterwards.
 */
#include "apps/pemrix/match_marks.h"

#include "apps/pemrix/visible_text.h"
#include "platform/codepage.h"

namespace pemrix {
namespace {

std::string Shown(std::string_view source, const TextSpan& span) {
    const auto start = static_cast<std::size_t>(span.start);
    // substr throws when the start lies past the end; a negative start, huge once cast, is caught
    // here too.
    if (start > source.size()) return std::string();
    return VisibleText(codepage::ansi_to_utf8(
        std::string(source.substr(start, static_cast<std::size_t>(span.length)))));
}

}  // namespace

std::vector<SourceMark> SourceMarks(const MatchView& first,
                                    const std::vector<FoundMatch>& matches) {
    std::vector<SourceMark> marks;
    for (const GroupSpan& segment : HighlightSegments(first))
        marks.push_back({segment.span, segment.group, 0});
    // Starts at 1 because the first match is already marked through its segments. Matches 1 and 3
    // get shade 1, match 2 shade 2.
    for (std::size_t i = 1; i < matches.size(); ++i) {
        if (matches[i].span.length == 0) continue;
        marks.push_back({matches[i].span, -1, i % 2 == 1 ? 1 : 2});
    }
    return marks;
}

MatchCells MatchRow(const std::vector<FoundMatch>& matches, int index, std::string_view source) {
    // The index is not checked: it must lie within matches.
    const FoundMatch& match = matches[static_cast<std::size_t>(index)];
    MatchCells cells;
    cells.number = std::to_string(index + 1);
    cells.start = std::to_string(match.span.start);
    cells.length = std::to_string(match.span.length);
    cells.text = Shown(source, match.span);
    for (const GroupCapture& g : match.groups) {
        if (!cells.groups.empty()) cells.groups += ", ";
        cells.groups += std::to_string(g.group);
        // Builds, for example, 1 "ab", 2 no part.
        cells.groups += g.tookPart ? " \"" + Shown(source, g.span) + "\"" : " no part";
    }
    return cells;
}

}  // namespace pemrix
