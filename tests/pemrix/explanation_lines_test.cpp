// The explanation as lines for the window and pemrix-cli: the box's UTF-8 in
// and out, spans in characters, the node under a caret.
#include "apps/pemrix/explanation_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pemrix::ExplanationLine;
using pemrix::LineStyle;

const std::string kRoot =
    "the pattern, tried at each place in the text from the left; the first place where it "
    "matches wins";

TEST(ExplanationLines, PatternAsIndentedText) {
    // "é" is one character of the box, whatever its UTF-8 length.
    const auto lines = pemrix::PatternExplanation("(\xC3\xA9|b)$");
    EXPECT_EQ(pemrix::ExplanationText(lines),
              "0-6 " + kRoot +
                  "\n"
                  "  0-5 group 1 (\\0 in the template)\n"
                  "    0-1 start of group 1\n"
                  "    1-4 either ... or ...: 2 alternatives, tried from the left; the first "
                  "that lets the rest match wins\n"
                  "      1-2 alternative 1\n"
                  "        1-2 a literal '\xC3\xA9'\n"
                  "      2-3 or\n"
                  "      3-4 alternative 2\n"
                  "        3-4 a literal 'b'\n"
                  "    4-5 end of group 1\n"
                  "  5-6 the text's end\n");
    EXPECT_EQ(lines[1].style, LineStyle::Group);
    EXPECT_EQ(lines[1].group, 1);
    EXPECT_EQ(lines[3].style, LineStyle::Structure);
    EXPECT_EQ(lines[6].style, LineStyle::Operator);
    EXPECT_EQ(lines[5].style, LineStyle::Literal);
    EXPECT_EQ(lines[10].style, LineStyle::Anchor);
    EXPECT_EQ(lines[5].parent, 4);
}

TEST(ExplanationLines, StylesOfEachPiece) {
    const auto lines = pemrix::PatternExplanation("\\n[a].+");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].style, LineStyle::Structure);
    EXPECT_EQ(lines[1].style, LineStyle::Escape);
    EXPECT_EQ(lines[2].style, LineStyle::Bracket);
    EXPECT_EQ(lines[3].style, LineStyle::Operator);
    EXPECT_EQ(lines[4].style, LineStyle::Wildcard);
    EXPECT_EQ(lines[5].style, LineStyle::Operator);
}

TEST(ExplanationLines, ErrorAtTheCompilersPosition) {
    const auto lines = pemrix::PatternExplanation("\xC3\xA9(a");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().style, LineStyle::Error);
    EXPECT_EQ(lines.back().text, "error: Unmatch end parents");
    EXPECT_EQ(lines.back().span, (pemrix::TextSpan{3, 0}));
}

TEST(ExplanationLines, LineUnderTheCaret) {
    const auto lines = pemrix::PatternExplanation("ab*(c)");
    // 0 root, 1 'a', 2 repetition, 3 'b', 4 '*', 5 group, 6 '(', 7 'c', 8 ')'
    EXPECT_EQ(pemrix::LineAt(lines, 0), 1);
    EXPECT_EQ(pemrix::LineAt(lines, 1), 3);
    EXPECT_EQ(pemrix::LineAt(lines, 2), 4);
    EXPECT_EQ(pemrix::LineAt(lines, 3), 6);
    EXPECT_EQ(pemrix::LineAt(lines, 4), 7);
    EXPECT_EQ(pemrix::LineAt(lines, 5), 8);
    EXPECT_EQ(pemrix::LineAt(lines, 6), -1);
}

}  // namespace
