// The input line: typing, Enter, the history keys, the wrapping shortcuts and the
// window-wide keys, all as real key events.
#include <QGuiApplication>

#include "form_fixture.h"

namespace {

using tovak::MenuItem;

// Type adds to the text already in the input while Retype replaces it, so the second Type below
// gives "4k7//10k". The pane is compared after each change, without Enter.
TEST_F(FormTest, TypingEvaluatesEveryKeystroke) {
    Start();
    Type("4k7//1");
    EXPECT_EQ(Pane(), Expected("4k7//1"));
    Type("0k");
    EXPECT_EQ(Pane(), Expected("4k7//10k"));
    EXPECT_EQ(form().windowTitle(), "Calc: 4k7//10k");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "4k7//10k");

    Retype("1+(2*");
    EXPECT_EQ(Pane(), Expected("1+(2*"));
    // Five dashes for the five characters typed put the caret in column six, just past the end,
    // where the expression breaks off.
    EXPECT_TRUE(Pane().startsWith("-----^ ")) << Pane().toStdString();
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Pane(), Expected("1+(2"));
}

TEST_F(FormTest, EnterStoresTheExpressionAndTurnsItIntoItsResult) {
    Start();
    Type("1/3");
    const QString linesOfExpression = Pane();
    Press(Qt::Key_Return);
    EXPECT_EQ(History(), QStringList{"1/3"});
    EXPECT_EQ(Input(), "0.3333333333333333");  // "%.16Lg"
    EXPECT_EQ(Selected(), Input());
    // The input now holds the result, yet the pane still shows the lines worked out for "1/3".
    EXPECT_EQ(Pane(), linesOfExpression);  // no refresh

    // Blanks around the text are ignored when it is compared with the history, so no second "1/3"
    // appears.
    Retype(" \t1/3  ");
    Press(Qt::Key_Enter);
    EXPECT_EQ(History(), QStringList{"1/3"});

    Retype("sin(x)");
    Press(Qt::Key_Return);
    Retype("SIN(X)");
    Press(Qt::Key_Return);
    // The comparison ignores case too: "SIN(X)" adds nothing and the first spelling stays. The
    // newer entry stands in front.
    EXPECT_EQ(History(), (QStringList{"sin(x)", "1/3"}));

    Retype("   ");
    Press(Qt::Key_Return);
    EXPECT_EQ(History().size(), 2);
}

TEST_F(FormTest, UpAndDownStoreTheTextThenStepThroughTheHistory) {
    Store({}, {{"HIST00", "b"}, {"HIST01", "C"}, {"HIST02", "a"}});
    Start();
    // Stored as b, C, a, the list comes up sorted without regard to case; a plain character order
    // would put "C" first.
    EXPECT_EQ(History(), (QStringList{"a", "b", "C"}));
    Type("7*6");
    Press(Qt::Key_Up);
    // A new entry goes to the front, not to its sorted place. It is then the top entry, so this
    // first Up has nowhere further to go and the input stays.
    EXPECT_EQ(History(), (QStringList{"7*6", "a", "b", "C"}));
    EXPECT_EQ(Input(), "7*6");

    Press(Qt::Key_Down);
    EXPECT_EQ(Input(), "a");
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(Pane(), Expected("a"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Input(), "b");
    Press(Qt::Key_Up);
    // From "b" in row 2, two steps up lead past "a" to "7*6" in row 0.
    Press(Qt::Key_Up);
    EXPECT_EQ(Input(), "7*6");
    EXPECT_EQ(Pane(), Expected("7*6"));
    // Stepping onto entries that are already in the list adds no copies of them.
    EXPECT_EQ(History().size(), 4);
}

TEST_F(FormTest, PageKeysStoreTheTextOnly) {
    Store({}, {{"HIST00", "old"}});
    Start();
    // Each key gets a text of its own, so each press must add one entry at the front, which gives
    // the order checked after the loop.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        Retype(key == Qt::Key_PageDown ? "p+1" : "q+2");
        const QString before = Input();
        Press(key);
        EXPECT_EQ(History().front(), before);
        EXPECT_EQ(Input(), before);
        EXPECT_FALSE(form().CBStr->view()->isVisible());
    }
    EXPECT_EQ(History(), (QStringList{"q+2", "p+1", "old"}));
}

