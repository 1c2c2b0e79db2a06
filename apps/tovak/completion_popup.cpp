/*
 * Shows completion rows and a signature line in two frameless Qt tooltip windows. Each show method
 * compares the new content with what is displayed and rebuilds only on a difference, then moves
 * the window and makes it visible. Repeating a call with the same content therefore just follows
 * the caret position and keeps the chosen row. Neither window edits the input: a click leaves as a
 * row number through rowClicked, and other choices are read with CurrentRow.
 */
#include "apps/tovak/completion_popup.h"

#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "apps/tovak/completion_texts.h"

namespace tovak {
namespace {

constexpr int kMostRowsShown = 8;

// The catalog's texts are UTF-8.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The list has this frame as its Qt parent and is deleted with it, so no destructor is needed.
CompletionList::CompletionList(QWidget* owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("CompletionList"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(QStringLiteral("Completions"));
    list_->setFocusPolicy(Qt::NoFocus);  // the keyboard stays in the input line
    list_->setFrameStyle(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ShowRows multiplies the height of row 0 by the number of rows shown, which is right only
    // when all rows are equally high.
    list_->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit rowClicked(list_->row(item)); });
}

void CompletionList::ShowRows(const QStringList& rows, const QPoint& topLeft) {
    if (rows != Rows()) {
        list_->clear();
        list_->addItems(rows);
        // Clearing the list leaves it without a current row, so the first one is chosen again
        // after the new rows are in.
        list_->setCurrentRow(0);
        // With 20 rows the window is 8 rows high and the rest is reached by scrolling; with 3 rows
        // it is 3 high and needs no room for a scroll bar.
        const int shown = std::min<int>(static_cast<int>(rows.size()), kMostRowsShown);
        const int width = list_->sizeHintForColumn(0);
        const int scrollBar =
            rows.size() > kMostRowsShown ? list_->verticalScrollBar()->sizeHint().width() : 0;
        // The extra 2 in the height makes up for the layout's margins of 1 above and below. For 3
        // rows of 18 pixels and a frame width of 1 it comes to 54 + 2 + 2 = 58.
        resize(width + scrollBar + 2 * frameWidth() + 4,
               shown * list_->sizeHintForRow(0) + 2 * frameWidth() + 2);
    }
    move(topLeft);
    if (!isVisible()) show();
}

QStringList CompletionList::Rows() const {
    QStringList rows;
    for (int i = 0; i < list_->count(); ++i) rows << list_->item(i)->text();
    return rows;
}

// Qt gives -1 when no row is current, as in an empty list.
int CompletionList::CurrentRow() const {
    return list_->currentRow();
}

void CompletionList::MoveCurrent(int step) {
    // Expects at least one row, so that the range runs from 0 to the last index.
    list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, list_->count() - 1));
}

SignatureTip::SignatureTip(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SignatureTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The format is fixed so that Qt does not guess it from the text; ShowLine must therefore
    // escape whatever it did not write as markup.
    setTextFormat(Qt::RichText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
}

void SignatureTip::ShowLine(const SignatureLine& line, const QPoint& topLeft) {
    // Each part is escaped before the tags go around it, so a less-than sign in a signature or
    // description appears as a character.
    QString html = FromUtf8(line.before).toHtmlEscaped();
    if (!line.argument.empty())
        html += "<b><u>" + FromUtf8(line.argument).toHtmlEscaped() + "</u></b>";
    html += FromUtf8(line.after).toHtmlEscaped();
    if (!line.description.empty())
        html += "&nbsp;&nbsp;<i>" + FromUtf8(line.description).toHtmlEscaped() + "</i>";
    const QString plain = FromUtf8(line.PlainText());
    // The label's own text serves as the record of what is shown. Title and accessible name come
    // from the same line and are renewed along with it.
    if (text() != html) {
        setText(html);
        setWindowTitle(plain);
        setAccessibleName(plain);
        adjustSize();
    }
    move(topLeft);
    if (!isVisible()) show();
}

}  // namespace tovak
