#include "apps/pemrix/pemrix_panel.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// The panel's height in lines of text.
constexpr int kPanelLines = 12;

QTreeWidget* NewList(QWidget* parent, const char* name, const QStringList& columns) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromLatin1(name));
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setUniformRowHeights(true);
    list->setMouseTracking(true);  // pointing at an entry marks it
    list->header()->setStretchLastSection(true);
    return list;
}

}  // namespace

PemrixPanel::PemrixPanel(QWidget* parent)
    : QTabWidget(parent),
      MatchesView(
          NewList(this, "Matches", {tr("#"), tr("Start"), tr("Length"), tr("Text"), tr("Groups")})),
      ExplanationView(NewList(this, "Explanation", {tr("Piece"), tr("Meaning")})),
      ReplacedView(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("PPanel"));
    MatchesView->setRootIsDecorated(false);
    ReplacedView->setObjectName(QStringLiteral("Replaced"));
    ReplacedView->setAccessibleName(tr("Whole text replaced"));
    ReplacedView->setReadOnly(true);
    ReplacedView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    addTab(MatchesView, tr("Matches"));
    addTab(ExplanationView, tr("Explanation"));
    addTab(ReplacedView, tr("Whole text replaced"));
    connect(this, &QTabWidget::currentChanged, this, [this] { emit viewChanged(View()); });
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

QSize PemrixPanel::sizeHint() const {
    return {QTabWidget::sizeHint().width(), fontMetrics().lineSpacing() * kPanelLines};
}

QSize PemrixPanel::minimumSizeHint() const {
    return {QTabWidget::minimumSizeHint().width(), sizeHint().height()};
}
