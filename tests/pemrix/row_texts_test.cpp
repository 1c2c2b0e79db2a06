// The rows as copied lines, and where each row's register lies in the source.
#include "apps/pemrix/row_texts.h"

#include <gtest/gtest.h>

namespace {

// Sets the four inputs these tests vary and leaves the rest of RecomputeInput at its defaults. The
// whole view comes back, so a test can read its rows as well as its match.
pemrix::RecomputeView RegExp(const char* source, const char* pattern, const char* replace) {
    pemrix::RecomputeInput input;
    input.mode = pemrix::Mode::RegExp;
    input.source = source;
    input.expr = pattern;
    input.replace = replace;
    return pemrix::Recompute(input);
}

TEST(RowTexts, EveryShownRowIsACaptionTabValueLine) {
    const std::string text = RegExp("abcd", "b(c)", "<&|\\0>").rows[0].value;
    ASSERT_EQ(text, "<bc|c>");
    std::string expected = "Res:\t<bc|c>\n&:\tbc\n\\0:\tc\n";
    // The pattern has one group, yet the other fifteen still get a line each: caption, tab and no
    // value.
    for (const char* caption : {"\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:", "\\7:", "\\8:",
                                "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"})
        expected += std::string(caption) + "\t\n";
    EXPECT_EQ(pemrix::RowsText(RegExp("abcd", "b(c)", "<&|\\0>")), expected);

    pemrix::RecomputeInput printf;
    printf.mode = pemrix::Mode::Printf;
    printf.source = "%d + %d = %d";
    printf.expr = "1,2,3";
    EXPECT_EQ(pemrix::RowsText(pemrix::Recompute(printf)), "Res:\t1 + 2 = 3\n");
    EXPECT_EQ(pemrix::RowsText(pemrix::Recompute(pemrix::RecomputeInput{})), "");
}

TEST(RowTexts, RowPlacesNameStartAndLength) {
    // Source "xabcab": (a)(b)?(x)?c matches "abc" at 1; group 3 takes no part.
    const pemrix::RecomputeView view = RegExp("xabcab", "(a)(b)?(x)?(d*)c", "");
    ASSERT_EQ(view.match.state, pemrix::MatchState::Match);
    // Row 0 is the replacement result and has no place in the source, row 1 is the whole match,
    // and the groups follow from row 2. So (d*) is row 5: it took part but found no d before the
    // c, hence empty at 3, while (x)? in row 4 was skipped.
    const struct {
        int row;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "At 1, 3 characters"},
        {2, "At 1, 1 character"},
        {3, "At 2, 1 character"},
        {4, "No part in the match"},
        {5, "Empty, at 3"},
        {6, "No part in the match"},
        {17, "No part in the match"},
    };
    for (const auto& c : cases) EXPECT_EQ(pemrix::RowPlaceText(view.match, c.row), c.text) << c.row;
    // Without a match the text is empty, not "No part in the match".
    EXPECT_EQ(pemrix::RowPlaceText(RegExp("abc", "x", "").match, 1), "");
}

}  // namespace
