// Renders the window in each mode into PNG files beside the test program for a
// person to look at, and checks from the widgets that every shown row lies
// inside the window, below the boxes, one under the other.
#include <QDir>
#include <QImage>

#include "form_fixture.h"

namespace {

// Hidden rows are skipped without moving previousBottom, so a gap left by one is accepted and the
// next visible row is still measured against the last visible widget above it.
void ExpectRowsInsideTheWindow(TPemrixFrm& form) {
    int previousBottom = 0;
    // The boxes are taken from top to bottom, so the last visible one sets the limit for the first
    // row. With no box visible the limit stays 0.
    for (QComboBox* box : {form.CBSrc, form.CBExpr, form.CBReplace})
        if (box->isVisible()) previousBottom = box->geometry().bottom();
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        QLabel* caption = form.ResultLabels[0][row];
        QLabel* value = form.ResultLabels[1][row];
        if (!caption->isVisible()) continue;
        SCOPED_TRACE(row);
        EXPECT_GT(caption->y(), previousBottom);
        EXPECT_EQ(value->y(), caption->y());
        EXPECT_LT(caption->geometry().right(), value->x());
        EXPECT_LE(value->geometry().right(), form.width());
        EXPECT_LT(value->geometry().bottom(), form.height());
        previousBottom = std::max(caption->geometry().bottom(), value->geometry().bottom());
    }
}

TEST_F(FormTest, WindowRendersEachModeToPng) {
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Shot {
        const char* file;
        // A pointer to member lets the table name a button before any form is at hand;
        // form().*shot.mode resolves it later.
        QRadioButton* TPemrixFrm::*mode;
        const char* source;
        const char* expr;
        const char* replace;
    };
    const Shot shots[] = {
        {"pemrix-regexp.png", &TPemrixFrm::RBRegExp, "Mon 2024-03-17 09:41",
         "([0-9]+)-([0-9]+)-([0-9]+)", "\\2/\\1/\\0"},
        {"pemrix-regexp-error.png", &TPemrixFrm::RBRegExp, "abc", "ab**", ""},
        {"pemrix-regexp-no-match.png", &TPemrixFrm::RBRegExp, "abc", "x(y)", "<&>"},
        {"pemrix-printf-error.png", &TPemrixFrm::RBPrintf, "%g|%g", "2*pi,2*(3", ""},
        {"pemrix-printf.png", &TPemrixFrm::RBPrintf, "%d + %d = %d, %.3Lf", "1,2,3,pi", ""},
        {"pemrix-scanf.png", &TPemrixFrm::RBScanf, "%d %f %s", "12 3.5 abc", ""},
        {"pemrix-long-values.png", &TPemrixFrm::RBRegExp,
         "The quick brown fox jumps over the lazy dog, then the lazy dog sleeps on while the "
         "quick brown fox runs far away over the hills and into the forest beyond the river.",
         "q(u(i(c(k))))(.*) (f)", "tab\\tnewline\\n&"},
    };
    Start();
    // The shots share one started form, so each begins with what the previous one left in the
    // boxes.
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        Click(form().*shot.mode);
        Retype(form().CBSrc, QString::fromUtf8(shot.source));
        Retype(form().CBExpr, QString::fromUtf8(shot.expr));
        // A mode that hides this box gets no replace text, whatever its table row holds.
        if (form().CBReplace->isVisible())
            Retype(form().CBReplace, QString::fromUtf8(shot.replace));
        // Pending layout and paint events must run first, or the geometry check and the grabbed
        // picture could show the previous state.
        QCoreApplication::processEvents();
        ExpectRowsInsideTheWindow(form());
        const QString file = folder + u'/' + QString::fromLatin1(shot.file);
        EXPECT_TRUE(form().grab().toImage().save(file)) << file.toStdString();
    }
}

}  // namespace
