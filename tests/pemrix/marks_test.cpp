// The marks the window draws from the logic's results: every match in the
// source box and the cells of the Matches list.
#include <gtest/gtest.h>

#include "apps/pemrix/match_marks.h"

namespace {

using pemrix::TextSpan;

// Supplies the first match with its groups, which SourceMarks combines with the full list from
// ListMatches.
pemrix::RecomputeView RegExp(const std::string& source, const std::string& pattern) {
    pemrix::RecomputeInput input;
    input.mode = pemrix::Mode::RegExp;
    input.source = source;
    input.expr = pattern;
    return pemrix::Recompute(input);
}

TEST(SourceMarks, FirstMatchInGroupColoursLaterOnesInTwoShades) {
    const std::string source = "ab ab ab ab";
    const pemrix::MatchList list = pemrix::ListMatches(source, "a(b)", nullptr);
    ASSERT_EQ(list.all.matches.size(), 4u);
    // Each mark is a span of start and length, a group and a shade. The first match is split by
    // innermost group with shade 0; later matches have group -1 and alternate between shades 1 and
    // 2.
    const std::vector<pemrix::SourceMark> expected = {
        {{0, 1}, 0, 0},
        {{1, 1}, 1, 0},  // the first match: whole, then group 1
        {{3, 2}, -1, 1},
        {{6, 2}, -1, 2},
        {{9, 2}, -1, 1}};
    EXPECT_EQ(pemrix::SourceMarks(RegExp(source, "a(b)").match, list.all.matches), expected);

    // Empty matches colour nothing; no match, no marks.
    const pemrix::MatchList empty = pemrix::ListMatches("abc", "x*", nullptr);
    // x* matches emptily at 0, 1, 2 and at the end, 3.
    ASSERT_EQ(empty.all.matches.size(), 4u);
    EXPECT_TRUE(pemrix::SourceMarks(RegExp("abc", "x*").match, empty.all.matches).empty());
    EXPECT_TRUE(pemrix::SourceMarks(RegExp("abc", "z").match, {}).empty());
}

// Matches that touch would run together in one colour, so neighbours must differ in shade. The
// length is the most that Recompute reads of a source.
TEST(SourceMarks, EveryCharacterOfA4095CharacterSourceIsMarked) {
    const std::string source(4095, 'q');
    const pemrix::MatchList list = pemrix::ListMatches(source, ".", nullptr);
    ASSERT_EQ(list.all.matches.size(), 4095u);
    const auto marks = pemrix::SourceMarks(RegExp(source, ".").match, list.all.matches);
    ASSERT_EQ(marks.size(), 4095u);
    for (int i = 0; i < 4095; ++i) {
        EXPECT_EQ(marks[i].span, (TextSpan{i, 1}));
        if (i > 0) {
            EXPECT_NE(marks[i].shade, marks[i - 1].shade) << i;
        }
    }
}

TEST(MatchRows, CellsTellEachMatchAndItsGroups) {
    const std::string source = "k=1; x=; k=\t";
    const pemrix::MatchList list = pemrix::ListMatches(source, "(k)?=([0-9]*)", nullptr);
    ASSERT_EQ(list.all.matches.size(), 3u);
    const struct {
        int index;
        const char* number;
        const char* start;
        const char* length;
        const char* text;
        const char* groups;
    } cases[] = {
        {0, "1", "0", "3", "k=1", "1 \"k\", 2 \"1\""},
        {1, "2", "6", "1", "=", "1 no part, 2 \"\""},
        {2, "3", "9", "2", "k=", "1 \"k\", 2 \"\""},
    };
    for (const auto& c : cases) {
        const pemrix::MatchCells cells = pemrix::MatchRow(list.all.matches, c.index, source);
        EXPECT_EQ(cells.number, c.number);
        EXPECT_EQ(cells.start, c.start);
        EXPECT_EQ(cells.length, c.length);
        EXPECT_EQ(cells.text, c.text);
        EXPECT_EQ(cells.groups, c.groups);
    }
    // Control characters show as their pictures; high bytes as UTF-8.
    const std::string engine = "a\tb\xe9";
    const pemrix::MatchList tab = pemrix::ListMatches("a\tb\u00e9", "a.b.", nullptr);
    ASSERT_EQ(tab.all.matches.size(), 1u);
    EXPECT_EQ(pemrix::MatchRow(tab.all.matches, 0, engine).text, "a\u2409b\u00e9");
}

}  // namespace
