// Pemrix's window: three combo boxes (CBSrc, CBExpr, CBReplace), the mode buttons
// RBRegExp, RBScanf, RBPrintf, the Calc box CBCalc and 18 rows of result labels.
//
// Every change, entry, exit, click and resize runs Recompute, which takes its
// texts from the logic (recompute.h) and only places them. The history (mode,
// Calc, texts, lists) is read from the INI file on the first show and written on
// close and again on destruction.
//
// Row values are single-line, selectable labels: control characters show as their
// Control Pictures symbols, and a value wider than the window is cut with "…" at
// the window's right edge, the whole value then standing in the label's tooltip.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

#include "apps/pemrix/history.h"
#include "apps/pemrix/recompute.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class calculator;

class TPemrixFrm : public QWidget {
    Q_OBJECT

  public:
    // iniPath empty: "Pemrix.INI" where settings::ini_file_location puts it (beside
    // the executable of a program run from its build tree, else in the user's
    // configuration folder).
    explicit TPemrixFrm(QString iniPath = {}, QWidget* parent = nullptr);
    ~TPemrixFrm() override;

    const QString& IniPath() const { return iniPath_; }
    // The checked mode button.
    pemrix::Mode CheckedMode() const;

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
    // [0][row]: the row captions; [1][row]: the row values.
    std::array<std::array<QLabel*, pemrix::kRowCount>, 2> ResultLabels{};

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
    // Puts the box's text at the top of its list unless the list holds it.
    void RememberText(QComboBox* box);
    void LoadHistory();
    // Writes the history; false when the file could not be written, which is
    // shown in a message box unless showFailure is false.
    bool SaveHistory(bool showFailure = true);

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
    void FormClose();
    void FormDestroy();
    bool FormKeyDown(QKeyEvent* key);

    pemrix::HistoryState ReadHistoryState() const;
    void ApplyHistoryState(const pemrix::HistoryState& state);
    void SetMode(pemrix::Mode mode);
    void ApplyView(const pemrix::RecomputeView& view);
    void PlaceValue(QLabel* label, const std::string& value, int left, int top);
    int CaptionBarHeight() const;

    QString iniPath_;
    std::unique_ptr<calculator> calc_;
    int rowHeight_ = 0;
    bool shown_ = false;
    bool saveFailureShown_ = false;
};
