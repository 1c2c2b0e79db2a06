// The completion list and the signature line beside the input line, F1 on a
// name, and the check that turns them off.
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "apps/tovak/completion_popup.h"
#include "form_fixture.h"
#include "platform/help_window.h"

namespace {

// A hidden list counts as having no rows, whatever it still holds, so an empty result means that
// nothing is offered to the user.
QStringList ShownRows(const TCalcForm& form) {
    return form.CompletionList->isVisible() ? form.CompletionList->Rows() : QStringList();
}

// The names the shown rows start with.
QStringList ShownNames(const TCalcForm& form) {
    QStringList names;
    // The name ends at the first parenthesis or blank: a row "atan2(y, x)  ..." gives atan2, and
    // "pi = 3.14159..." gives pi.
    for (const QString& row : ShownRows(form))
        names << row.section(QRegularExpression("[( ]"), 0, 0);
    return names;
}

TEST_F(FormTest, TypingANameListsWhatStartsWithItAndTabTakesTheChosenOne) {
    // The history is read when the form is made, so it has to be stored before Start().
    Store({}, {{"HIST00", "old"}});
    Start();
    Type("2*at");
    const QStringList names = ShownNames(form());
    ASSERT_GE(names.size(), 2) << ShownRows(form()).join("\n").toStdString();
    EXPECT_EQ(names.mid(0, 2), (QStringList{"atan", "atan2"}));
    for (const QString& name : names) EXPECT_TRUE(name.startsWith("at", Qt::CaseInsensitive));
    EXPECT_TRUE(ShownRows(form())[1].startsWith("atan2(y, x)  ")) << "signature, description";
    EXPECT_EQ(Pane(), Expected("2*at")) << "the pane refreshes as ever";

    // Up and Down move in the open list only.
    Press(Qt::Key_Down);
    // The open list takes the key, so the text 2*at neither changes nor enters the history.
    EXPECT_EQ(form().CompletionList->CurrentRow(), 1);
    EXPECT_EQ(Input(), "2*at");
    EXPECT_EQ(History(), QStringList{"old"});
    Press(Qt::Key_Tab);
    // Tab replaces the typed "at" with the chosen name and its opening parenthesis. The text is
    // then 8 characters long with the caret at its end, inside the call, and that brings up the
    // signature.
    EXPECT_EQ(Input(), "2*atan2(");
    EXPECT_EQ(form().CBStr->lineEdit()->cursorPosition(), 8);
    EXPECT_EQ(Pane(), Expected("2*atan2("));
    EXPECT_FALSE(form().CompletionList->isVisible());
    ASSERT_TRUE(form().SignatureTip->isVisible());
    // Square brackets in the title mark the argument the caret is in; the label's own text marks
    // it with bold and underline. The comma typed next moves the mark from y to x, and the closing
    // parenthesis ends the call and hides the line.
    EXPECT_EQ(form().SignatureTip->windowTitle(), "atan2([y], x)");

    Type("1, ");
    EXPECT_EQ(form().SignatureTip->windowTitle(), "atan2(y, [x])");
    EXPECT_TRUE(form().SignatureTip->text().contains("<b><u>x</u></b>"));
    Type("2)");
    EXPECT_FALSE(form().SignatureTip->isVisible());
    EXPECT_EQ(Pane(), Expected("2*atan2(1, 2)"));

    // With the list closed, Up and Down keep their history meaning.
    Press(Qt::Key_Up);
    EXPECT_EQ(History(), (QStringList{"2*atan2(1, 2)", "old"}));
}

TEST_F(FormTest, EscClosesTheListOnlyAndTheNextKeystrokeOpensIt) {
    Start();
    Type("sq");
    ASSERT_TRUE(form().CompletionList->isVisible());
    // With the list closed, this key would close the window instead.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form().CompletionList->isVisible());
    EXPECT_TRUE(form().isVisible());
    // Left and Right bring the caret back to the end of the same text, where the list was open
    // before.
    Press(Qt::Key_Left);
    Press(Qt::Key_Right);
    EXPECT_FALSE(form().CompletionList->isVisible()) << "closed until the text changes";
    Type("r");
    EXPECT_EQ(ShownNames(form()), QStringList{"sqrt"});
    // Enter keeps its meaning: the result replaces the expression.
    Press(Qt::Key_Return);
    EXPECT_FALSE(form().CompletionList->isVisible());
    // The caret inside a name completes nothing.
    Retype("sqrt");
    // This puts the caret between r and t.
    Press(Qt::Key_Left);
    EXPECT_FALSE(form().CompletionList->isVisible());
}

TEST_F(FormTest, ListFollowsTheCaseOptionAndShowsVariablesWithValues) {
    Start();
    Type("rate = 0.25; PI");
    // By default case is ignored, so PI finds pi, and the row of a variable shows its value after
    // an equals sign.
    EXPECT_FALSE(ShownRows(form()).filter(QRegularExpression("^pi = 3\\.14159")).isEmpty())
        << ShownRows(form()).join("\n").toStdString();
    // The assignment stands in the same input: evaluating the text as it is typed gives rate its
    // value before ra is completed.
    Retype("rate = 0.25; ra");
    EXPECT_TRUE(ShownRows(form()).contains("rate = 0.25"))
        << ShownRows(form()).join("\n").toStdString();
    form().Item(tovak::MenuItem::Casesensitive)->trigger();
    Retype("PI");
    EXPECT_TRUE(ShownRows(form()).isEmpty()) << "no name starts with PI then";
    Retype("pi");
    EXPECT_EQ(ShownNames(form()), QStringList{"pi"});
}

TEST_F(FormTest, ClickingARowTakesIt) {
    Start();
    Type("swg");
    ASSERT_TRUE(form().CompletionList->isVisible());
    auto* list = form().CompletionList->findChild<QListWidget*>();
    // visualItemRect is in the viewport's coordinates, and the viewport is also what receives the
    // mouse events of an item view.
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Input(), "swg(");
}

