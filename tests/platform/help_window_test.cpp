/*
 * Checks that help::show opens a page, from disk or from the bundled resources, in a top-level
 * window that belongs to an owner widget. The fixtures write a page into a temporary folder and
 * create an owner that is never shown; the tests then call help::show and inspect the window and
 * its browser. A second call with the same owner and page must return the same window, even after
 * it was closed. The owner's destruction ends the windows, so pointers to them are valid only
 * while it lives.
 */
#include "platform/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

TEST(HelpWindow, SourceUrls) {
    struct Case {
        QString source;
        QString url;
    };
    // A ":/" path gains the qrc scheme, a plain path becomes a file URL, and a source that already
    // has a scheme passes unchanged. The relative name is resolved against the current folder, so
    // its expected value is computed at run time.
    const Case cases[] = {
        {":/help/tovak.html", "qrc:/help/tovak.html"},
        {"qrc:/help/tovak.html", "qrc:/help/tovak.html"},
        {"/usr/share/doc/tovak help.html", "file:///usr/share/doc/tovak%20help.html"},
        {"file:///opt/Pemrix.html", "file:///opt/Pemrix.html"},
        {"help.html",
         QUrl::fromLocalFile(QDir::current().absoluteFilePath("help.html")).toString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(help::window::source_url(c.source).toString(QUrl::FullyEncoded), c.url)
            << c.source.toStdString();
}

class HelpWindowTest : public ::testing::Test {
  protected:
    // The QFile closes at the end of this method, which flushes the page to disk before a test
    // asks for it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile page(dir_.filePath("tovak.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(
            "<html><head><title>tovak help</title></head>"
            "<body><h1>Operators</h1><p>4k7//10k</p></body></html>");
    }

    QTemporaryDir dir_;
    // Declared after dir_ and therefore destroyed first, so the help windows are gone before their
    // page's folder is removed.
    std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

TEST_F(HelpWindowTest, ShowsAFileInANonModalWindow) {
    help::window* w = help::show(owner_.get(), dir_.filePath("tovak.html"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_FALSE(owner_->isVisible());  // its own window, not part of the owner's
    EXPECT_EQ(w->windowTitle(), "tovak help");
    EXPECT_TRUE(w->browser()->toPlainText().contains("4k7//10k"));
}

TEST_F(HelpWindowTest, EscClosesIt) {
    help::window* w = help::show(owner_.get(), dir_.filePath("tovak.html"));
    // The key goes to the browser rather than the window, so Esc has to work from inside the child
    // that shows the page.
    QTest::keyClick(w->browser(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HelpWindowTest, ShowsABundledResource) {
    help::window* w = help::show(owner_.get(), ":/help_test.html");
    EXPECT_EQ(w->windowTitle(), "Bundled help");
    EXPECT_TRUE(w->browser()->toPlainText().contains("F1 shows this page."));
}

TEST_F(HelpWindowTest, OneWindowPerOwnerAndPage) {
    const QString page = dir_.filePath("tovak.html");
    help::window* first = help::show(owner_.get(), page);
    first->close();
    EXPECT_FALSE(first->isVisible());
    // Closing must only hide the window: this comparison and the next check still use the pointer
    // from before the close.
    EXPECT_EQ(help::show(owner_.get(), page), first);  // brought back
    EXPECT_TRUE(first->isVisible());
    help::window* other = help::show(owner_.get(), ":/help_test.html");
    EXPECT_NE(other, first);
    EXPECT_EQ(owner_->findChildren<help::window*>().size(), 2);

    // QPointer turns null when its object is destroyed, so it can be asked after the reset, when
    // the plain pointer dangles.
    QPointer<help::window> watch(first);
    owner_.reset();
    EXPECT_TRUE(watch.isNull());  // goes with its owner
}

TEST_F(HelpWindowTest, MissingPageShowsANotice) {
    for (const QString& source : {dir_.filePath("absent.html"), QString(":/absent.html")}) {
        help::window* w = help::show(owner_.get(), source);
        // The notice repeats the source just as the caller passed it, not its URL form.
        EXPECT_EQ(w->browser()->toPlainText(), "Unable to open help file " + source);
        EXPECT_TRUE(w->isVisible());
    }
}

}  // namespace

namespace {

// A page taller than the window, with named places far down it.
class HelpAnchorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile page(dir_.filePath("long.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        QByteArray body = "<html><head><title>Long</title></head><body>";
        for (int i = 0; i < 300; ++i) {
            if (i == 150) body += "<h2><a name=\"middle\">middle</a></h2>";
            if (i == 280) body += "<h2><a name=\"end\">end</a></h2>";
            body += "<p>line " + QByteArray::number(i) + "</p>";
        }
        page.write(body + "</body></html>");
    }
    int Scrolled(help::window* w) const { return w->browser()->verticalScrollBar()->value(); }

    QTemporaryDir dir_;
    std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

TEST_F(HelpAnchorTest, OpensAtTheAnchorAndMovesToTheNextOne) {
    const QString page = dir_.filePath("long.html");
    help::window* w = help::show(owner_.get(), page, "middle");
    // Read straight after the call with no wait for events, so the jump to the anchor must be
    // finished when help::show returns.
    const int middle = Scrolled(w);
    EXPECT_GT(middle, 0);
    // Without an anchor the page stays where it is.
    EXPECT_EQ(help::show(owner_.get(), page), w);
    EXPECT_EQ(Scrolled(w), middle);
    help::show(owner_.get(), page, "end");
    EXPECT_GT(Scrolled(w), middle);
    help::show(owner_.get(), page, "middle");
    EXPECT_EQ(Scrolled(w), middle);
}

TEST_F(HelpAnchorTest, ShownWithoutFocusItIsStillShown) {
    help::window* w = help::show(owner_.get(), dir_.filePath("long.html"), {}, false);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Scrolled(w), 0);
    // The window is kept and reused, so an attribute left set would also affect later showings.
    EXPECT_FALSE(w->testAttribute(Qt::WA_ShowWithoutActivating)) << "only for that showing";
}

}  // namespace
