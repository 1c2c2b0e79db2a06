// The panel under Pemrix's result rows: three views of the last recomputation,
// each on its own tab.
//
// - Matches: every match of the pattern in the source, one line each (number,
//   start, length, text, groups); choosing one asks the window to mark it.
// - Explanation: the pattern (or the Printf / Scanf format) read back piece by
//   piece; pointing at or choosing a piece asks the window to mark its span.
// - Replaced: the source with every match replaced by the template, the
//   replaced stretches marked.
//
// The panel only shows texts that the logic made; it computes nothing.
#pragma once

#include <QString>
#include <QTabWidget>

#include "apps/pemrix/history.h"

class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

class PemrixPanel : public QTabWidget {
    Q_OBJECT

  public:
    explicit PemrixPanel(QWidget* parent = nullptr);

    pemrix::PanelView View() const;
    void SetView(pemrix::PanelView view);

    QTreeWidget* MatchesView;
    QTreeWidget* ExplanationView;
    QPlainTextEdit* ReplacedView;

    // A fixed number of text lines high: the window's height follows its rows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The view on show changed (by its tab or by SetView).
    void viewChanged(pemrix::PanelView view);
};
