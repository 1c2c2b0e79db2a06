// The window's events: typing, mode switches, Calc, leaving a box, the
// window-wide keys, resizing and how row values are drawn.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTextBrowser>

#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/row_value_label.h"

#include "apps/pemrix/pemrix_form.h"
#include "form_fixture.h"
#include "platform/help_window.h"

namespace {

// Takes the first list by value, so the insert grows a private copy and the caller's own lists
// stay as they were.
std::vector<std::string> Concat(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The index is the row number: the replacement result, the whole match, then the sixteen groups \0
// to \F. The bound is kRowCount, so a caption too many would not compile, while one too few would
// leave an empty QString at the end and fail the caption check.
const QString kShownCaptions[pemrix::kRowCount] = {
    "Res:", "&:",   "\\0:", "\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:",
    "\\7:", "\\8:", "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"};

TEST_F(FormTest, TypingRecomputesEveryKeystroke) {
    Start();
    Retype(form().CBSrc, "abcd");
    Retype(form().CBExpr, "b(c");
    // An unclosed group is a pattern error. Its message takes the result row, and the other rows
    // must be empty rather than keep anything from an earlier pattern.
    EXPECT_EQ(Value(0), "Unmatch end parents");
    for (int row = 1; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
    QTest::keyClicks(form().CBExpr, ")");
    // The pattern is now b(c), but nothing has been typed as replacement yet, so the result is
    // empty although the match and its group have values.
    EXPECT_EQ(Value(0), "");
    EXPECT_EQ(Value(1), "bc");
    EXPECT_EQ(Value(2), "c");
    Retype(form().CBReplace, "<&|\\0>");
    EXPECT_EQ(Value(0), "<bc|c>");
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        EXPECT_EQ(Caption(row), kShownCaptions[row]);
        EXPECT_TRUE(form().ResultLabels[0][row]->font().bold()) << row;
        // Rows 0 to 2 hold the result, the match and the only group; the later rows keep their
        // captions but have no value.
        if (row > 2) {
            EXPECT_EQ(Value(row), "") << row;
        }
    }
    QTest::keyClick(form().CBReplace, Qt::Key_Backspace);
    EXPECT_EQ(Value(0), "<bc|c");
    // No b in the source means no match, and then the result row is empty too, even though the
    // replacement still holds literal text.
    Retype(form().CBSrc, "xyz");
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
}

TEST_F(FormTest, ModeSwitchesShowTheirControlsAndRows) {
    Start();
    ASSERT_TRUE(form().RBRegExp->isChecked());
    // Taken in RegExp mode before any switch. The step that returns to RegExp must get exactly
    // this height back, and the one-row modes must stay below it.
    const int regExpHeight = form().height();
    struct Step {
        // A pointer to member names the button without needing a form; form().*step.button picks
        // it from the live one.
        QRadioButton* TPemrixFrm::*button;
        const char* source;
        const char* expr;
        bool regExp;
    };
    // Scanf comes twice, once after Printf and once after RegExp, so it is checked both when the
    // rows were already hidden and when the switch itself has to hide them.
    const Step steps[] = {
        {&TPemrixFrm::RBPrintf, "Format", "Parameters", false},
        {&TPemrixFrm::RBScanf, "Format", "Data", false},
        {&TPemrixFrm::RBRegExp, "Source:", "RegExp:", true},
        {&TPemrixFrm::RBScanf, "Format", "Data", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.expr);
        Click(form().*step.button);
        QCoreApplication::processEvents();  // the resize that the new height raises
        EXPECT_EQ(form().LSrc->text(), step.source);
        EXPECT_EQ(form().LRegExp->text(), step.expr);
        EXPECT_EQ(form().CBReplace->isVisible(), step.regExp);
        EXPECT_EQ(form().CBReplace->isEnabled(), step.regExp);
        EXPECT_EQ(form().LReplace->isVisible(), step.regExp);
        EXPECT_EQ(form().CBCalc->isVisible(), !step.regExp);
        EXPECT_TRUE(RowShown(0));
        for (int row = 1; row < pemrix::kRowCount; ++row) EXPECT_EQ(RowShown(row), step.regExp);
        const QLabel* caption = form().ResultLabels[0][0];
        const QLabel* value = form().ResultLabels[1][0];
        EXPECT_EQ(caption->text(), "Res:");
        // Captions line up with the boxes, values in one column right of them.
        EXPECT_EQ(caption->x(), form().CBSrc->x());
        EXPECT_GT(value->x(), caption->geometry().right());
        EXPECT_EQ(value->y(), caption->y());
        // The replace box is hidden outside RegExp mode, so there the expression box is the lowest
        // one that the rows must clear.
        const QComboBox* lowest = step.regExp ? form().CBReplace : form().CBExpr;
        EXPECT_GT(caption->y(), lowest->geometry().bottom());
        if (step.regExp) {
            for (int row = 1; row < pemrix::kRowCount; ++row) {
                EXPECT_EQ(form().ResultLabels[0][row]->x(), caption->x()) << row;
                EXPECT_EQ(form().ResultLabels[1][row]->x(), value->x()) << row;
                EXPECT_GT(form().ResultLabels[0][row]->y(), form().ResultLabels[0][row - 1]->y());
            }
            EXPECT_EQ(form().height(), regExpHeight);
        } else {
            EXPECT_LT(form().height(), regExpHeight);
        }
        // The mode row keeps clear of the window's top edge.
        EXPECT_GT(form().RBRegExp->y(), 0);
        EXPECT_EQ(form().RBScanf->y(), form().RBRegExp->y());
        EXPECT_EQ(form().RBPrintf->y(), form().RBRegExp->y());
        EXPECT_EQ(form().minimumHeight(), form().maximumHeight()) << "the rows set the height";
    }
}

TEST_F(FormTest, PrintfAndScanfShowTheirResult) {
    Start();
    Click(form().RBPrintf);
    ASSERT_TRUE(form().CBCalc->isChecked());  // the first start's default
    Retype(form().CBSrc, "%g|%d");
    Retype(form().CBExpr, "1/4,2+3");
    // Calc turns 1/4 into 0.25 for %g, while %d shows 2 for 2+3 whether Calc is on or off. Only
    // the first field therefore changes when the box is clicked: without Calc, 1/4 is read as far
    // as the 1.
    EXPECT_EQ(Value(0), "0.25|2");
    Click(form().CBCalc);
    EXPECT_FALSE(form().CBCalc->isChecked());
    EXPECT_EQ(Value(0), "1|2");
    Click(form().CBCalc);
    EXPECT_EQ(Value(0), "0.25|2");
    // The calculator keeps its variables from one keystroke to the next.
    Retype(form().CBExpr, "v=8");
    // The assignment is no longer in the box when v/2 is worked out, so the 8 must have outlived
    // the earlier calculation. There is no second parameter now, and %d shows 0 for it.
    Retype(form().CBExpr, "v/2");
    EXPECT_EQ(Value(0), "4|0");

    Click(form().RBScanf);
    Retype(form().CBSrc, "%d %f %s");
    Retype(form().CBExpr, "12 3.5 abc");
    // The values read are listed with a comma and a blank between them, and %f comes back with six
    // decimals, so 3.5 reads 3.500000.
    EXPECT_EQ(Value(0), "12, 3.500000, abc");
}

TEST_F(FormTest, LeavingABoxRemembersItsText) {
    Start();
    const std::vector<std::string> empties(10, "");
    // The first start's lists hold ten empty entries, none of them listed.
    ASSERT_EQ(form().History(form().CBSrc), empties);
    ASSERT_EQ(Items(form().CBSrc), QStringList());
    Retype(form().CBSrc, "abc");
    QTest::keyClick(form().CBSrc, Qt::Key_Tab);
    ASSERT_TRUE(form().CBExpr->hasFocus());
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"});
    // The new text goes in front and no empty entry is dropped: the history now has eleven
    // entries, of which the box lists one.
    EXPECT_EQ(form().History(form().CBSrc), Concat({"abc"}, empties));
    EXPECT_EQ(form().CBSrc->currentText(), "abc");

    Enter(form().CBSrc);  // same text: not again
    Enter(form().CBExpr);
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"});

    Retype(form().CBSrc, "xyz");
    form().CBSrc->showPopup();  // a list opening is no exit
    form().CBSrc->hidePopup();
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"});
    Click(form().RBPrintf);  // a click moves the focus out of the box
    // The newest text comes first, and abc moves down instead of being replaced.
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"xyz", "abc"}));
    EXPECT_EQ(form().History(form().CBSrc), Concat({"xyz", "abc"}, empties));
    EXPECT_EQ(form().History(form().CBExpr), empties) << "its empty text is in the list already";
    EXPECT_EQ(form().History(form().CBReplace), empties) << "never entered";
}

