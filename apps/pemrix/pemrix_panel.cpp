#include "apps/pemrix/pemrix_panel.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTreeView>
#include <QTreeWidget>

#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/match_marks.h"
#include "formats/strutils.h"

// The Matches list's lines, made when the view asks for them.
class MatchListModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void Set(std::vector<pemrix::FoundMatch> matches, std::string source) {
        beginResetModel();
        matches_ = std::move(matches);
        source_ = std::move(source);
        endResetModel();
    }
    const std::vector<pemrix::FoundMatch>& Matches() const { return matches_; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(matches_.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
        if (role == Qt::ToolTipRole && index.column() < 3) return {};
        const pemrix::MatchCells cells = pemrix::MatchRow(matches_, index.row(), source_);
        const std::string* columns[] = {&cells.number, &cells.start, &cells.length, &cells.text,
                                        &cells.groups};
        return QString::fromStdString(*columns[index.column()]);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const char* const kTitles[] = {"#", "Start", "Length", "Text", "Groups"};
        return QString::fromLatin1(kTitles[section]);
    }

  private:
    std::vector<pemrix::FoundMatch> matches_;
    std::string source_;
};

namespace {

// The panel's height in lines of text.
constexpr int kPanelLines = 12;

// A text with no place to break a line between words is broken anywhere in
// either mode; saying so spares the layout a search to the end of the one long
// word on every line it makes (11 ms for 12,000 characters). The layout breaks
// where Unicode line breaking allows and after any white space.
QTextOption::WrapMode WrapModeFor(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const qsizetype next = breaks.toNextBoundary();
    const bool unbroken =
        (next < 0 || next >= text.size()) &&
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    return unbroken ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace

PemrixPanel::PemrixPanel(QWidget* parent)
    : QTabWidget(parent),
      MatchesView(new QTreeView(this)),
      ExplanationView(new QTreeWidget(this)),
      ReplacedView(new QPlainTextEdit(this)),
      matches_(new MatchListModel(this)) {
    setObjectName(QStringLiteral("PPanel"));
    MatchesView->setObjectName(QStringLiteral("Matches"));
    MatchesView->setAccessibleName(tr("Matches"));
    MatchesView->setModel(matches_);
    MatchesView->setRootIsDecorated(false);
    MatchesView->setUniformRowHeights(true);
    MatchesView->setAllColumnsShowFocus(true);
    MatchesView->header()->setStretchLastSection(true);

    ExplanationView->setObjectName(QStringLiteral("Explanation"));
    ExplanationView->setAccessibleName(tr("Explanation"));
    ExplanationView->setHeaderLabels({tr("Piece"), tr("Place")});
    ExplanationView->setUniformRowHeights(true);
    ExplanationView->setMouseTracking(true);  // pointing at a piece marks it
    ExplanationView->viewport()->installEventFilter(this);
    ExplanationView->installEventFilter(this);

    ReplacedView->setObjectName(QStringLiteral("Replaced"));
    ReplacedView->setAccessibleName(tr("Whole text replaced"));
    ReplacedView->setReadOnly(true);
    ReplacedView->setUndoRedoEnabled(false);
    ReplacedView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A scroll bar that came and went with the text's length would narrow the
    // view and lay the whole text out again at the new width.
    ReplacedView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ReplacedView->viewport()->installEventFilter(this);
    connect(ReplacedView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PemrixPanel::MarkReplacedInSight);

    addTab(MatchesView, tr("Matches"));
    addTab(ExplanationView, tr("Explanation"));
    addTab(ReplacedView, tr("Whole text replaced"));
    connect(this, &QTabWidget::currentChanged, this, [this] { emit viewChanged(View()); });
    connect(MatchesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                emit matchChosen(current.isValid() ? current.row() : -1);
            });
    connect(ExplanationView, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item) {
        pointed_ = item ? item->data(0, Qt::UserRole).toInt() : -1;
        MarkLine();
    });
    connect(ExplanationView, &QTreeWidget::currentItemChanged, this, &PemrixPanel::MarkLine);
}

pemrix::PanelView PemrixPanel::View() const {
    switch (currentIndex()) {
        case 1: return pemrix::PanelView::Explanation;
        case 2: return pemrix::PanelView::Replaced;
        default: return pemrix::PanelView::Matches;
    }
}

void PemrixPanel::SetView(pemrix::PanelView view) {
    switch (view) {
        case pemrix::PanelView::Matches: setCurrentIndex(0); break;
        case pemrix::PanelView::Explanation: setCurrentIndex(1); break;
        case pemrix::PanelView::Replaced: setCurrentIndex(2); break;
    }
}

void PemrixPanel::ShowMatches(std::vector<pemrix::FoundMatch> matches, std::string source) {
    if (matches == matches_->Matches()) return;  // the choice stays
    matches_->Set(std::move(matches), std::move(source));
    emit matchChosen(-1);
}

