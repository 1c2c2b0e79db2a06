// Long texts in the boxes: what takes no part is marked and said, and a match
// that moves in a long Source is scrolled into view; an empty match is marked.
#include <QLineEdit>

#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/pemrix_form.h"
#include "form_fixture.h"

namespace {

// Characters past the 4095 that the results use are kept in the box, struck
// out, and the box says how many take no part; at 4095 nothing is said.
TEST_F(FormTest, CharactersPastTheLimitAreMarkedAndCounted) {
    Start();
    for (QComboBox* box : {form().CBSrc, form().CBExpr, form().CBReplace}) {
        SCOPED_TRACE(box->objectName().toStdString());
        Paste(box, QString(4095, u'x'));
        EXPECT_EQ(box->lineEdit()->toolTip(), "");
        Paste(box, QString(4095, u'x') + QString(1205, u'y'));
        EXPECT_EQ(box->currentText().size(), 5300) << "kept whole";
        EXPECT_EQ(box->lineEdit()->toolTip(),
                  "The last 1205 characters take no part: the results use the first 4095.");
        Paste(box, "");
        EXPECT_EQ(box->lineEdit()->toolTip(), "");
    }
    const QTextLayout::FormatRange excess = pemrix::ExcessFormat(
        pemrix::BoxText(QString(4095, u'x') + "\U0001F600yz"), form().palette());
    EXPECT_EQ(excess.start, 4095);
    EXPECT_EQ(excess.length, 4) << "three characters, one of them two UTF-16 units";
    EXPECT_TRUE(excess.format.fontStrikeOut());
}

// A Source longer than the box shows, its end in view after it was pasted:
// a pattern typed in the pattern box that matches near its start scrolls the
// box there, so the match is seen.
TEST_F(FormTest, AMatchThatMovedIsScrolledIntoTheSource) {
    Start();
    const QString source = QString(25, u'a') + "ZZZZ" + QString(4095 - 29, u'a');
    Paste(form().CBSrc, source);
    EXPECT_EQ(form().CBSrc->lineEdit()->cursorPosition(), 4095) << "typing leads";
    Retype(form().CBExpr, "Z+");
    EXPECT_EQ(form().LMatch->text(), "Match at 25, 4 characters");
    EXPECT_EQ(form().CBSrc->lineEdit()->cursorPosition(), 25);
    EXPECT_GT(PixelsOf(form().CBSrc, pemrix::GroupColour(0)), 20);
    EXPECT_EQ(form().CBSrc->currentText(), source) << "the text stays";
}

// An empty match has no character to colour: a mark under the one where it is.
TEST_F(FormTest, AnEmptyMatchIsMarked) {
    Start();
    Retype(form().CBSrc, "abc");
    Retype(form().CBExpr, "x*");
    EXPECT_EQ(form().LMatch->text(), "Empty match at 0");
    const QColor mark = pemrix::GroupColour(0);
    const int dotted = PixelsOf(form().CBSrc, mark);
    EXPECT_GT(dotted, 3);
    Retype(form().CBExpr, "x+");
    EXPECT_EQ(PixelsOf(form().CBSrc, mark), 0);
    Retype(form().CBExpr, "a");
    EXPECT_GT(PixelsOf(form().CBSrc, mark), dotted) << "a match of one character is solid";

    const QTextLayout::FormatRange atEnd = pemrix::EmptyMatchFormat(pemrix::BoxText("abc"), 3);
    EXPECT_EQ(atEnd.start, 2) << "past the end: the last character";
    EXPECT_EQ(atEnd.length, 1);
    EXPECT_EQ(pemrix::EmptyMatchFormat(pemrix::BoxText(""), 0).length, 0);
}

}  // namespace
