// Every match of a pattern in a text, as a global search and replace sees
// them: successive leftmost matches, each search starting where the last match
// ended, and one character further after an empty match (so "x*" over "abc"
// matches the empty text at 0, 1, 2 and 3). '^' and '$' keep meaning the
// text's own start and end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "apps/pemrix/recompute.h"

class TRegExp;

namespace pemrix {

// One group of a match. A group that took no part in the match is marked as
// such (its span is then empty and meaningless), unlike a group that matched
// the empty text.
struct GroupCapture {
    int group = 0;  // 1 to 17
    bool tookPart = false;
    TextSpan span;
    bool operator==(const GroupCapture&) const = default;
};

struct FoundMatch {
    TextSpan span;
    std::vector<GroupCapture> groups;  // every group of the pattern, 1 first
    bool operator==(const FoundMatch&) const = default;
};

struct AllMatches {
    std::vector<FoundMatch> matches;
    // With a template: the text with every match replaced by the template's
    // expansion (as row "Res:" expands it for the first match), and where each
    // expansion stands in it, one stretch per match (empty ones included).
    std::string replaced;
    std::vector<TextSpan> replacedStretches;
};

// Over the engine's text: offsets are bytes, and `replaced` is in the
// engine's code page. re must have compiled. tmpl null: no replacing.
AllMatches FindAllMatches(TRegExp& re, std::string_view subject, const char* tmpl);

// Every match for the boxes' texts, taken as the window takes them (UTF-8,
// converted to the engine's code page, cut at a zero byte and to kMaxText):
// offsets are in characters, `replaced` is UTF-8. A pattern that does not
// compile gives compiled = false and no matches.
struct MatchList {
    bool compiled = false;
    AllMatches all;
};
MatchList ListMatches(const std::string& source, const std::string& pattern,
                      const std::string* replace);

}  // namespace pemrix
