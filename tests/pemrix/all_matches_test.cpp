// Every match of a pattern: successive leftmost matches, empty ones stepping
// one character on, anchors keeping their meaning, groups that took no part,
// and the whole text replaced.
#include "apps/pemrix/all_matches.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/strutils.h"
#include "regex/regexpclass.h"

namespace {

using pemrix::AllMatches;
using pemrix::FindAllMatches;
using pemrix::TextSpan;

// "start+length" per match, groups after it as "g1[start+length]" or "g1-"
// for a group that took no part; matches separated by " ; ".
std::string MatchesText(const AllMatches& all) {
    std::string out;
    for (const pemrix::FoundMatch& m : all.matches) {
        if (!out.empty()) out += " ; ";
        out += text_printf("%i+%i", m.span.start, m.span.length);
        for (const pemrix::GroupCapture& g : m.groups)
            out += g.tookPart ? text_printf(" g%i[%i+%i]", g.group, g.span.start, g.span.length)
                              : text_printf(" g%i-", g.group);
    }
    return out.empty() ? "none" : out;
}

AllMatches Find(const char* pattern, const std::string& subject, const char* tmpl = nullptr) {
    TRegExp re(pattern);
    EXPECT_NE(re.program(), nullptr) << pattern;
    return FindAllMatches(re, subject, tmpl);
}

struct MatchesCase {
    const char* pattern;
    std::string subject;
    const char* expected;
};

TEST(AllMatches, Table) {
    const MatchesCase cases[] = {
        // Empty matches step one character on, the end included.
        {"x*", "abc", "0+0 ; 1+0 ; 2+0 ; 3+0"},
        {"x*", "axb", "0+0 ; 1+1 ; 2+0 ; 3+0"},
        {"", "ab", "0+0 ; 1+0 ; 2+0"},
        {"x*", "", "0+0"},
        // Each search starts where the last match ended.
        {"a", "banana", "1+1 ; 3+1 ; 5+1"},
        {"ana", "banana", "1+3"},
        {"ab|b", "abb", "0+2 ; 2+1"},
        {"c", "abc", "2+1"},  // a match at the end
        {"q", "abc", "none"},
        // '^' and '$' are the text's own start and end.
        {"^a", "aaa", "0+1"},
        {"a$", "aaa", "2+1"},
        {"^", "ab", "0+0"},
        {"$", "ab", "2+0"},
        {"^|$", "ab", "0+0 ; 2+0"},
        // A group that took no part is told from an empty one.
        {"(a)|(b)", "ab", "0+1 g1[0+1] g2- ; 1+1 g1- g2[1+1]"},
        {"(a*)b", "bab", "0+1 g1[0+0] ; 1+2 g1[1+1]"},
        {"(x)?y", "yxy", "0+1 g1- ; 1+2 g1[1+1]"},
        // High bytes are characters like any other.
        {"\xE9+",
         "a\xE9\xE9"
         "b\xE9",
         "1+2 ; 4+1"},
        {"[^a]", "a\xFF", "1+1"},
    };
    for (const MatchesCase& c : cases)
        EXPECT_EQ(MatchesText(Find(c.pattern, c.subject)), c.expected)
            << c.pattern << " over " << c.subject;
}

// The longest source the boxes hold, with a pattern that matches every
// character, and one that matches the empty text between them.
TEST(AllMatches, LongestSource) {
    const std::string source(pemrix::kMaxText, 'z');
    const AllMatches each = Find(".", source);
    ASSERT_EQ(each.matches.size(), pemrix::kMaxText);
    for (std::size_t i = 0; i < each.matches.size(); ++i)
        ASSERT_EQ(each.matches[i].span, (TextSpan{static_cast<int>(i), 1}));
    const AllMatches empties = Find("y*", source);
    ASSERT_EQ(empties.matches.size(), pemrix::kMaxText + 1);
    EXPECT_EQ(empties.matches.back().span, (TextSpan{static_cast<int>(pemrix::kMaxText), 0}));
    const AllMatches replaced = Find("z", source, "&&");
    EXPECT_EQ(replaced.replaced, std::string(2 * pemrix::kMaxText, 'z'));
    EXPECT_EQ(replaced.replacedStretches.back(),
              (TextSpan{static_cast<int>(2 * pemrix::kMaxText - 2), 2}));
}

struct ReplaceCase {
    const char* pattern;
    const char* subject;
    const char* tmpl;
    const char* replaced;
    std::vector<TextSpan> stretches;
};

TEST(AllMatches, WholeTextReplaced) {
    const ReplaceCase cases[] = {
        {"a", "banana", "<&>", "b<a>n<a>n<a>", {{1, 3}, {5, 3}, {9, 3}}},
        {"x*", "ab", "-", "-a-b-", {{0, 1}, {2, 1}, {4, 1}}},
        {"(a)|(b)", "abc", "[\\0\\1]", "[a][b]c", {{0, 3}, {3, 3}}},
        {"b", "abc", "", "ac", {{1, 0}}},
        {"q", "abc", "-", "abc", {}},
    };
    for (const ReplaceCase& c : cases) {
        const AllMatches all = Find(c.pattern, c.subject, c.tmpl);
        EXPECT_EQ(all.replaced, c.replaced) << c.pattern;
        EXPECT_EQ(all.replacedStretches, c.stretches) << c.pattern;
    }
    const AllMatches none = Find("a", "banana");
    EXPECT_EQ(none.replaced, "");
    EXPECT_TRUE(none.replacedStretches.empty());
}

// The boxes' texts: UTF-8 in and out, offsets in characters.
TEST(AllMatches, ListForTheBoxes) {
    const std::string replace = "\xC3\xBC";  // ü
    const pemrix::MatchList list = pemrix::ListMatches("\xC3\xA9-\xC3\xA9", "\xC3\xA9", &replace);
    ASSERT_TRUE(list.compiled);
    EXPECT_EQ(MatchesText(list.all), "0+1 ; 2+1");
    EXPECT_EQ(list.all.replaced, "\xC3\xBC-\xC3\xBC");
    EXPECT_EQ(list.all.replacedStretches, (std::vector<TextSpan>{{0, 1}, {2, 1}}));
    const pemrix::MatchList bad = pemrix::ListMatches("abc", "(a", nullptr);
    EXPECT_FALSE(bad.compiled);
    EXPECT_TRUE(bad.all.matches.empty());
}

}  // namespace