TEST_F(FormTest, CompletionCheckTurnsListAndSignatureOffForLater) {
    Start();
    ASSERT_TRUE(form().Completion->isChecked());
    // The check stands in the input line's context menu, below the editing items.
    QList<QAction*> items;
    // The slot runs the menu in an event loop of its own and returns when the menu closes. The
    // timer is therefore set first: it fires inside that loop, copies the actions and closes the
    // menu, without which the emit below would not return.
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu, items stays empty and the assertion below reports it.
        if (!menu) return;
        items = menu->actions();
        menu->close();
    });
    QLineEdit* edit = form().CBStr->lineEdit();
    emit edit->customContextMenuRequested(edit->rect().center());
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.back(), form().Completion);
    EXPECT_EQ(form().Completion->text(), "Name &completion");
    EXPECT_TRUE(form().Completion->isCheckable());

    form().Completion->trigger();
    // The caret ends inside an open call, where the signature would show if the check were on.
    Type("atan2(1, ");
    EXPECT_FALSE(form().CompletionList->isVisible());
    EXPECT_FALSE(form().SignatureTip->isVisible());
    // The check is stored when the old form closes and read by the new one.
    Restart();
    EXPECT_EQ(StoredInteger("Completion"), 0);
    EXPECT_FALSE(form().Completion->isChecked());
    Retype("at");
    EXPECT_FALSE(form().CompletionList->isVisible());
    form().Completion->trigger();
    Retype("at");
    EXPECT_TRUE(form().CompletionList->isVisible());
}

TEST_F(FormTest, F1OnABuiltInNameOpensTheHelpAtItsEntry) {
    Start();
    Type("2*swg(10)");
    // Caret 3 stands between s and w, inside the name.
    form().CBStr->lineEdit()->setCursorPosition(3);
    Press(Qt::Key_F1);
    const QList<help::window*> windows = form().findChildren<help::window*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    QTextBrowser* browser = windows[0]->browser();
    EXPECT_EQ(browser->source().fragment(), "fn-swg");
    // Scrolled so that swg's entry stands at the top.
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    // cursorForPosition takes viewport coordinates, so this reads the block at the top left of
    // what is shown, not of the whole page.
    const QString top = browser->cursorForPosition(QPoint(4, 4)).block().text();
    EXPECT_TRUE(top.contains("swg")) << top.toStdString();

    // Elsewhere in the input F1 opens the help as it stands.
    form().CBStr->lineEdit()->setCursorPosition(8);  // on the argument
    const int scrolled = browser->verticalScrollBar()->value();
    Press(Qt::Key_F1);
    EXPECT_EQ(browser->verticalScrollBar()->value(), scrolled);
    // The second F1 uses the window that the first one made.
    EXPECT_EQ(form().findChildren<help::window*>().size(), 1);
}

}  // namespace
