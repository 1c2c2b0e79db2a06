// Pemrix's window: three combo boxes (CBSrc, CBExpr, CBReplace), the mode buttons
// RBRegExp, RBScanf, RBPrintf, the Calc box CBCalc and 18 rows of result labels.
//
// Every change, entry, exit, click and resize runs Recompute, which takes its
// texts from the logic (recompute.h) and only applies them: captions, rows, the
// match coloured in the source box with each group's colour beside its row, the
// match's state beside the Source caption, and faults in an error style with
// their place marked in the box that holds it. Qt layouts place everything in
// the system's font; the window's height follows the rows of its mode and its
// width is the user's.
//
// A panel under the rows (pemrix_panel.h) shows every match, the pattern read
// back and the whole text replaced; the View menu and F2 show or hide it, and
// the history keeps whether it is shown and which view. "Copy all rows" in the
// Edit menu copies the rows as pemrix-cli prints them; each value label takes
// the focus by Tab and copies its value with Ctrl+C.
//
// The history (mode, Calc, texts, lists, the window's place and width) is read
// from the INI file on the first show and written on close and again on
// destruction. The drop-down lists show their non-empty entries; the empty
// ones stay in the history, which stands for the file's positions. When the
// file cannot be written at closing, the user chooses what happens.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "apps/pemrix/all_matches.h"
#include "apps/pemrix/closing_save.h"
#include "apps/pemrix/explanation_lines.h"
#include "apps/pemrix/history.h"
#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/match_marks.h"
#include "apps/pemrix/recompute.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenuBar;
class PemrixPanel;
class QRadioButton;
class RowValueLabel;
class calculator;

class TPemrixFrm : public QWidget {
    Q_OBJECT

  public:
    // iniPath empty: "Pemrix.INI" where settings::ini_file_location puts it (beside
    // the executable of a program run from its build tree, else in the user's
    // configuration folder).
    explicit TPemrixFrm(QString iniPath = {}, QWidget* parent = nullptr);
    ~TPemrixFrm() override;

    // The history's file; after a closing save to another file, that one.
    const QString& IniPath() const { return iniPath_; }
    // The checked mode button.
    pemrix::Mode CheckedMode() const;
    // A box's drop-down history, empty entries included (what the file keeps).
    const std::vector<std::string>& History(const QComboBox* box) const;
    // Who answers when the history cannot be written at closing; dialogs over
    // this window unless replaced.
    void SetSaveFailureQuestions(std::unique_ptr<pemrix::SaveFailureQuestions> questions);

    // Components, in the order of the form.
    QComboBox* CBSrc;
    QLabel* LSrc;
    QComboBox* CBExpr;
    QLabel* LRegExp;
    QComboBox* CBReplace;
    QLabel* LReplace;
    QRadioButton* RBRegExp;
    QRadioButton* RBPrintf;
    QCheckBox* CBCalc;
    QRadioButton* RBScanf;
    // [0][row]: the row captions; [1][row]: the row values (RowValueLabel).
    std::array<std::array<QLabel*, pemrix::kRowCount>, 2> ResultLabels{};
    // The match's state ("No match", ...) beside the Source caption.
    QLabel* LMatch;
    // Under the pattern box, while nothing matches or the pattern is wrong: what
    // its constructs from other dialects mean here.
    QLabel* LHint;
    QMenuBar* MainMenu;
    QAction* APanel;        // View > Panel (F2), checkable
    QAction* AMatchesView;  // View > Matches, Explanation, Whole text replaced
    QAction* AExplanationView;
    QAction* AReplacedView;
    QAction* ACopyAll;  // Edit > Copy all rows
    PemrixPanel* Panel;

    // Event handlers.
    void FormResize();
    void CBSrcChange();
    void CBExprChange();
    void CBReplaceChange();
    void CBSrcEnter();
    void CBExprEnter();
    void CBReplaceEnter();
    void CBSrcExit();
    void CBExprExit();
    void CBReplaceExit();
    void RBRegExpClick();
    void RBPrintfClick();
    void RBScanfClick();
    void CBCalcClick();

    void Recompute();
    // Shows or hides the panel; the window's height follows.
    void ShowPanel(bool shown);
    // The rows as "caption<TAB>value" lines onto the clipboard.
    void CopyAllRows();
    // Puts the box's text at the top of its list unless the list holds it.
    void RememberText(QComboBox* box);
    void LoadHistory();
    // Writes the history to path without asking; false when it could not.
    bool SaveHistory(const QString& path);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window sees every key first (Esc, Alt+X, F1), and the boxes' focus
    // changes (their entry and exit).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    bool FormClose();
    void FormDestroy();
    bool FormKeyDown(QKeyEvent* key);

    void LayOut();
    void MakeMenus();
    void SetTabOrder();
    void FitHeight();
    void ShowPanelView(pemrix::PanelView view);
    void ApplyAccessibleNames();
    pemrix::HistoryState ReadHistoryState() const;
    void ApplyHistoryState(const pemrix::HistoryState& state);
    void ApplyPlacement(const pemrix::WindowPlacement& placement);
    void SetMode(pemrix::Mode mode);
    void ApplyView(const pemrix::RecomputeView& view);
    // Every match, the read-back and the panel's view, for the texts of input.
    void ApplyReadBacks(const pemrix::RecomputeInput& input, const pemrix::RecomputeView& view);
    void ApplyPanel();
    using BoxSet = unsigned;
    static constexpr BoxSet kSourceBox = 1, kExprBox = 2, kReplaceBox = 4, kAllBoxes = 7;
    void ApplyBoxFormats(BoxSet which = kAllBoxes);
    void SourceFormats(const pemrix::BoxText& text, const QPalette& palette,
                       QList<QTextLayout::FormatRange>& formats) const;
    void PatternFormats(const pemrix::BoxText& text, const QPalette& palette,
                        QList<QTextLayout::FormatRange>& formats) const;
    // The caret in the pattern chooses the piece under it.
    void PatternCaretMoved();
    void MatchChosen(int index);
    std::vector<pemrix::ExplanationLine> FormatLines() const;
    void ApplyHint(const std::vector<pemrix::PatternHint>& hints);
    // The pattern's caret, in characters.
    int ExprCaret() const;
    RowValueLabel* Value(int row) const;
    std::vector<std::string>& HistoryOf(const QComboBox* box);

    QString iniPath_;
    std::unique_ptr<calculator> calc_;
    // CBSrc's, CBExpr's and CBReplace's lists, empty entries included.
    std::array<std::vector<std::string>, 3> histories_;
    std::unique_ptr<pemrix::SaveFailureQuestions> questions_;
    // The last recomputation: its view, every match (over the engine's text
    // of the source), the whole text replaced, the read-back of the pattern or
    // format, the marks of the source box.
    pemrix::RecomputeView lastView_;
    pemrix::RecomputeInput lastInput_;  // its texts
    pemrix::MatchList matches_;
    std::string engineSource_;
    std::vector<pemrix::ExplanationLine> lines_;
    std::vector<pemrix::SourceMark> sourceMarks_;
    int chosenMatch_ = -1;  // in the Matches list
    int markedLine_ = -1;   // of the read-back, pointed at or chosen
    bool shown_ = false;
    // The user chose to close without saving the history.
    bool discarded_ = false;
};
