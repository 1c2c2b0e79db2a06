// The window's events: typing, mode switches, Calc, leaving a box, the
// window-wide keys, resizing and how row values are drawn.
#include <QAbstractItemView>
#include <QApplication>
#include <QTextBrowser>

#include "apps/pemrix/pemrix_form.h"
#include "form_fixture.h"
#include "platform/help_window.h"

namespace {

// From row 2 on, the caption is a backslash and the row number less 2 in hexadecimal, so row 12 is
// \A.
const QString kShownCaptions[pemrix::kRowCount] = {
    "Res:", "&:",   "\\0:", "\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:",
    "\\7:", "\\8:", "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"};

TEST_F(FormTest, TypingRecomputesEveryKeystroke) {
    Start();
    Retype(form().CBSrc, "abcd");
    Retype(form().CBExpr, "b(c");
    EXPECT_EQ(Value(0), "Unmatch end parents");
    for (int row = 1; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
    // One more key completes the pattern, and the message gives way to the match without any other
    // action. Row 0 is then empty because the replacement still is.
    QTest::keyClicks(form().CBExpr, ")");
    EXPECT_EQ(Value(0), "");
    EXPECT_EQ(Value(1), "bc");
    EXPECT_EQ(Value(2), "c");
    Retype(form().CBReplace, "<&|\\0>");
    EXPECT_EQ(Value(0), "<bc|c>");
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        EXPECT_EQ(Caption(row), kShownCaptions[row]);
        EXPECT_TRUE(form().ResultLabels[0][row]->font().bold()) << row;
        if (row > 2) {
            EXPECT_EQ(Value(row), "") << row;
        }
    }
    // The key removes the closing > of the template, leaving <&|\0, so the result loses just that
    // character.
    QTest::keyClick(form().CBReplace, Qt::Key_Backspace);
    EXPECT_EQ(Value(0), "<bc|c");
    Retype(form().CBSrc, "xyz");
    // Without a match row 0 is empty too: the template's own characters are not shown by
    // themselves.
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_EQ(Value(row), "") << row;
}

TEST_F(FormTest, ModeSwitchesShowTheirControlsAndRows) {
    Start();
    ASSERT_TRUE(form().RBRegExp->isChecked());
    const int regExpHeight = form().height();
    struct Step {
        // A pointer to member lets the table name a button without holding a widget; form()
        // supplies the object when the step runs.
        QRadioButton* TPemrixFrm::*button;
        const char* source;
        const char* expr;
        bool regExp;
    };
    // The window starts in RegExp mode. The steps go through both other modes, return to RegExp to
    // check that its layout and height come back, and then leave it once more.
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
        if (step.regExp) {
            EXPECT_EQ(caption->x(), form().RBRegExp->x());
            EXPECT_EQ(value->x(), form().RBPrintf->x());
            EXPECT_GT(caption->y(), form().CBReplace->geometry().bottom());
            EXPECT_EQ(form().height(), regExpHeight);
        } else {
            EXPECT_EQ(caption->x(), 16);
            // Outside RegExp mode the value's place depends on the caption's width, not on a radio
            // button's position.
            EXPECT_EQ(value->x(), caption->width() + 20);
            EXPECT_GT(caption->y(), form().CBExpr->geometry().bottom());
            EXPECT_LT(form().height(), regExpHeight);
        }
        EXPECT_EQ(form().minimumHeight(), form().maximumHeight()) << "the rows set the height";
    }
}

TEST_F(FormTest, PrintfAndScanfShowTheirResult) {
    Start();
    Click(form().RBPrintf);
    ASSERT_TRUE(form().CBCalc->isChecked());  // the first start's default
    Retype(form().CBSrc, "%g|%d");
    Retype(form().CBExpr, "1/4,2+3");
    // Calc turns 1/4 into 0.25 for %g, but %d takes just the leading 2 of 2+3 with the box ticked
    // or not. That is why only the first half changes when Calc is clicked.
    EXPECT_EQ(Value(0), "0.25|2");
    Click(form().CBCalc);
    EXPECT_FALSE(form().CBCalc->isChecked());
    EXPECT_EQ(Value(0), "1|2");
    Click(form().CBCalc);
    EXPECT_EQ(Value(0), "0.25|2");
    // The calculator keeps its variables from one keystroke to the next.
    Retype(form().CBExpr, "v=8");
    Retype(form().CBExpr, "v/2");
    // v was set to 8 by the earlier text, so v/2 gives 4. There is no second parameter for %d,
    // which then prints 0.
    EXPECT_EQ(Value(0), "4|0");

    Click(form().RBScanf);
    Retype(form().CBSrc, "%d %f %s");
    Retype(form().CBExpr, "12 3.5 abc");
    EXPECT_EQ(Value(0), "12, 3.500000, abc");
}

