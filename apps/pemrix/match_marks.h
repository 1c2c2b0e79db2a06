// Every match as the window shows it: the marks in the source box, and the
// cells of the Matches list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/recompute.h"

namespace pemrix {

// A stretch of the source to colour: the first match in its registers'
// colours (group >= 0: the register, as HighlightSegments gives them), every
// later match in one of two shades by turns (group -1; shade 1 for the second
// match, 2 for the third, 1 for the fourth...). Empty matches colour nothing.
struct SourceMark {
    TextSpan span;
    int group = -1;
    int shade = 0;
    bool operator==(const SourceMark&) const = default;
};

// first: the first match's registers (RecomputeView::match); matches: every
// match in the same source, the first one included, in text order.
std::vector<SourceMark> SourceMarks(const MatchView& first, const std::vector<FoundMatch>& matches);

// One line of the Matches list, UTF-8.
struct MatchCells {
    std::string number;  // from 1
    std::string start;   // in characters from 0
    std::string length;
    std::string text;  // control characters as their pictures (visible_text.h)
    // Every group of the pattern: `1 "ab", 2 no part, 3 ""`.
    std::string groups;
};

// The cells of match `index`; source is the engine's text of the Source box
// (EngineBytes: one byte per character).
MatchCells MatchRow(const std::vector<FoundMatch>& matches, int index, std::string_view source);

}  // namespace pemrix
