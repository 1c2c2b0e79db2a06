// The output pane from the keyboard: its current line, the copy menu and Ctrl+C,
// what a screen reader hears; and a paste into the input line.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include "form_fixture.h"

namespace {

// The line a screen reader reads in the pane when told that its caret moved: the
// one at the caret of the pane's accessible text.
QString LineAtTheCaret(QWidget* pane) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(pane)->textInterface();
    int start = 0, end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .trimmed();
}

TEST_F(FormTest, InputAndPaneHaveNamesForScreenReaders) {
    Start();
    EXPECT_EQ(form().CBStr->accessibleName(), "Expression");
    EXPECT_EQ(form().CBStr->lineEdit()->accessibleName(), "Expression");
    EXPECT_EQ(form().MOutput->accessibleName(), "Result");
}

TEST_F(FormTest, ArrowsMoveThePanesCurrentLineAndCtrlCCopiesItsValue) {
    Start();
    Type("0x41");
    const QStringList lines = PaneLines();
    ASSERT_GT(lines.size(), 4);
    QApplication::setActiveWindow(&form());
    form().MOutput->setFocus();
    ASSERT_TRUE(form().MOutput->hasFocus());
    EXPECT_EQ(form().CurrentLine(), 0);

    QTest::keyClick(form().MOutput, Qt::Key_Down);
    QTest::keyClick(form().MOutput, Qt::Key_Down);
    EXPECT_EQ(form().CurrentLine(), 2);
    // Drawn as current while the pane has the keyboard.
    ASSERT_EQ(form().MOutput->extraSelections().size(), 1);
    EXPECT_EQ(form().MOutput->extraSelections()[0].cursor.blockNumber(), 2);
    EXPECT_EQ(LineAtTheCaret(form().MOutput), lines[2].trimmed());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form().MOutput, Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(form().LineValue(2).isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), form().LineValue(2));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines[2].trimmed().section(u' ', 0, 0))
        << lines[2].toStdString();

    // A selection is copied as it is.
    QTest::keyClick(form().MOutput, Qt::Key_Home);
    QTest::keyClick(form().MOutput, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(form().MOutput, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines[2]);

    // A refresh keeps the current line; the input line takes the keyboard back.
    form().CBStr->setFocus();
    EXPECT_TRUE(form().MOutput->extraSelections().isEmpty());
    Type("2");
    EXPECT_EQ(form().CurrentLine(), 2);
    // Fewer lines than that: the last one.
    Retype("1+");
    EXPECT_EQ(form().CurrentLine(), PaneLines().size() - 1);
}

TEST_F(FormTest, MenuKeyAndShiftF10OpenTheCopyMenuOfTheCurrentLine) {
    Start();
    Type("1/4");
    form().MOutput->setFocus();
    QTest::keyClick(form().MOutput, Qt::Key_Down);
    const QString value = form().LineValue(1);
    ASSERT_FALSE(value.isEmpty());
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QGuiApplication::clipboard()->clear();
        QString firstItem;
        QTimer::singleShot(0, [&firstItem] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            firstItem = menu->actions().value(0)->text();
            QTest::keyClick(menu, Qt::Key_Return);  // the copy item is the active one
        });
        QTest::keyClick(form().MOutput, key, modifiers);
        EXPECT_EQ(firstItem, "Copy &value");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), value);
    }
}

TEST_F(FormTest, PasteWithLineEndsAndTabsBecomesOneLine) {
    Start();
    Type("2*");
    QGuiApplication::clipboard()->setText("(1+\r\n2)\t+ 3\n");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Input(), "2*(1+ 2) + 3");
    EXPECT_EQ(form().CBStr->lineEdit()->cursorPosition(), Input().size());
    EXPECT_EQ(form().windowTitle(), "Calc: 2*(1+ 2) + 3");
    EXPECT_EQ(Pane(), Expected("2*(1+ 2) + 3"));

    // Pasted into the middle, the caret stays after what it put in.
    form().CBStr->lineEdit()->setCursorPosition(2);
    QGuiApplication::clipboard()->setText("4\n");
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Input(), "2*4(1+ 2) + 3");
    EXPECT_EQ(form().CBStr->lineEdit()->cursorPosition(), 3);
}

}  // namespace
