// The input line: typing, Enter, the history keys, the wrapping shortcuts and the
// window-wide keys, all as real key events.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "apps/tovak/vars_form.h"
#include "form_fixture.h"

namespace {

using tovak::MenuItem;

// The pane is compared with a calculation of the whole text made afresh, so it must not depend on
// the partial inputs evaluated on the way.
TEST_F(FormTest, TypingEvaluatesEveryKeystroke) {
    Start();
    Type("4k7//1");
    EXPECT_EQ(Pane(), Expected("4k7//1"));
    Type("0k");
    EXPECT_EQ(Pane(), Expected("4k7//10k"));
    EXPECT_EQ(form().windowTitle(), "Calc: 4k7//10k");
    // The input names no other window: Qt adds the display name to every title.
    EXPECT_FALSE(QGuiApplication::applicationDisplayName().contains("4k7"));
    EXPECT_EQ(form().VarsFrm->windowTitle(), "Vars");

    Retype("1+(2*");
    EXPECT_EQ(Pane(), Expected("1+(2*"));
    // The marker line has as many dashes as the error position: 1+(2* breaks off at 5, after its
    // five characters, so the caret follows five dashes.
    EXPECT_TRUE(Pane().startsWith("-----^ ")) << Pane().toStdString();
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Pane(), Expected("1+(2"));

    // A character the code page lacks is marked where it stands.
    Retype("1+");
    // The omega is sent as the text of an unknown key. It stands at position 2, counted from 0,
    // which gives the two dashes checked below.
    QTest::sendKeyEvent(QTest::Click, form().CBStr, Qt::Key_unknown, QString::fromUtf8("\u03A9"),
                        Qt::NoModifier);
    EXPECT_EQ(Input(), QString::fromUtf8("1+\u03A9"));
    EXPECT_TRUE(Pane().startsWith("--^ ")) << Pane().toStdString();
    EXPECT_TRUE(Pane().contains("Error: Bad character at 2")) << Pane().toStdString();
}

TEST_F(FormTest, EnterStoresTheExpressionAndTurnsItIntoItsResult) {
    Start();
    Type("1/3");
    const QString linesOfExpression = Pane();
    Press(Qt::Key_Return);
    EXPECT_EQ(History(), QStringList{"1/3"});
    // Sixteen significant digits give sixteen threes. The result comes selected, so that the next
    // typing replaces it.
    EXPECT_EQ(Input(), "0.3333333333333333");  // "%.16Lg"
    EXPECT_EQ(Selected(), Input());
    EXPECT_EQ(Pane(), linesOfExpression);  // no refresh

    // Blanks around the text do not count when it is stored, so this is the same entry as 1/3 and
    // the history keeps one.
    Retype(" \t1/3  ");
    Press(Qt::Key_Enter);
    EXPECT_EQ(History(), QStringList{"1/3"});

    Retype("sin(x)");
    Press(Qt::Key_Return);
    Retype("SIN(X)");
    Press(Qt::Key_Return);
    // New entries go to the top. SIN(X) differs from sin(x) only in case, so it adds nothing and
    // the first spelling stays.
    EXPECT_EQ(History(), (QStringList{"sin(x)", "1/3"}));

    // An input of blanks alone is not stored.
    Retype("   ");
    Press(Qt::Key_Return);
    EXPECT_EQ(History().size(), 2);
}

TEST_F(FormTest, UpAndDownStoreTheTextThenStepThroughTheHistory) {
    Store({}, {{"HIST00", "b"}, {"HIST01", "C"}, {"HIST02", "a"}});
    Start();
    // The stored entries are shown sorted without regard to case: by character code, C would come
    // before a and b.
    EXPECT_EQ(History(), (QStringList{"a", "b", "C"}));
    Type("7*6");
    // The typed text becomes the top entry and the current one. Nothing stands above it, so the
    // input stays 7*6, and the next Down leads to a.
    Press(Qt::Key_Up);
    EXPECT_EQ(History(), (QStringList{"7*6", "a", "b", "C"}));
    EXPECT_EQ(Input(), "7*6");

    Press(Qt::Key_Down);
    EXPECT_EQ(Input(), "a");
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(Pane(), Expected("a"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Input(), "b");
    // From b, two steps up pass a and reach 7*6 again.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(Input(), "7*6");
    EXPECT_EQ(Pane(), Expected("7*6"));
    // The texts stepped through are in the history already, so storing them adds no entries.
    EXPECT_EQ(History().size(), 4);
}

TEST_F(FormTest, PageKeysStoreTheTextOnly) {
    Store({}, {{"HIST00", "old"}});
    Start();
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        Retype(key == Qt::Key_PageDown ? "p+1" : "q+2");
        // Kept before the key, since the input must still be the same afterwards: the page keys
        // neither step through the history nor open the list.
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
    // This highlights row 1, which is "three", without touching the input. While the list is open
    // its view gets the keys, so Delete is sent there and removes the entry, not a character of
    // 12345.
    form().CBStr->view()->setCurrentIndex(form().CBStr->model()->index(1, 0));
    PressOnList(Qt::Key_Delete);
    EXPECT_EQ(History(), (QStringList{"one", "two"}));
    EXPECT_EQ(Input(), "12345");

    form().CBStr->hidePopup();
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
    // The lines of 9, kept to show that Enter leaves the pane alone even though the input changes.
    const QString lines = Pane();
    form().CBStr->showPopup();
    form().CBStr->view()->setCurrentIndex(form().CBStr->model()->index(1, 0));
    PressOnList(Qt::Key_Return);
    EXPECT_FALSE(form().CBStr->view()->isVisible());
    // Storing 9 at the top moves 3+3 from row 1 to row 2. The choice has to follow the entry and
    // not the row number, or the input would become 2+2.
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
    // visualRect is in the viewport's coordinates, so the click goes to the viewport. Unlike Enter
    // on the open list, a mouse choice also refreshes the pane.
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
        // If a shortcut used the selection, a+b would have just its a wrapped; the expected result
        // is (a+b)^2. An empty input has nothing to select and still gets its wrapping, sqrt().
        form().CBStr->lineEdit()->setSelection(0, 1);  // the whole text is wrapped anyway
        Press(c.key, Qt::ControlModifier);
        EXPECT_EQ(Input(), c.after) << c.before.toStdString();
        EXPECT_EQ(Pane(), Expected(c.after)) << c.after.toStdString();
    }
    Retype("x");
    // Function keys with Ctrl must leave the text alone.
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F4}) Press(key, Qt::ControlModifier);
    EXPECT_EQ(Input(), "x");
    Press(Qt::Key_9, Qt::ControlModifier | Qt::KeypadModifier);
    // Just the parenthesis is ruled out here, because a wrapping would have added one.
    EXPECT_FALSE(Input().contains(u'(')) << Input().toStdString();  // the edit may take the 9
}