TEST_F(FormTest, LeavingABoxRemembersItsText) {
    Start();
    const QStringList empties(10, QString());
    ASSERT_EQ(Items(form().CBSrc), empties);
    Retype(form().CBSrc, "abc");
    QTest::keyClick(form().CBSrc, Qt::Key_Tab);
    ASSERT_TRUE(form().CBExpr->hasFocus());
    // The new text goes in front and the ten empty entries stay, so the list now has eleven items.
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"} + empties);
    EXPECT_EQ(form().CBSrc->currentText(), "abc");

    Enter(form().CBSrc);  // same text: not again
    Enter(form().CBExpr);
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"} + empties);

    Retype(form().CBSrc, "xyz");
    form().CBSrc->showPopup();  // a list opening is no exit
    form().CBSrc->hidePopup();
    EXPECT_EQ(Items(form().CBSrc), QStringList{"abc"} + empties);
    Click(form().RBPrintf);  // a click moves the focus out of the box
    EXPECT_EQ(Items(form().CBSrc), (QStringList{"xyz", "abc"} + empties));
    EXPECT_EQ(Items(form().CBExpr), empties) << "its empty text is in the list already";
    EXPECT_EQ(Items(form().CBReplace), empties) << "never entered";
}

TEST_F(FormTest, EscapeAndAltXCloseFromAnyControl) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The widget is looked up by a function because every case starts the window anew, and a
        // stored pointer would belong to an earlier one. The lambdas spell out their return type
        // since a conversion to this function pointer needs exactly QWidget*.
        QWidget* (*target)(TPemrixFrm&);
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, [](TPemrixFrm& f) -> QWidget* { return f.CBSrc; }},
        {Qt::Key_Escape, Qt::NoModifier, [](TPemrixFrm& f) -> QWidget* { return f.RBScanf; }},
        {Qt::Key_X, Qt::AltModifier, [](TPemrixFrm& f) -> QWidget* { return f.CBReplace; }},
        {Qt::Key_X, Qt::AltModifier, [](TPemrixFrm& f) -> QWidget* { return f.RBPrintf; }},
    };
    for (const Case& c : cases) {
        // Each case closes its window, so the next one needs a fresh start.
        Start();
        QWidget* target = c.target(form());
        SCOPED_TRACE(target->objectName().toStdString());
        Retype(form().CBExpr, "typed");
        QTest::keyClick(target, c.key, c.modifiers);
        EXPECT_FALSE(form().isVisible());
        // Closing saves the text of the RegExp box, although that box may still hold the focus and
        // its text may not be in the list yet.
        EXPECT_NE(IniText().find("[REC_FIND]\nText=typed\n"), std::string::npos) << IniText();
    }
    // A plain X is typed, and Escape closes even over an open list.
    Start();
    QTest::keyClick(form().CBSrc, Qt::Key_X);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().CBSrc->currentText(), "x");
    form().CBSrc->showPopup();
    ASSERT_TRUE(form().CBSrc->view()->isVisible());
    // The key goes to the open list, not to the window, so this shows that the window handles
    // Escape before the list can use it up merely to close itself.
    QTest::keyClick(form().CBSrc->view(), Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(FormTest, F1ShowsTheHelpPage) {
    Start();
    QTest::keyClick(form().CBExpr, Qt::Key_F1);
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
    // The extra 100 pixels of height are asked for on purpose: the width must be taken over and
    // the height refused.
    form().resize(900, height + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(form().height(), height);
    for (QComboBox* box : {form().CBSrc, form().CBExpr, form().CBReplace})
        EXPECT_EQ(box->width(), 900 - 40) << box->objectName().toStdString();
}

TEST_F(FormTest, RowValuesStayOnTheirLineAndInsideTheWindow) {
    Start();
    const QString longText(400, u'w');
    Retype(form().CBSrc, "<b>" + longText + "</b>");
    Retype(form().CBExpr, "<b>");
    // The template holds a backslash and a t, which the replacement turns into a tab. The label
    // then shows the picture character U+2409 in its place.
    Retype(form().CBReplace, "a\\tb");
    // Control characters as their pictures, tags as text.
    EXPECT_EQ(Value(0), QString::fromUtf8("a\u2409b"));
    EXPECT_EQ(Value(1), "<b>");
    EXPECT_EQ(form().ResultLabels[1][1]->textFormat(), Qt::PlainText);
    // A value wider than the window ends in an ellipsis at its edge; the whole
    // value is in the tooltip.
    Retype(form().CBExpr, "<b>w+");
    QLabel* match = form().ResultLabels[1][1];
    EXPECT_TRUE(Value(1).startsWith("<b>www")) << Value(1).toStdString();
    EXPECT_TRUE(Value(1).endsWith(QChar(0x2026))) << Value(1).toStdString();
    // w+ stops at the < of the closing tag, so the whole match is <b> and the 400 letters, without
    // an ellipsis.
    EXPECT_EQ(match->toolTip(), "<b>" + longText);
    EXPECT_LE(match->geometry().right(), form().width() - 20);
    EXPECT_TRUE(match->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(form().ResultLabels[1][0]->toolTip(), "") << "short values have none";
    // Wider window, more of the value.
    const int shownBefore = Value(1).size();
    form().resize(1200, form().height());
    QCoreApplication::processEvents();
    EXPECT_GT(Value(1).size(), shownBefore);
}

}  // namespace
