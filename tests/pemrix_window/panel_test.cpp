// The panel under the rows and the keyboard's ways to the rows: showing and
// hiding the panel, its view, both kept by the history; copying rows; the
// focus order; the names assistive tools read.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeView>
#include <QTreeWidget>

#include "apps/pemrix/colour_contrast.h"
#include "apps/pemrix/format_explain.h"
#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/pemrix_panel.h"
#include "form_fixture.h"

namespace {

// Sends the key to whatever widget has the focus, so the caller must have put the focus where the
// key should start. The ASSERT leaves only this function; the calling test goes on.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

TEST_F(FormTest, PanelIsShownByItsKeyAndKeptWithItsView) {
    Start();
    EXPECT_FALSE(form().Panel->isVisible()) << "hidden on the first start";
    // The height without the panel, which the window must return to exactly once the panel is
    // hidden again.
    const int rowsHeight = form().height();
    Key(Qt::Key_F2);
    EXPECT_TRUE(form().Panel->isVisible());
    EXPECT_TRUE(form().APanel->isChecked());
    // At least the panel's own height is added; the comparison leaves room for spacing in the
    // layout.
    EXPECT_GE(form().height(), rowsHeight + form().Panel->height());
    EXPECT_GT(form().Panel->y(), form().ResultLabels[0][pemrix::kRowCount - 1]->y());
    Key(Qt::Key_F2);
    EXPECT_FALSE(form().Panel->isVisible());
    EXPECT_EQ(form().height(), rowsHeight);

    // Choosing a view shows the panel with it.
    Key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(form().Panel->isVisible());
    EXPECT_EQ(form().Panel->View(), pemrix::PanelView::Explanation);
    EXPECT_TRUE(form().AExplanationView->isChecked());
    Restart();
    EXPECT_TRUE(form().Panel->isVisible());
    EXPECT_EQ(form().Panel->View(), pemrix::PanelView::Explanation);
    // The file read here was written when Restart closed the previous window, so it holds that
    // window's state, not the new one's.
    EXPECT_NE(IniText().find("Panel=1\nPanelView=Explanation\n"), std::string::npos) << IniText();

    // A tab chosen by the mouse is a view too; the menu follows it.
    form().Panel->setCurrentIndex(2);
    EXPECT_TRUE(form().AReplacedView->isChecked());
    // Hides the panel while Replaced is its view: the restart must keep the view even though the
    // panel stays hidden.
    Key(Qt::Key_F2);
    Restart();
    EXPECT_FALSE(form().Panel->isVisible());
    EXPECT_EQ(form().Panel->View(), pemrix::PanelView::Replaced);
    EXPECT_NE(IniText().find("Panel=0\nPanelView=Replaced\n"), std::string::npos) << IniText();
}

TEST_F(FormTest, RowsAreCopiedFromTheKeyboard) {
    Start();
    Retype(form().CBSrc, "abcd");
    Retype(form().CBExpr, "b(c)");
    Retype(form().CBReplace, "<&>");
    // Emptied first, so that a text left on the clipboard earlier cannot pass for the copied rows.
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString all = QGuiApplication::clipboard()->text();
    // In "abcd" the pattern b(c) matches "bc", so Res is "<bc>", & is "bc" and \0 is "c". Each row
    // is caption, colon, tab, value and newline, and a group the pattern lacks, such as \1, still
    // gets its row with an empty value. That is why the newlines counted next equal the number of
    // rows.
    EXPECT_TRUE(all.startsWith("Res:\t<bc>\n&:\tbc\n\\0:\tc\n\\1:\t\n")) << all.toStdString();
    EXPECT_EQ(all.count(u'\n'), pemrix::kRowCount);

    // Tab leads from the last box to the values; Ctrl+C copies the one in focus.
    Key(Qt::Key_Tab);
    // Retype left the focus in CBReplace, so one Tab reaches the first value and a second one the
    // & row.
    EXPECT_EQ(QApplication::focusWidget(), form().ResultLabels[1][0]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().ResultLabels[1][1]);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc");
}

TEST_F(FormTest, GroupRowsTellWhereTheirRegisterLies) {
    Start();
    Retype(form().CBSrc, "xabc");
    // The match is "ab" at 1 in "xabc". Row 1 tells of the whole match and row n + 2 of register
    // n: (a) lies at 1, (y)? is skipped because no y follows, and (b) lies at 2.
    Retype(form().CBExpr, "(a)(y)?(b)");
    EXPECT_EQ(form().ResultLabels[0][1]->toolTip(), "At 1, 2 characters");
    EXPECT_EQ(form().ResultLabels[0][2]->toolTip(), "At 1, 1 character");
    EXPECT_EQ(form().ResultLabels[0][3]->toolTip(), "No part in the match");
    EXPECT_EQ(form().ResultLabels[0][4]->toolTip(), "At 2, 1 character");
    EXPECT_EQ(form().ResultLabels[1][4]->accessibleDescription(), "At 2, 1 character");
    // The result is a built text, not a stretch of the source, so it has no place to tell.
    EXPECT_EQ(form().ResultLabels[0][0]->toolTip(), "");
}

TEST_F(FormTest, ModeButtonsComeInScreenOrder) {
    Start();
    Click(form().RBPrintf);  // Calc is shown
    EXPECT_LT(form().RBRegExp->x(), form().RBScanf->x());
    EXPECT_LT(form().RBScanf->x(), form().RBPrintf->x());
    EXPECT_LT(form().RBPrintf->x(), form().CBCalc->x());

    // Assistive tools list the window's controls in this order.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
    ASSERT_NE(window, nullptr);
    std::vector<QObject*> listed;
    for (int i = 0; i < window->childCount(); ++i) listed.push_back(window->child(i)->object());
    std::vector<int> places;
    // Each control's place in the accessible list is looked up; one that is not listed gets the
    // list's size as its place.
    for (QObject* control : std::initializer_list<QObject*>{
             form().RBRegExp, form().RBScanf, form().RBPrintf, form().CBCalc, form().CBSrc,
             form().CBExpr, form().CBReplace, form().ResultLabels[0][0]})
        places.push_back(
            static_cast<int>(std::find(listed.begin(), listed.end(), control) - listed.begin()));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    // With the places sorted, the last is the largest, so this one check proves that none of the
    // controls was missing from the list.
    EXPECT_LT(places.back(), static_cast<int>(listed.size()));

    // Tab takes the group of mode buttons as one stop, Calc and the boxes
    // after it; the arrows move through the group left to right.
    form().RBPrintf->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().CBCalc);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(form().CBSrc->hasFocus());
    // Starts again from the leftmost button, since the Tab steps above have moved the focus to the
    // boxes.
    form().RBRegExp->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form().RBScanf);
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form().RBPrintf);
}