void PemrixPanel::ShowExplanation(std::vector<pemrix::ExplanationLine> lines) {
    const auto same = [](const pemrix::ExplanationLine& a, const pemrix::ExplanationLine& b) {
        return a.parent == b.parent && a.span == b.span && a.text == b.text;
    };
    if (std::equal(lines.begin(), lines.end(), lines_.begin(), lines_.end(), same)) return;
    lines_ = std::move(lines);
    const QSignalBlocker blocker(ExplanationView);
    ExplanationView->clear();
    items_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const pemrix::ExplanationLine& line = lines_[i];
        const QStringList cells = {
            QString::fromStdString(line.text),
            QString::fromStdString(
                text_printf("%i-%i", line.span.start, line.span.start + line.span.length))};
        auto* item = line.parent < 0 ? new QTreeWidgetItem(ExplanationView, cells)
                                     : new QTreeWidgetItem(
                                           items_[static_cast<std::size_t>(line.parent)], cells);
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setToolTip(0, cells[0]);
        items_.push_back(item);
    }
    ExplanationView->expandAll();
    ExplanationView->resizeColumnToContents(0);
    pointed_ = -1;
    emit lineMarked(-1);
}

void PemrixPanel::ChooseLine(int line) {
    const QSignalBlocker blocker(ExplanationView);
    QTreeWidgetItem* item = line >= 0 && line < static_cast<int>(items_.size())
                                ? items_[static_cast<std::size_t>(line)]
                                : nullptr;
    ExplanationView->setCurrentItem(item);
    if (item) ExplanationView->scrollToItem(item);
}

int PemrixPanel::ChosenLine() const {
    const QTreeWidgetItem* item = ExplanationView->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void PemrixPanel::ShowReplaced(const std::string& text,
                               const std::vector<pemrix::TextSpan>& stretches) {
    QString shown = QString::fromStdString(text);
    if (shown != replaced_) {
        stretches_.clear();  // no marks while the view scrolls through the change
        // The view's layout lays a block out twice when a change keeps the
        // number of blocks, once when the number changes: passing through a
        // text of two empty blocks lays the long replaced text out once.
        // The whole text is chosen by its positions: moving to its end would
        // lay it out.
        QTextCursor cursor(ReplacedView->document());
        cursor.setPosition(static_cast<int>(replaced_.size()), QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("\n"));
        // Set while the view holds next to nothing: a new mode lays all out again.
        const QTextOption::WrapMode wrap = WrapModeFor(shown);
        if (ReplacedView->wordWrapMode() != wrap) ReplacedView->setWordWrapMode(wrap);
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        cursor.insertText(shown);
        ReplacedView->moveCursor(QTextCursor::Start);
        replaced_ = std::move(shown);
    }
    stretches_ = stretches;
    MarkReplacedInSight();
}

// Thousands of marks cost the view's layout more than all the rest: only the
// stretches in sight are marked, again whenever the view scrolls or resizes.
void PemrixPanel::MarkReplacedInSight() {
    const QWidget* viewport = ReplacedView->viewport();
    const int first = ReplacedView->cursorForPosition(QPoint(0, 0)).position();
    const int last =
        ReplacedView->cursorForPosition(QPoint(viewport->width(), viewport->height())).position();
    // The stretches count characters; the document counts UTF-16 units.
    const pemrix::BoxText characters(replaced_);
    const QTextCharFormat format = pemrix::MarkCharFormat(pemrix::MatchShade(1));
    // Touching stretches make one mark: the same colours, far fewer for the
    // view to place.
    std::vector<std::pair<int, int>> spans;  // start and end, UTF-16 units
    for (const pemrix::TextSpan& s : stretches_) {
        if (s.length == 0) continue;
        const QTextLayout::FormatRange range = pemrix::RangeOf(characters, s, format);
        if (range.start > last) break;
        if (range.start + range.length < first) continue;
        if (!spans.empty() && spans.back().second == range.start)
            spans.back().second = range.start + range.length;
        else
            spans.emplace_back(range.start, range.start + range.length);
    }
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [start, end] : spans) {
        QTextCursor cursor(ReplacedView->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        marks.append({cursor, format});
    }
    ReplacedView->setExtraSelections(marks);
}

bool PemrixPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExplanationView->viewport() && event->type() == QEvent::Leave) {
        pointed_ = -1;
        MarkLine();
    }
    if (watched == ReplacedView->viewport() && event->type() == QEvent::Resize)
        MarkReplacedInSight();
    if (watched == ExplanationView &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        MarkLine();
    return QTabWidget::eventFilter(watched, event);
}

// The chosen line counts while the list has the focus: a line chosen by the
// pattern's caret needs no mark where the caret already is.
void PemrixPanel::MarkLine() {
    if (pointed_ >= 0) {
        emit lineMarked(pointed_);
        return;
    }
    emit lineMarked(ExplanationView->hasFocus() ? ChosenLine() : -1);
}

QSize PemrixPanel::sizeHint() const {
    return {QTabWidget::sizeHint().width(), fontMetrics().lineSpacing() * kPanelLines};
}

QSize PemrixPanel::minimumSizeHint() const {
    return {QTabWidget::minimumSizeHint().width(), sizeHint().height()};
}
