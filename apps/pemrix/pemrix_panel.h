// The panel under Pemrix's result rows: three views of the last recomputation,
// each on its own tab.
//
// - Matches: every match of the pattern in the source, one line each (number,
//   start, length, text, groups); choosing one asks the window to mark it.
//   The lines are made as they are drawn, so thousands of matches cost only
//   the lines in sight.
// - Explanation: the pattern (or the Printf / Scanf format) read back piece by
//   piece; pointing at or choosing a piece asks the window to mark its span.
// - Replaced: the source with every match replaced by the template, the
//   replaced stretches marked.
//
// The panel only shows texts that the logic made; it computes nothing.
#pragma once

#include <QString>
#include <QTabWidget>

#include <string>
#include <vector>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/explanation_lines.h"
#include "apps/pemrix/history.h"

class QPlainTextEdit;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class MatchListModel;

class PemrixPanel : public QTabWidget {
    Q_OBJECT

  public:
    explicit PemrixPanel(QWidget* parent = nullptr);

    pemrix::PanelView View() const;
    void SetView(pemrix::PanelView view);

    // The matches over source (the engine's text of the Source box).
    void ShowMatches(std::vector<pemrix::FoundMatch> matches, std::string source);
    // The read-back; the same lines again change nothing (the choice stays).
    void ShowExplanation(std::vector<pemrix::ExplanationLine> lines);
    // The line of the read-back to choose (the one under the pattern's caret),
    // -1 for none; no pieceChosen follows.
    void ChooseLine(int line);
    void ShowReplaced(const std::string& text, const std::vector<pemrix::TextSpan>& stretches);

    // The line of the read-back that is chosen, -1 for none.
    int ChosenLine() const;
    const std::vector<pemrix::ExplanationLine>& Lines() const { return lines_; }

    QTreeView* MatchesView;
    QTreeWidget* ExplanationView;
    QPlainTextEdit* ReplacedView;

    // A fixed number of text lines high: the window's height follows its rows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The view on show changed (by its tab or by SetView).
    void viewChanged(pemrix::PanelView view);
    // The match chosen in the list, -1 for none.
    void matchChosen(int index);
    // The read-back line to mark in its box: the one pointed at, else the
    // chosen one while the list has the focus; -1 for none.
    void lineMarked(int line);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MarkLine();
    void MarkReplacedInSight();

    MatchListModel* matches_;
    std::vector<pemrix::ExplanationLine> lines_;
    std::vector<QTreeWidgetItem*> items_;      // one per line
    int pointed_ = -1;                         // the line under the pointer
    std::vector<pemrix::TextSpan> stretches_;  // replaced, in the Replaced view
    QString replaced_;                         // the Replaced view's text
};