TEST_F(FormTest, EscapeAndAltXCloseFromAnyControl) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // A function rather than a widget pointer, because the table is built before the first
        // Start() and each round asks the form for its widget only after its own Start().
        QWidget* (*target)(TPemrixFrm&);
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, [](TPemrixFrm& f) -> QWidget* { return f.CBSrc; }},
        {Qt::Key_Escape, Qt::NoModifier, [](TPemrixFrm& f) -> QWidget* { return f.RBScanf; }},
        {Qt::Key_X, Qt::AltModifier, [](TPemrixFrm& f) -> QWidget* { return f.CBReplace; }},
        {Qt::Key_X, Qt::AltModifier, [](TPemrixFrm& f) -> QWidget* { return f.RBPrintf; }},
    };
    for (const Case& c : cases) {
        Start();
        QWidget* target = c.target(form());
        SCOPED_TRACE(target->objectName().toStdString());
        Retype(form().CBExpr, "typed");
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_FALSE(form().isVisible());
        // The key went to another control than the expression box, yet closing must still save
        // what was typed there. The search string includes the section header and both line ends,
        // so the text has to be the section's first entry and match in full.
        EXPECT_NE(IniText().find("[REC_FIND]\nText=typed\n"), std::string::npos) << IniText();
    }
    // A plain X is typed, and Escape closes even over an open list.
    Start();
    QTest::keyClick(form().CBSrc, Qt::Key_X);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().CBSrc->currentText(), "x");
    Enter(form().CBExpr);  // the list gets its first entry
    Enter(form().CBSrc);
    // QComboBox opens no popup while it has no items, so the entry made by leaving the box above
    // is needed for the list to show at all.
    form().CBSrc->showPopup();
    ASSERT_TRUE(form().CBSrc->view()->isVisible());
    // The key goes to the list's view, which has the keyboard while the list is open. Closing just
    // the list would not be enough here: the form itself has to go.
    QTest::keyClick(form().CBSrc->view(), Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(FormTest, F1ShowsTheHelpPage) {
    Start();
    QTest::keyClick(form().CBExpr, Qt::Key_F1);
    // The help window is found as a child of the form. The ASSERT ends the test if there is none,
    // before the pointer is used.
    auto* help = form().findChild<help::window*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->documentTitle(), "Pemrix help");
    EXPECT_TRUE(form().isVisible());
    help->close();
}