TEST_F(FormTest, BoxesAndValuesAreNamedByTheirCaptions) {
    Start();
    // A text unlike any caption, so that a name wrongly taken from the box's content would fail
    // the comparisons below.
    Retype(form().CBSrc, "some source");
    const struct {
        // A pointer to member, so the table names a button without holding one; it is applied to
        // the current form in the loop.
        QRadioButton* TPemrixFrm::*mode;
        const char* source;
        const char* expr;
    } modes[] = {{&TPemrixFrm::RBRegExp, "Source", "RegExp"},
                 {&TPemrixFrm::RBPrintf, "Format", "Parameters"},
                 {&TPemrixFrm::RBScanf, "Format", "Data"}};
    for (const auto& m : modes) {
        Click(form().*m.mode);
        EXPECT_EQ(form().CBSrc->accessibleName(), m.source);
        EXPECT_EQ(form().CBSrc->lineEdit()->accessibleName(), m.source) << "not its text";
        EXPECT_EQ(form().CBExpr->accessibleName(), m.expr);
    }
    // The loop ends in Scanf mode, while the captions checked next are those of RegExp mode.
    Click(form().RBRegExp);
    EXPECT_EQ(form().CBReplace->accessibleName(), "Replace");
    EXPECT_EQ(form().ResultLabels[1][0]->accessibleName(), "Res");
    EXPECT_EQ(form().ResultLabels[1][1]->accessibleName(), "&");
    EXPECT_EQ(form().ResultLabels[1][2]->accessibleName(), "\\0");
    // The registers are numbered by one hexadecimal digit from row 2 on, so row 17 is register 15,
    // \F.
    EXPECT_EQ(form().ResultLabels[1][17]->accessibleName(), "\\F");
}

}  // namespace

