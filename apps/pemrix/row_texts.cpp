/*
 * Writes the view that Recompute filled as plain text; the pattern is not run again, since the
 * rows and the match's spans already hold all that is needed.
 */
#include "apps/pemrix/row_texts.h"

#include "formats/strutils.h"

namespace pemrix {

std::string RowsText(const RecomputeView& view) {
    std::string text;
    for (const ResultRow& row : view.rows) {
        if (!row.shown) continue;
        text += ShownCaption(row.caption);
        text += '\t';
        text += row.value;
        text += '\n';
    }
    return text;
}

std::string RowPlaceText(const MatchView& match, int row) {
    if (row < 1 || row >= kRowCount || match.state != MatchState::Match) return std::string();
    for (const GroupSpan& g : match.spans) {
        // Row 1 is register 0, the whole match, so row 5 (\3) looks for group 4.
        if (g.group != row - 1) continue;
        if (g.span.length == 0) return text_printf("Empty, at %i", g.span.start);
        return text_printf("At %i, %i character%s", g.span.start, g.span.length,
                           g.span.length == 1 ? "" : "s");
    }
    return "No part in the match";
}

}  // namespace pemrix