TEST_F(FormTest, DeleteRemovesTheHighlightedEntryOfTheOpenList) {
    Store({}, {{"HIST00", "one"}, {"HIST01", "three"}, {"HIST02", "two"}});
    Start();
    Type("12345");
    form().CBStr->showPopup();
    ASSERT_TRUE(form().CBStr->view()->isVisible());
    // Row 1 is "three". The input holds a text that is not in the list, so a change to it by the
    // deletion would show.
    form().CBStr->view()->setCurrentIndex(form().CBStr->model()->index(1, 0));
    PressOnList(Qt::Key_Delete);
    EXPECT_EQ(History(), (QStringList{"one", "two"}));
    EXPECT_EQ(Input(), "12345");

    form().CBStr->hidePopup();
    // With the cursor at the start, Delete takes the "1" and leaves "2345".
    form().CBStr->lineEdit()->setCursorPosition(0);
    Press(Qt::Key_Delete);  // list closed: ordinary deletion in the text
    EXPECT_EQ(Input(), "2345");
    EXPECT_EQ(Pane(), Expected("2345"));
    EXPECT_EQ(History(), (QStringList{"one", "two"}));
}

TEST_F(FormTest, EnterOnTheOpenListTakesTheHighlightedEntry) {
    Store({}, {{"HIST00", "2+2"}, {"HIST01", "3+3"}});
    Start();
    Type("9");
    const QString lines = Pane();
    form().CBStr->showPopup();
    form().CBStr->view()->setCurrentIndex(form().CBStr->model()->index(1, 0));
    PressOnList(Qt::Key_Return);
    EXPECT_FALSE(form().CBStr->view()->isVisible());
    // Storing "9" at the front moves "3+3" from row 1 to row 2. Using the old row number after the
    // insert would pick "2+2".
    EXPECT_EQ(History(), (QStringList{"9", "2+2", "3+3"}));
    EXPECT_EQ(Input(), "3+3");  // the highlighted entry, which the insert did not move off
    EXPECT_EQ(Pane(), lines);   // no refresh
}

TEST_F(FormTest, PickingAnEntryWithTheMouseSelectsAndEvaluatesIt) {
    Store({}, {{"HIST00", "6*7"}, {"HIST01", "8*8"}});
    Start();
    form().CBStr->showPopup();
    QAbstractItemView* list = form().CBStr->view();
    const QModelIndex entry = form().CBStr->model()->index(1, 0);
    // visualRect is in viewport coordinates, so the click is sent to the viewport and not to the
    // list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    EXPECT_EQ(Input(), "8*8");
    EXPECT_EQ(Selected(), "8*8");
    EXPECT_EQ(Pane(), Expected("8*8"));
}

TEST_F(FormTest, CtrlShortcutsWrapTheWholeInput) {
    struct Case {
        Qt::Key key;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {Qt::Key_R, "2", "sqrt(2)"},       {Qt::Key_R, "", "sqrt()"},
        {Qt::Key_I, "4", "1/(4)"},         {Qt::Key_S, "a+b", "(a+b)^2"},
        {Qt::Key_BracketLeft, "x", "(x)"}, {Qt::Key_BracketRight, "1-2", "(1-2)"},
    };
    Start();
    for (const Case& c : cases) {
        Retype(c.before);
        // For "a+b" this selects just the "a"; wrapping the selection alone would give "(a)^2+b"
        // instead of "(a+b)^2".
        form().CBStr->lineEdit()->setSelection(0, 1);  // the whole text is wrapped anyway
        Press(c.key, Qt::ControlModifier);
        EXPECT_EQ(Input(), c.after) << c.before.toStdString();
        EXPECT_EQ(Pane(), Expected(c.after)) << c.after.toStdString();
    }
    Retype("x");
    // Neither key may alter the text when pressed with Ctrl.
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F4}) Press(key, Qt::ControlModifier);
    EXPECT_EQ(Input(), "x");
    Press(Qt::Key_9, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_FALSE(Input().contains(u'(')) << Input().toStdString();  // the edit may take the 9
}

// One Esc does one thing: the first closes the list and leaves the window open, and only the
// second reaches the window.
TEST_F(FormTest, EscClosesTheOpenListFirstThenTheWindow) {
    Store({}, {{"HIST00", "1"}});
    Start();
    form().CBStr->showPopup();
    PressOnList(Qt::Key_Escape);
    EXPECT_FALSE(form().CBStr->view()->isVisible());
    EXPECT_TRUE(form().isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(FormTest, EscMinimizesWhenEscminIsChecked) {
    Start();
    form().Item(MenuItem::Escmin)->trigger();
    EXPECT_TRUE(form().Item(MenuItem::Escmin)->isChecked());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(form().isMinimized());
    // Qt still counts a minimized window as visible, so this tells minimizing apart from closing.
    EXPECT_TRUE(form().isVisible());
}

TEST_F(FormTest, AltXClosesTheWindowWithAndWithoutTheMenuBar) {
    Start();
    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(form().isVisible());

    Start();
    // Hides the menu bar through the input, so the shortcut has to work without a visible menu.
    Type("menu(0)");
    ASSERT_TRUE(form().menuBar()->isHidden());
    // Shift is held as well here, and the window must close all the same.
    Press(Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