namespace {

// Reads a cell as the view displays it, since data() without a role returns the display text.
QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

TEST_F(FormTest, MatchesViewListsEveryMatchAndMarksTheChosenOne) {
    Start();
    Retype(form().CBSrc, "ab ab xb");
    Retype(form().CBExpr, "(a)?b");
    Key(Qt::Key_1, Qt::ControlModifier);
    const QAbstractItemModel* model = form().Panel->MatchesView->model();
    ASSERT_EQ(model->rowCount(), 3);
    // Columns are the match's number from 1, its start from 0, its length, its text and its
    // groups. In "ab ab xb" the matches start at 0, 3 and 7; the last is a lone b after the x, so
    // its optional group took no part.
    const QString expected[3][5] = {{"1", "0", "2", "ab", "1 \"a\""},
                                    {"2", "3", "2", "ab", "1 \"a\""},
                                    {"3", "7", "1", "b", "1 no part"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(Cell(model, row, column), expected[row][column]) << row << "," << column;

    // Every later match is marked in the source box; the chosen one in the
    // palette's highlight.
    EXPECT_GT(PixelsOf(form().CBSrc, pemrix::MatchShade(1)), 0);
    EXPECT_GT(PixelsOf(form().CBSrc, pemrix::MatchShade(2)), 0);
    const QColor highlight = form().CBSrc->lineEdit()->palette().color(QPalette::Highlight);
    // A baseline, so that highlight pixels drawn for some other reason do not count as the mark of
    // the chosen match.
    const int before = PixelsOf(form().CBSrc, highlight);
    form().Panel->MatchesView->setCurrentIndex(model->index(2, 0));
    EXPECT_GT(PixelsOf(form().CBSrc, highlight), before);
    EXPECT_EQ(PixelsOf(form().CBSrc, pemrix::MatchShade(2)), 0) << "the third match is chosen";

    // A new text, a new list.
    Retype(form().CBSrc, "b");
    // The model was fetched before the text changed, so this also needs the view to refill that
    // same model rather than take another.
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(Cell(model, 0, 4), "1 no part");
}

TEST_F(FormTest, ExplanationViewFollowsThePatternAndMarksItsPieces) {
    Start();
    Retype(form().CBSrc, "xabc");
    Key(Qt::Key_2, Qt::ControlModifier);
    Retype(form().CBExpr, "a(b|c)");
    QTreeWidget* tree = form().Panel->ExplanationView;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    const auto& lines = form().Panel->Lines();
    // The expected text comes from PatternExplanation itself, so the test holds the panel to that
    // function and not to a fixed wording.
    ASSERT_EQ(pemrix::ExplanationText(lines),
              pemrix::ExplanationText(pemrix::PatternExplanation("a(b|c)")));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString::fromStdString(lines[0].text));
    // The span's end is exclusive: a(b|c) has six characters, 0 to 5.
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "0-6");

    // The caret in the pattern chooses the piece before it; no mark is drawn
    // for it in the pattern box, where the caret is.
    form().CBExpr->lineEdit()->setCursorPosition(4);
    // With the caret at 4, the character before it is the | at index 3, hence LineAt with 3 below.
    const int chosen = form().Panel->ChosenLine();
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(chosen, pemrix::LineAt(lines, 3));
    EXPECT_EQ(PixelsOf(form().CBExpr, pemrix::PointedMark()), 0);
    // Choosing in the list itself marks the piece's span.
    tree->setFocus(Qt::TabFocusReason);
    EXPECT_GT(PixelsOf(form().CBExpr, pemrix::PointedMark()), 0);
    const int oneLetter = PixelsOf(form().CBExpr, pemrix::PointedMark());
    tree->setCurrentItem(tree->topLevelItem(0));  // the whole pattern
    // The whole pattern covers six characters; asking for three times the earlier mark rather than
    // six leaves room for glyphs and brackets of different widths.
    EXPECT_GT(PixelsOf(form().CBExpr, pemrix::PointedMark()), 3 * oneLetter);
}

TEST_F(FormTest, ReplacedViewShowsTheWholeTextReplaced) {
    Start();
    Retype(form().CBSrc, "a1b22c");
    Retype(form().CBExpr, "[0-9]+");
    Retype(form().CBReplace, "<&>");
    Key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(form().Panel->ReplacedView->toPlainText(), "a<1>b<22>c");
    // The + takes 22 as one match, so there are two replaced stretches, <1> and <22>.
    EXPECT_EQ(form().Panel->ReplacedView->extraSelections().size(), 2);
    // A long text: the stretches in sight are marked, also after scrolling.
    QString source;
    // Makes 3000 characters, which stays below the 4095 that the results use, so all 1000 matches
    // are replaced.
    for (int i = 0; i < 1000; ++i) source += "x1 ";
    Paste(form().CBSrc, source);
    QPlainTextEdit* view = form().Panel->ReplacedView;
    ASSERT_EQ(view->toPlainText().count("<1>"), 1000);
    EXPECT_GT(PixelsOf(view->viewport(), pemrix::MatchShade(1)), 0);
    // Fewer selections than matches shows that only the stretches near the visible part are
    // marked.
    EXPECT_LT(view->extraSelections().size(), 1000);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_GT(PixelsOf(view->viewport(), pemrix::MatchShade(1)), 0);
    // The replaced text is 1000 times "x<1> ", 5000 units, so the last mark must end beyond 4950:
    // the marks were renewed for the new scroll position.
    EXPECT_GT(view->extraSelections().back().cursor.position(), view->toPlainText().size() - 50);
    // Goes back to a short text while the view is scrolled to its end; the marks must follow that
    // change as well.
    Paste(form().CBSrc, "a1b22c");
    EXPECT_GT(PixelsOf(form().Panel->ReplacedView->viewport(), pemrix::MatchShade(1)), 0);
    Retype(form().CBExpr, "z");
    EXPECT_EQ(form().Panel->ReplacedView->toPlainText(), "") << "no match, nothing replaced";
}

// Where each line of the Replaced view starts, in the document's units.
std::vector<int> LineStarts(QPlainTextEdit* view) {
    std::vector<int> starts;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        // The plain text layout works out a block's lines on demand; without this call a block not
        // yet laid out could report no lines.
        view->document()->documentLayout()->blockBoundingRect(block);  // laid out
        const QTextLayout* layout = block.layout();
        // textStart counts from the start of the block, so the block's position is added: a line
        // at 30 in a block at 10 starts at 40.
        for (int i = 0; i < layout->lineCount(); ++i)
            starts.push_back(block.position() + layout->lineAt(i).textStart());
    }
    return starts;
}

