// A paste with line ends and tabs becomes one line, the caret after what it put in.
#include <gtest/gtest.h>

#include "apps/tovak/one_line_input.h"

namespace {

using tovak::EditedLine;
using tovak::OneLine;

TEST(OneLine, LineEndsAndTabsBecomeBlanksAndThePastesLastLineEndGoes) {
    struct Case {
        std::u16string text;
        int caret;
        EditedLine expected;
    };
    const Case cases[] = {
        {u"1+2", 3, {u"1+2", 3}},
        {u"1+2\n", 4, {u"1+2", 3}},              // a copied line with its end
        {u"1+2\r\n", 5, {u"1+2", 3}},            // from a DOS text
        {u"1+\n2\n", 5, {u"1+ 2", 4}},           // two lines
        {u"1\r\n+\t2\r\n", 8, {u"1 + 2", 5}},    // CR LF counts as one blank
        {u"x*(1\n+2\n)", 9, {u"x*(1 +2 )", 9}},  // the last line has no end
        {u"a1\n2\nb", 5, {u"a1 2b", 4}},         // pasted "1\n2\n" between a and b
        {u"\tsin(1)\r", 8, {u" sin(1)", 7}},     // an old Mac line end
        {u"\n", 1, {u"", 0}},
        {u"\n\n", 2, {u" ", 1}},        // only the last end goes
        {u"2\r\n3 ", 4, {u"2 3 ", 3}},  // the caret before the blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(OneLine(c.text, c.caret), c.expected);
    }
}

}  // namespace
