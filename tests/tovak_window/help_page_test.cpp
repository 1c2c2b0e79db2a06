// The help page built into tovak: every known name has an entry that the help
// browser can scroll to.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include "apps/tovak/completion.h"

namespace {

TEST(HelpPage, EveryKnownNameHasAnAnchorTheBrowserCanOpen) {
    QFile page(":/help/tovak.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // The anchors as the browser finds them: on the text they mark.
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            for (const QString& name : piece.fragment().charFormat().anchorNames())
                anchors.insert(name);
    for (const builtin_info& b : tovak::KnownNames())
        EXPECT_TRUE(anchors.contains(QString::fromStdString(b.anchor))) << b.anchor;
    EXPECT_TRUE(anchors.contains("functions"));  // the page's own sections stay
}

}  // namespace