// A key event as the xcb and Wayland platforms deliver it: the layout's character
// and the key's XKB code.
void SendKey(QWidget* to, int key, const QString& text, quint32 keycode,
             Qt::KeyboardModifiers modifiers) {
    // The event is built by hand because the key's place travels as the native scan code, the
    // first number after the modifiers; the native virtual key and native modifiers are left at 0.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(to, &release);
}

// A shortcut is found by the layout's character or by what a US keyboard has at that place. Code
// 27 is the place of R, so Ctrl with it gives sqrt(2) though the layout types a Cyrillic letter;
// the character R at code 33 works as well. Without Ctrl the place has no effect and the letter is
// typed.
TEST_F(FormTest, ShortcutsAlsoWorkByTheKeysPlace) {
    struct Case {
        int key;           // what the layout gives
        const char* text;  // the character typed (UTF-8)
        quint32 keycode;   // the key's place
        Qt::KeyboardModifiers modifiers;
        QString after;  // from "2"
    };
    const Case cases[] = {
        {0x0425, "\u0425", 27, Qt::ControlModifier, "sqrt(2)"},          // Russian, the key of R
        {0x0428, "\u0428", 31, Qt::ControlModifier, "1/(2)"},            // ... of I
        {0x042B, "\u042B", 39, Qt::ControlModifier, "(2)^2"},            // ... of S
        {Qt::Key_Udiaeresis, "\u00FC", 34, Qt::ControlModifier, "(2)"},  // German, of [
        {Qt::Key_Plus, "+", 35, Qt::ControlModifier, "(2)"},             // German, of ]
        {Qt::Key_R, "r", 33, Qt::ControlModifier, "sqrt(2)"},            // R elsewhere (Dvorak)
        {0x0425, "\u0425", 27, Qt::NoModifier, "2\u0425"},               // no Ctrl: typed
    };
    Start();
    for (const Case& c : cases) {
        Retype("2");
        SendKey(form().CBStr, c.key, QString::fromUtf8(c.text), c.keycode, c.modifiers);
        EXPECT_EQ(Input(), c.after) << c.keycode;
    }
    // Alt and the key of X on a Russian layout closes the window.
    SendKey(form().CBStr, 0x0427, QString::fromUtf8("\u0447"), 53, Qt::AltModifier);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(FormTest, AltChordsNeverEditTheInput) {
    Start();
    Type("1+2");
    for (Qt::Key key : {Qt::Key_Q, Qt::Key_C, Qt::Key_7, Qt::Key_Plus}) Press(key, Qt::AltModifier);
    EXPECT_EQ(Input(), "1+2");
    EXPECT_EQ(Pane(), Expected("1+2"));
    // Evaluating menu(0) hides the menu bar, so Alt+C is tried again without it. Neither the text
    // nor the window may be affected.
    Retype("menu(0)");
    ASSERT_TRUE(form().menuBar()->isHidden());
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Input(), "menu(0)");
    EXPECT_TRUE(form().isVisible());
}

TEST_F(FormTest, EscClosesTheOpenListFirstThenTheWindow) {
    Store({}, {{"HIST00", "1"}});
    Start();
    form().CBStr->showPopup();
    // The first Esc goes to the view of the open list and is used up there; the second goes to the
    // input line and closes the window.
    PressOnList(Qt::Key_Escape);
    EXPECT_FALSE(form().CBStr->view()->isVisible());
    EXPECT_TRUE(form().isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(FormTest, EscMinimizesWhenEscminIsChecked) {
    Start();
    // Triggering the item switches its check on, as a click in the menu would.
    form().Item(MenuItem::Escmin)->trigger();
    EXPECT_TRUE(form().Item(MenuItem::Escmin)->isChecked());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(form().isMinimized());
    // Qt still counts a minimized window as visible, so this tells minimizing from closing.
    EXPECT_TRUE(form().isVisible());
}

TEST_F(FormTest, AltXClosesTheWindowWithAndWithoutTheMenuBar) {
    Start();
    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(form().isVisible());

    // The first window is closed by now, so a new one is needed for the case without the menu bar.
    Start();
    Type("menu(0)");
    // Makes sure that the bar is really hidden, or the next key would just repeat the first case.
    ASSERT_TRUE(form().menuBar()->isHidden());
    // Shift held along with Alt must not stop the shortcut.
    Press(Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form().isVisible());
}

}  // namespace
