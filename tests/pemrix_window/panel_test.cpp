// The panel under the rows and the keyboard's ways to the rows: showing and
// hiding the panel, its view, both kept by the history; copying rows; the
// focus order; the names assistive tools read.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTreeWidget>

#include "apps/pemrix/pemrix_panel.h"
#include "form_fixture.h"

namespace {

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

TEST_F(FormTest, PanelIsShownByItsKeyAndKeptWithItsView) {
    Start();
    EXPECT_FALSE(form().Panel->isVisible()) << "hidden on the first start";
    const int rowsHeight = form().height();
    Key(Qt::Key_F2);
    EXPECT_TRUE(form().Panel->isVisible());
    EXPECT_TRUE(form().APanel->isChecked());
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
    EXPECT_NE(IniText().find("Panel=1\nPanelView=Explanation\n"), std::string::npos) << IniText();

    // A tab chosen by the mouse is a view too; the menu follows it.
    form().Panel->setCurrentIndex(2);
    EXPECT_TRUE(form().AReplacedView->isChecked());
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
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString all = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(all.startsWith("Res:\t<bc>\n&:\tbc\n\\0:\tc\n\\1:\t\n")) << all.toStdString();
    EXPECT_EQ(all.count(u'\n'), pemrix::kRowCount);

    // Tab leads from the last box to the values; Ctrl+C copies the one in focus.
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().ResultLabels[1][0]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().ResultLabels[1][1]);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "bc");
}

TEST_F(FormTest, GroupRowsTellWhereTheirRegisterLies) {
    Start();
    Retype(form().CBSrc, "xabc");
    Retype(form().CBExpr, "(a)(y)?(b)");
    EXPECT_EQ(form().ResultLabels[0][1]->toolTip(), "At 1, 2 characters");
    EXPECT_EQ(form().ResultLabels[0][2]->toolTip(), "At 1, 1 character");
    EXPECT_EQ(form().ResultLabels[0][3]->toolTip(), "No part in the match");
    EXPECT_EQ(form().ResultLabels[0][4]->toolTip(), "At 2, 1 character");
    EXPECT_EQ(form().ResultLabels[1][4]->accessibleDescription(), "At 2, 1 character");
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
    for (QObject* control : std::initializer_list<QObject*>{
             form().RBRegExp, form().RBScanf, form().RBPrintf, form().CBCalc, form().CBSrc,
             form().CBExpr, form().CBReplace, form().ResultLabels[0][0]})
        places.push_back(
            static_cast<int>(std::find(listed.begin(), listed.end(), control) - listed.begin()));
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    EXPECT_LT(places.back(), static_cast<int>(listed.size()));

    // Tab takes the group of mode buttons as one stop, Calc and the boxes
    // after it; the arrows move through the group left to right.
    form().RBPrintf->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form().CBCalc);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(form().CBSrc->hasFocus());
    form().RBRegExp->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form().RBScanf);
    Key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form().RBPrintf);
}

TEST_F(FormTest, BoxesAndValuesAreNamedByTheirCaptions) {
    Start();
    Retype(form().CBSrc, "some source");
    const struct {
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
    Click(form().RBRegExp);
    EXPECT_EQ(form().CBReplace->accessibleName(), "Replace");
    EXPECT_EQ(form().ResultLabels[1][0]->accessibleName(), "Res");
    EXPECT_EQ(form().ResultLabels[1][1]->accessibleName(), "&");
    EXPECT_EQ(form().ResultLabels[1][2]->accessibleName(), "\\0");
    EXPECT_EQ(form().ResultLabels[1][17]->accessibleName(), "\\F");
}

}  // namespace