TEST_F(FormTest, ReplacedViewWrapsLongTextsAtWordsOrElseAnywhere) {
    Start();
    Key(Qt::Key_3, Qt::ControlModifier);
    Retype(form().CBExpr, "[0-9]");
    Retype(form().CBReplace, "<&>");
    QPlainTextEdit* view = form().Panel->ReplacedView;
    // One long word, then words: the lines are those of the usual wrapping.
    for (const QString& source :
         {QString("1").repeated(600), QString("1 22 333 4444 ").repeated(60)}) {
        // Each digit is a match of its own, so the first source becomes 1800 characters without a
        // space and the second keeps its spaces between words.
        Paste(form().CBSrc, source);
        const std::vector<int> shown = LineStarts(view);
        // The text has to wrap over several lines, or comparing the line starts would prove
        // nothing.
        ASSERT_GT(shown.size(), 3u) << source.left(10).toStdString();
        const QTextOption::WrapMode mode = view->wordWrapMode();
        // Lays the same text out with Qt's own wrapping to compare the line starts, then restores
        // the view's mode so that the next source is again shown in it.
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        EXPECT_EQ(LineStarts(view), shown) << source.left(10).toStdString();
        view->setWordWrapMode(mode);
    }
    const QString text = view->toPlainText();
    // The view still holds the second source, the one with words. Start 0 is left out as it has no
    // character before it.
    for (const int start : LineStarts(view))
        if (start > 0) {
            EXPECT_EQ(text[start - 1], u' ') << "a line of words starts at " << start;
        }
    // Touching stretches are marked as one.
    Paste(form().CBSrc, "a12b");
    ASSERT_EQ(view->toPlainText(), "a<1><2>b");
    ASSERT_EQ(view->extraSelections().size(), 1);
    // In "a<1><2>b" the stretches cover 1 to 4 and 4 to 7; since they touch at 4, one selection
    // from 1 to 7 is expected.
    EXPECT_EQ(view->extraSelections()[0].cursor.selectionStart(), 1);
    EXPECT_EQ(view->extraSelections()[0].cursor.selectionEnd(), 7);
}

