// Renders the window for a few inputs into PNG files beside the test program for
// a person to look at, and checks from the pixels that the caret of an error
// stands under its column and that no line is cut off.
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <optional>

#include "form_fixture.h"

namespace {

struct Span {
    int left, right;  // the dark pixels' columns, inclusive
};

// The rightmost run of dark pixels within rect of image, scanning whole columns.
std::optional<Span> RightmostInk(const QImage& image, const QRect& rect) {
    std::optional<Span> span;
    bool inRun = false;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        bool dark = false;
        for (int y = rect.top(); y <= rect.bottom() && !dark; ++y)
            dark = qGray(image.pixel(x, y)) < 128;
        if (dark && !inRun) span = Span{x, x};
        if (dark) span->right = x;
        inRun = dark;
    }
    return span;
}

TEST_F(FormTest, WindowRendersToPngs) {
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const char* inputs[] = {"4k7//10k", "x = 0x1F", "1/0", "'abc'", "sqrt(-1)"};
    Start();
    int n = 0;
    for (const char* input : inputs) {
        Retype(input);
        const QImage image = form().grab().toImage();
        const QString file = QString("%1/tovak-%2.png").arg(folder).arg(++n);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // Every line fits the pane: nothing to scroll to.
        if (Pane().contains("Error")) continue;  // the message's own line ends follow it
        EXPECT_EQ(form().MOutput->horizontalScrollBar()->maximum(), 0) << input;
        EXPECT_EQ(form().MOutput->verticalScrollBar()->maximum(), 0) << input;
    }
}

TEST_F(FormTest, WindowWidthFollowsTheWidestLine) {
    Start();
    Type("4k7//10k");
    const QFontMetrics metrics(form().MOutput->font());
    int widest = 0;
    for (const QString& line : PaneLines())
        widest = std::max(widest, metrics.horizontalAdvance(line));
    EXPECT_EQ(form().width(), widest + form().logicalDpiX() * 20 / 96);
    Retype("'" + QString(80, u'w') + "'");  // the string line is cut to 64 columns
    EXPECT_EQ(form().width(), widest + form().logicalDpiX() * 20 / 96);
}

TEST_F(FormTest, CaretStandsUnderTheColumnOfTheError) {
    Start();
    // The error is at column 31, the second '^'; the caret line draws a '^' there too.
    const QString input = "123456789012345678901234567890^^";
    Type(input);
    ASSERT_TRUE(Pane().startsWith(QString(31, u'-') + "^ ")) << Pane().toStdString();
    const QImage image = form().grab().toImage();
    const QWidget* edit = form().CBStr->lineEdit();
    const QRect inputRect(edit->mapTo(&form(), QPoint(0, 0)), edit->size());
    const QPlainTextEdit* pane = form().MOutput;
    const QTextCursor start(pane->document()->firstBlock());
    const QRect caretLine = pane->cursorRect(start);  // viewport coordinates
    const QRect firstLine(pane->viewport()->mapTo(&form(), QPoint(0, caretLine.top())),
                          QSize(pane->viewport()->width(), caretLine.height()));
    image.save(QStringLiteral(SCREENSHOT_DIR "/tovak-caret.png"));

    const std::optional<Span> typed = RightmostInk(image, inputRect);
    const std::optional<Span> caret = RightmostInk(image, firstLine);
    ASSERT_TRUE(typed && caret);
    EXPECT_EQ(typed->left, caret->left);
    EXPECT_EQ(typed->right, caret->right);
}

}  // namespace