TEST_F(FormTest, BoxesFollowTheWidthAndTheHeightStays) {
    Start();
    const int height = form().height();
    // Asks for a new width and 100 pixels more height; only the width may take effect, since the
    // rows fix the height.
    form().resize(900, height + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(form().height(), height);
    // Each box leaves the same margin right as left: one that starts at x = 10 would have to be
    // 880 wide in a window of 900.
    for (QComboBox* box : {form().CBSrc, form().CBExpr, form().CBReplace})
        EXPECT_EQ(box->width(), 900 - 2 * box->x()) << box->objectName().toStdString();
    // No narrower than what keeps the mode row and the boxes readable.
    form().resize(50, form().height());
    QCoreApplication::processEvents();
    // The request for 50 must be held at a width that shows the last mode button whole and leaves
    // the source box room for ten digits.
    EXPECT_GT(form().width(), form().RBPrintf->geometry().right());
    EXPECT_GE(form().CBSrc->width(), form().CBSrc->fontMetrics().horizontalAdvance("0123456789"));
}

TEST_F(FormTest, RowValuesStayOnTheirLineAndInsideTheWindow) {
    Start();
    const QString longText(400, u'w');
    Retype(form().CBSrc, "<b>" + longText + "</b>");
    Retype(form().CBExpr, "<b>");
    // The box receives a\tb with a backslash and a t; the replacement step makes a real tab of
    // them, which the row then shows as the single character U+2409.
    Retype(form().CBReplace, "a\\tb");
    // Control characters as their pictures, tags as text.
    EXPECT_EQ(Value(0), QString::fromUtf8("a\u2409b"));
    EXPECT_EQ(Value(1), "<b>");
    // With QLabel's automatic format, text such as <b> could be taken for markup and vanish from
    // the row.
    EXPECT_EQ(form().ResultLabels[1][1]->textFormat(), Qt::PlainText);
    // A value wider than the window ends in an ellipsis at its edge; the whole
    // value is in the tooltip.
    Retype(form().CBExpr, "<b>w+");
    // The pattern takes <b> and all 400 w's and stops at the closing tag, so the full value is far
    // wider than the row.
    QLabel* match = form().ResultLabels[1][1];
    EXPECT_TRUE(Value(1).startsWith("<b>www")) << Value(1).toStdString();
    EXPECT_TRUE(Value(1).endsWith(QChar(0x2026))) << Value(1).toStdString();
    EXPECT_EQ(match->toolTip(), "<b>" + longText);
    EXPECT_LE(match->geometry().right(), form().CBSrc->geometry().right());
    EXPECT_TRUE(match->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(form().ResultLabels[1][0]->toolTip(), "") << "short values have none";
    // Wider window, more of the value.
    const int shownBefore = Value(1).size();
    form().resize(1200, form().height());
    QCoreApplication::processEvents();
    // Both sizes count the shortened text, so the longer one proves that the value was cut anew
    // for the new width and not just once when it was set.
    EXPECT_GT(Value(1).size(), shownBefore);
}

TEST_F(FormTest, TheMatchAndItsGroupsAreColouredInTheSource) {
    Start();
    Retype(form().CBSrc, "xx ab cd yy");
    Retype(form().CBExpr, "(a(b)) (c)d");
    // The match is "ab cd": two x's and a blank precede it, which puts it at 3 counted from 0.
    EXPECT_EQ(form().LMatch->text(), "Match at 3, 5 characters");
    // Every register that took part has its colour in the source box and on
    // its row's caption; the others have neither.
    for (int group = 0; group <= 3; ++group) {
        SCOPED_TRACE(group);
        // The groups nest: the b belongs to the whole match, to group 1 and to group 2. Every one
        // of the four colours must still be found in the box, so an inner group may not hide the
        // outer one completely.
        EXPECT_GT(PixelsOf(form().CBSrc, pemrix::GroupColour(group)), 20);
        // Row 0 is the result, so colour 0, the whole match, belongs to row 1, and each group's
        // caption is one row below its colour number.
        QLabel* caption = form().ResultLabels[0][group + 1];
        EXPECT_TRUE(caption->autoFillBackground());
        EXPECT_EQ(caption->palette().color(QPalette::Window), pemrix::GroupColour(group));
    }
    EXPECT_EQ(PixelsOf(form().CBSrc, pemrix::GroupColour(4)), 0);
    EXPECT_FALSE(form().ResultLabels[0][5]->autoFillBackground());

    // Every keystroke moves it; no match leaves no colour and says so.
    QTest::keyClick(form().CBExpr, Qt::Key_Z);
    // The pattern now asks for a z straight after the d, where the source has a blank.
    EXPECT_EQ(form().LMatch->text(), "No match");
    EXPECT_EQ(form().LMatch->palette().color(QPalette::WindowText),
              pemrix::ErrorColour(form().palette()));
    for (int group = 0; group <= 3; ++group)
        EXPECT_EQ(PixelsOf(form().CBSrc, pemrix::GroupColour(group)), 0) << group;
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;

    // An empty match is a match: said so, in the ordinary colour.
    Retype(form().CBExpr, "q*");
    // q* is content with no q at all, so it succeeds at the very start with length 0.
    EXPECT_EQ(form().LMatch->text(), "Empty match at 0");
    EXPECT_NE(form().LMatch->palette().color(QPalette::WindowText),
              pemrix::ErrorColour(form().palette()));

    Click(form().RBPrintf);
    EXPECT_EQ(form().LMatch->text(), "");
    EXPECT_EQ(PixelsOf(form().CBSrc, pemrix::GroupColour(0)), 0);
}

TEST_F(FormTest, FaultsShowAsErrorsAndPointIntoTheirBox) {
    Start();
    const QColor error = pemrix::ErrorColour(form().palette());
    const QColor fault(0xffcdd2);  // the background of a marked character
    Retype(form().CBSrc, "abc");
    Retype(form().CBExpr, "ab**");
    EXPECT_EQ(Value(0), "Nested repeat");
    EXPECT_EQ(form().ResultLabels[1][0]->palette().color(QPalette::WindowText), error);
    // Positions count from 0: in ab** the second star, which repeats a repeat, is at 3.
    EXPECT_EQ(form().LMatch->text(), "Pattern error at 3");
    EXPECT_GT(PixelsOf(form().CBExpr, fault), 20);
    QTest::keyClick(form().CBExpr, Qt::Key_Backspace);
    // ab* is valid again and matches, and with no replacement the result is empty. The message,
    // its colour and the mark in the box must all go with the one keystroke.
    EXPECT_EQ(Value(0), "");
    EXPECT_NE(form().ResultLabels[1][0]->palette().color(QPalette::WindowText), error);
    EXPECT_EQ(PixelsOf(form().CBExpr, fault), 0);

    // With Calc, a parameter the engine cannot evaluate shows its message, not nan.
    Click(form().RBPrintf);
    ASSERT_TRUE(form().CBCalc->isChecked());
    Retype(form().CBSrc, "%g %g");
    Retype(form().CBExpr, "1/4,2*(3");
    // The message takes the place of the whole result, although the first parameter is fine.
    // Position 4 fits a count from 0 within the parameter itself: 2*(3 has four characters, and
    // the bracket is missed after the last.
    EXPECT_EQ(Value(0), "Parameter 2: Error: ')' expected at 4");
    EXPECT_EQ(form().ResultLabels[1][0]->palette().color(QPalette::WindowText), error);
    EXPECT_GT(PixelsOf(form().CBExpr, fault), 20);
    Click(form().CBCalc);  // without Calc the text is read as a number: no fault
    EXPECT_EQ(Value(0), "1 2");
    EXPECT_EQ(PixelsOf(form().CBExpr, fault), 0);
}

TEST_F(FormTest, CharactersOutsideTheCodePageAreNamedAndMarked) {
    Start();
    // The pattern goes in first, and its dot would accept any character. If the omega were turned
    // into a substitute such as a question mark, .mega would match, so the empty rows and the
    // missing match colour below show that no such match is reported.
    Retype(form().CBExpr, ".mega");
    Paste(form().CBSrc, QString::fromUtf8("\u03a9mega"));
    EXPECT_EQ(Value(0), QString::fromUtf8("Code page 1252 lacks \u03a9 (U+03A9): it cannot take "
                                          "part in matching"));
    EXPECT_EQ(form().ResultLabels[1][0]->palette().color(QPalette::WindowText),
              pemrix::ErrorColour(form().palette()));
    for (int row = 1; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
    EXPECT_GT(PixelsOf(form().CBSrc, QColor(0xffcdd2)), 20);
    EXPECT_EQ(PixelsOf(form().CBSrc, pemrix::GroupColour(0)), 0) << "no match pretended";
    // The same pattern now meets only characters that the code page has, so the match appears and
    // the mark is gone.
    Paste(form().CBSrc, "omega");
    EXPECT_EQ(Value(1), "omega");
    EXPECT_EQ(PixelsOf(form().CBSrc, QColor(0xffcdd2)), 0);
}

TEST_F(FormTest, CopyGivesTheRowsRealValue) {
    Start();
    Retype(form().CBSrc, "abc");
    Retype(form().CBExpr, "b");
    Retype(form().CBReplace, "x\\ty z");  // a tab in the result
    // static_cast checks nothing at run time, so this relies on the form building its value column
    // from RowValueLabel objects.
    auto* value = static_cast<RowValueLabel*>(form().ResultLabels[1][0]);
    EXPECT_EQ(Value(0), QString::fromUtf8("x\u2409y z"));
    // With nothing selected, the whole value is copied, with the real tab in place of its picture.
    EXPECT_EQ(value->copiedText(), "x\ty z");
    // Start and length count the characters shown. The picture is one character for one tab, so
    // position 1 is the tab in the shown text and in the real value alike.
    value->setSelection(1, 2);  // the tab's picture and the y
    EXPECT_EQ(value->copiedText(), "\ty");
    // The key is handled by the label itself, so the label gets the focus first; the clipboard
    // must then hold the selected part alone.
    value->setFocus();
    QTest::keyClick(value, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\ty");
}

}  // namespace