TEST_F(FormTest, PatternPiecesAreColouredAndTheAnsweringBracketMarked) {
    Start();
    Retype(form().CBExpr, "(ab)*");
    const QPalette palette = form().CBExpr->lineEdit()->palette();
    const QColor highlight = palette.color(QPalette::Highlight);
    // The caret after ')': both parentheses in the highlight.
    form().CBExpr->lineEdit()->setCursorPosition(4);
    EXPECT_GT(PixelsOf(form().CBExpr, highlight), 0);
    // Between a and b, so neither neighbour of the caret is a parenthesis and the highlight must
    // be gone.
    form().CBExpr->lineEdit()->setCursorPosition(2);
    EXPECT_EQ(PixelsOf(form().CBExpr, highlight), 0) << "no bracket beside the caret";
    // The operator's colour, readable on the box's background.
    const QColor operatorColour =
        pemrix::PieceFormat(pemrix::BoxText("*"), {0, 1}, pemrix::LineStyle::Operator, palette)
            .format.foreground()
            .color();
    // The mask drops the alpha byte of QRgb, leaving the plain red, green and blue value; the dark
    // and light palettes below are compared the same way.
    EXPECT_GE(pemrix::ContrastRatio(operatorColour.rgb() & 0xffffff,
                                    palette.color(QPalette::Base).rgb() & 0xffffff),
              pemrix::kTextContrast);
}

}  // namespace

namespace {

TEST_F(FormTest, HintsShowWhileNothingMatchesOrThePatternIsWrong) {
    Start();
    Retype(form().CBSrc, "year 2024");
    // The backslash does not make d a digit class here: the pattern looks for the letter d, which
    // "year 2024" lacks. The source "d" further down therefore matches it.
    Retype(form().CBExpr, "\\d+");
    ASSERT_EQ(form().LMatch->text(), "No match");
    const std::vector<pemrix::PatternHint> hints = pemrix::PatternHints("\\d+");
    // Guards hints[0] below; the label shows the first hint only.
    ASSERT_FALSE(hints.empty());
    EXPECT_TRUE(form().LHint->isVisible());
    EXPECT_EQ(form().LHint->text(), QString::fromStdString(hints[0].text));
    // A match: no hint, whatever the pattern holds.
    Retype(form().CBSrc, "d");
    EXPECT_FALSE(form().LHint->isVisible());
    // The parenthesis is never closed, so the hint is due to the error and not to a failed match.
    Retype(form().CBExpr, "a{2}(");
    EXPECT_TRUE(form().LHint->isVisible()) << "the pattern is wrong";
    // A valid pattern that still does not match "d": a missing match alone brings up no hint.
    Retype(form().CBExpr, "x");
    EXPECT_FALSE(form().LHint->isVisible()) << "nothing to hint at";
}

TEST_F(FormTest, ExplanationViewReadsPrintfAndScanfFormatsBack) {
    Start();
    Key(Qt::Key_2, Qt::ControlModifier);
    Click(form().RBPrintf);
    Retype(form().CBSrc, "%d + %d = %d");
    Retype(form().CBExpr, "1,2,3");
    QTreeWidget* tree = form().Panel->ExplanationView;
    // The expected explanation is made from both the format and the parameters, so the panel has
    // to pass on both boxes.
    EXPECT_EQ(pemrix::ExplanationText(form().Panel->Lines()),
              pemrix::ExplanationText(pemrix::PrintfExplanation("%d + %d = %d", "1,2,3")));
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    // The mode changes while the Explanation view stays open, so its content must switch from
    // printf to scanf rules.
    Click(form().RBScanf);
    Retype(form().CBSrc, "%d %f %s");
    Retype(form().CBExpr, "12 3.5 abc");
    EXPECT_EQ(pemrix::ExplanationText(form().Panel->Lines()),
              pemrix::ExplanationText(pemrix::ScanfExplanation("%d %f %s", "12 3.5 abc")));
}

}  // namespace

