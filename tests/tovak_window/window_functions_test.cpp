// The functions that let an expression act on the window, the variables window
// and the help page.
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>

#include <cstdio>

#include "apps/tovak/vars_form.h"
#include "form_fixture.h"
#include "platform/help_window.h"

namespace {

// The pane line of an integer value in the "i" format.
QString IntegerLine(long long n) {
    char line[80];
    std::snprintf(line, sizeof line, "%65lld i", n);
    return line;
}

TEST_F(FormTest, MenuFunctionHidesTheMenuBarAtOnceAndForLater) {
    Start();
    Type("menu(1)");
    const int heightWithMenu = form().height();
    const int menuBarHeight = form().menuBar()->sizeHint().height();
    ASSERT_GT(menuBarHeight, 0);
    Retype("menu(0)");
    EXPECT_TRUE(form().menuBar()->isHidden());
    EXPECT_FALSE(form().MnCalc->menuAction()->isVisible());
    EXPECT_FALSE(form().MnCalc->menuAction()->isEnabled());
    EXPECT_EQ(form().State().Options & tovak::kMenuBarShown, 0u);
    // The same refresh already leaves the menu bar out of the height.
    EXPECT_EQ(heightWithMenu - form().height(), menuBarHeight);
    EXPECT_TRUE(PaneLines().contains(IntegerLine(0)));  // the function yields 0

    Restart();
    EXPECT_TRUE(form().menuBar()->isHidden());
    Retype("menu(1)");
    EXPECT_FALSE(form().menuBar()->isHidden());
    EXPECT_TRUE(form().MnCalc->menuAction()->isVisible());
    EXPECT_EQ(form().height(), heightWithMenu);
}

TEST_F(FormTest, OpacityFunctionKeepsTheWindowVisible) {
    Start();
    Type("opacity(5)");
    EXPECT_NEAR(form().windowOpacity(), 20 / 255.0, 1e-9);
    EXPECT_EQ(form().Opacity->text(), "Opacity(100)");  // renewed before the evaluation
    Type(" ");
    EXPECT_EQ(form().Opacity->text(), "Opacity(8)");
    Retype("opacity(100)");
    EXPECT_EQ(form().windowOpacity(), 1.0);
    Retype("opacity(250)");  // would wrap the alpha byte: held at opaque
    EXPECT_EQ(form().windowOpacity(), 1.0);
    form().close();
    EXPECT_EQ(StoredInteger("Opacity"), 255);
}

TEST_F(FormTest, BinwideFunctionSetsTheWidthOfThisRefreshsLines) {
    Start();
    Type("binwide(100)");
    EXPECT_EQ(form().State().BinWide, 64);
    Retype("binwide(12.9)");
    EXPECT_EQ(form().State().BinWide, 12);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 64");       // caption: the width before
    EXPECT_TRUE(PaneLines().contains(QString("%1h").arg("000", 64)));  // lines: the new width
    Type(" ");
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 12");

    // Below 1 the width is held at 1, in the menu, the lines and the settings.
    Retype("binwide(-5)");
    Type(" ");
    EXPECT_EQ(form().State().BinWide, 1);
    EXPECT_EQ(form().Binarywidth->title(), "Binary width = 1");
    EXPECT_TRUE(PaneLines().contains(QString("%1h").arg("0", 64)));
    EXPECT_TRUE(PaneLines().contains(QString("%1o").arg("0", 64)));
    form().close();
    EXPECT_EQ(StoredInteger("BinWide"), 1);
}

QStringList VarsLines(const TCalcForm& form) {
    return form.VarsFrm->VarsMemo->toPlainText().split(u'\n');
}

TEST_F(FormTest, VarsFunctionListsTheVariablesFromInsideTheEvaluation) {
    Start();
    form().move(30, 40);
    Type("x = 5; averyverylongname = 2.5; vars(0); x = 6");
    ASSERT_TRUE(form().VarsFrm->isVisible());
    // Beside the input line, which goes on taking keys.
    EXPECT_FALSE(form().VarsFrm->isModal());
    const QStringList lines = VarsLines(form());
    EXPECT_TRUE(lines.contains("x          = 5")) << "as the call found it";
    EXPECT_TRUE(lines.contains("averyverylongname = 2.5"));
    EXPECT_TRUE(lines.contains("pi         = 3.1416"));
    EXPECT_EQ(form().VarsFrm->pos(), QPoint(30, 40));
    EXPECT_EQ(Input(), "x = 5; averyverylongname = 2.5; vars(0); x = 6");
    EXPECT_TRUE(PaneLines().contains(IntegerLine(6)));

    // Closed, it stays closed while the call stays in the input...
    QTest::keyClick(form().VarsFrm->VarsMemo, Qt::Key_Escape);
    EXPECT_FALSE(form().VarsFrm->isVisible());
    Type("+1");
    EXPECT_FALSE(form().VarsFrm->isVisible());
    // ...and opens again for a new call.
    Retype("y = 3; vars(1)");
    ASSERT_TRUE(form().VarsFrm->isVisible());
    EXPECT_TRUE(VarsLines(form()).contains("y          = 3"));
    EXPECT_TRUE(form().isVisible());
}

TEST_F(FormTest, ViewVariablesItemLeavesOutZeroes) {
    Start();
    Type("y = 7");
    Retype("y = 0");
    form().Variables1->trigger();
    ASSERT_TRUE(form().VarsFrm->isVisible());
    EXPECT_TRUE(VarsLines(form()).filter(QRegularExpression("^y ")).isEmpty());
    EXPECT_TRUE(VarsLines(form()).contains("pi         = 3.1416"));
    EXPECT_TRUE(form().isVisible());
}

TEST_F(FormTest, StoredCallsOpenNoWindowAtStart) {
    Store({}, {{"Str", "help(0)+vars(0)"}});
    Start();
    EXPECT_EQ(Input(), "help(0)+vars(0)");
    EXPECT_TRUE(form().findChildren<help::window*>().isEmpty());
    EXPECT_FALSE(form().VarsFrm->isVisible());
    // A menu item's refresh changes no input: still nothing.
    form().Item(tovak::MenuItem::Hex)->trigger();
    EXPECT_TRUE(form().findChildren<help::window*>().isEmpty());
    EXPECT_FALSE(form().VarsFrm->isVisible());
    Type("+1");
    EXPECT_TRUE(form().findChildren<help::window*>().isEmpty());
}

TEST_F(FormTest, F1AndTheHelpFunctionShowTheHelpPage) {
    ASSERT_TRUE(QFile::exists(":/help/tovak.html"));
    Start();
    Press(Qt::Key_F1);
    const QList<help::window*> windows = form().findChildren<help::window*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->source(), ":/help/tovak.html");
    EXPECT_EQ(windows[0]->windowTitle(), "tovak help");
    windows[0]->close();

    Type("help(0)");
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(form().findChildren<help::window*>().size(), 1);
    EXPECT_TRUE(PaneLines().contains(IntegerLine(0)));
    // Typing on after the call neither brings the closed window back nor stops.
    windows[0]->close();
    Type("+12");
    EXPECT_EQ(Input(), "help(0)+12");
    EXPECT_FALSE(windows[0]->isVisible());
    EXPECT_TRUE(PaneLines().contains(IntegerLine(12)));

    // F1 in the variables window shows the same one help window.
    form().Variables1->trigger();
    QTest::keyClick(form().VarsFrm->VarsMemo, Qt::Key_F1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(form().findChildren<help::window*>().size(), 1);
    EXPECT_TRUE(form().VarsFrm->findChildren<help::window*>().isEmpty());
}

}  // namespace
