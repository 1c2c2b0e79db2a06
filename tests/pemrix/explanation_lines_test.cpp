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
    // Each line shows its start and the place after its end, indented by two spaces a level. The
    // pattern is 6 characters but 7 bytes long, so a count in bytes would shift the spans after
    // the accented letter, for example 2-3 for the bar.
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
    // A TextSpan holds a start and a length, unlike the start and end in the printed text. The
    // missing bracket is noticed at the end, after 3 characters, where no character is left to
    // cover.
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

// Hints for the window: places in characters, texts in UTF-8.
TEST(ExplanationLines, HintsInCharacters) {
    const auto hints = pemrix::PatternHints("\xC3\xA9\xC3\xA9\\w{2}");
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].span, (pemrix::TextSpan{2, 2}));
    EXPECT_EQ(hints[0].text, "\\w is a literal 'w' here, not a word character; write [A-Za-z0-9_]");
    EXPECT_EQ(hints[1].span, (pemrix::TextSpan{4, 3}));
    // rfind with position 0 can match only at the start, so this checks how the text begins and
    // leaves the rest free.
    EXPECT_EQ(hints[1].text.rfind("{2} is literal text here", 0), 0u);
    EXPECT_TRUE(pemrix::PatternHints("a[b]c").empty());
}

// What colours the pattern box: the leaves and their styles, in order.
TEST(ExplanationLines, LeafStylesColourThePattern) {
    using pemrix::StyledSpan;
    // Lines that have children, such as the root, the group and the alternatives, give no span of
    // their own, so the spans do not overlap. An escape stays one span of 2 characters and a
    // bracket set one of 3.
    EXPECT_EQ(pemrix::LeafStyles(pemrix::PatternExplanation("^(a|\\.)*[b]$")),
              (std::vector<StyledSpan>{{{0, 1}, LineStyle::Anchor},
                                       {{1, 1}, LineStyle::Group},
                                       {{2, 1}, LineStyle::Literal},
                                       {{3, 1}, LineStyle::Operator},
                                       {{4, 2}, LineStyle::Escape},
                                       {{6, 1}, LineStyle::Group},
                                       {{7, 1}, LineStyle::Operator},
                                       {{8, 3}, LineStyle::Bracket},
                                       {{11, 1}, LineStyle::Anchor}}));
    // An empty alternative covers nothing; an error covers its character.
    EXPECT_EQ(
        pemrix::LeafStyles(pemrix::PatternExplanation("a|")),
        (std::vector<StyledSpan>{{{0, 1}, LineStyle::Literal}, {{1, 1}, LineStyle::Operator}}));
    // The stray bracket is itself the error's place, so the span has length 1 and can be coloured,
    // unlike an error at the pattern's end.
    EXPECT_EQ(pemrix::LeafStyles(pemrix::PatternExplanation("a)")),
              (std::vector<StyledSpan>{{{0, 1}, LineStyle::Literal}, {{1, 1}, LineStyle::Error}}));
}

TEST(ExplanationLines, MatchingBrackets) {
    const auto lines = pemrix::PatternExplanation("(a(b)[c])x");
    EXPECT_EQ(pemrix::MatchingBracket(lines, 0), 8);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 8), 0);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 2), 4);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 4), 2);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 5), 7);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 7), 5);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 1), -1);
    EXPECT_EQ(pemrix::MatchingBracket(lines, 9), -1);
    // "[]]" is the set of ']': its brackets are the first and the last.
    EXPECT_EQ(pemrix::MatchingBracket(pemrix::PatternExplanation("[]]"), 0), 2);
    // Unclosed: no partner.
    EXPECT_EQ(pemrix::MatchingBracket(pemrix::PatternExplanation("(a"), 0), -1);
    EXPECT_EQ(pemrix::MatchingBracket(pemrix::PatternExplanation("x[ab"), 1), -1);
    // Both brackets are there, but the range runs backwards, and no partner is given.
    EXPECT_EQ(pemrix::MatchingBracket(pemrix::PatternExplanation("[b-a]"), 0), -1);
}

}  // namespace