namespace {

// The marks out of the source box's sight are left out: wherever the caret
// takes the box, the matches in sight are marked.
TEST_F(FormTest, MarksFollowTheSourceInSight) {
    Start();
    QString source;
    // Fills the source with a to z over and over up to 4095 characters, the most that the results
    // use.
    for (int i = 0; source.size() < 4095; ++i) source += QChar(u'a' + i % 26);
    Paste(form().CBSrc, source);
    // Each character is a match of its own, so wherever the box is scrolled both shades of the
    // later matches should be in sight.
    Retype(form().CBExpr, ".");
    // The start, the middle and the end of the text; moving the caret makes the box scroll there.
    for (int caret : {0, 2000, 4095}) {
        SCOPED_TRACE(caret);
        form().CBSrc->lineEdit()->setCursorPosition(caret);
        EXPECT_GT(PixelsOf(form().CBSrc, pemrix::MatchShade(1)), 50);
        EXPECT_GT(PixelsOf(form().CBSrc, pemrix::MatchShade(2)), 50);
    }
}

}  // namespace

namespace {

// Every kind of piece reads on the box's background of a light and of a dark
// palette; the marks bring their own dark text on their light backgrounds.
TEST(PatternColours, ReadableOnLightAndDarkPalettes) {
    using pemrix::LineStyle;
    // Two light and two dark backgrounds, as red, green and blue without alpha; QColor makes them
    // opaque.
    for (const QRgb base : {0xffffffu, 0xf6f5f4u, 0x1e1e1eu, 0x2a2a2au}) {
        QPalette palette;
        palette.setColor(QPalette::Base, QColor(base));
        for (LineStyle style : {LineStyle::Group, LineStyle::Bracket, LineStyle::Operator,
                                LineStyle::Escape, LineStyle::Anchor, LineStyle::Wildcard}) {
            SCOPED_TRACE(testing::Message() << std::hex << base << " style " << int(style));
            const QTextCharFormat format =
                pemrix::PieceFormat(pemrix::BoxText("x"), {0, 1}, style, palette).format;
            // Without a foreground set, foreground() would return a default brush, whose black
            // would pass on the light backgrounds unnoticed.
            ASSERT_TRUE(format.hasProperty(QTextFormat::ForegroundBrush));
            EXPECT_GE(pemrix::ContrastRatio(format.foreground().color().rgb() & 0xffffff,
                                            base & 0xffffff),
                      pemrix::kTextContrast);
        }
    }
    // Here the mark is the background and black the text, so each mark must be light enough
    // whatever the palette.
    for (const QColor& mark : {pemrix::MatchShade(1), pemrix::MatchShade(2), pemrix::PointedMark(),
                               pemrix::GroupColour(0), pemrix::GroupColour(5)})
        EXPECT_GE(pemrix::ContrastRatio(0x000000, mark.rgb() & 0xffffff), pemrix::kTextContrast);
}

}  // namespace
