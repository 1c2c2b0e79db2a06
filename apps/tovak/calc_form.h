// tovak's main window: the input line CBStr (its drop-down list is the history),
// the read-only output pane MOutput and the menu MnCalc.
//
// Every change of the input runs the refresh CBStrChange: the lines come from the
// display logic (refresh.h), the window only measures and shows them; its menu
// shows the DisplayState. Settings and history are read when the window
// is made and stored when it closes.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/tovak/completion.h"
#include "apps/tovak/display_options.h"
#include "apps/tovak/window_function_calls.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class TVarsFrm;
class calculator;
namespace tovak {
class CompletionList;
class SignatureTip;
}  // namespace tovak

class TCalcForm : public QMainWindow {
    Q_OBJECT

  public:
    // settingsFolder empty: the user's own settings (key "\SOFTWARE\KNB\ZOMAR");
    // otherwise INI files under that folder (tests, sandboxes).
    explicit TCalcForm(QString settingsFolder = {}, QWidget* parent = nullptr);
    ~TCalcForm() override;

    // The menu item of a check item.
    QAction* Item(tovak::MenuItem item) const { return items_[static_cast<int>(item)]; }
    const tovak::DisplayState& State() const { return state_; }
    long double LastResult() const { return lastResult_; }

    // Components.
    QComboBox* CBStr;
    QPlainTextEdit* MOutput;
    QMenu* MnCalc;
    QMenu* Format;
    QMenu* Binarywidth;
    QAction* Variables1;
    QAction* Opacity;
    QAction* Exit1;
    QAction* N8;
    QAction* N16;
    QAction* N24;
    QAction* N32;
    QAction* N48;
    QAction* N64;
    QAction* binwide64;
    TVarsFrm* VarsFrm;
    // The check of the input line's context menu that turns the completion list
    // and the signature line on and off (stored as "Completion").
    QAction* Completion;
    tovak::CompletionList* CompletionList;
    tovak::SignatureTip* SignatureTip;

    // The value of a line of the pane (its rendering without the tag letters), as
    // its context menu copies it; empty for a line with none.
    QString LineValue(int line) const;
    void CopyLineValue(int line);
    // The pane's current line: the one its keyboard caret stands on, which the
    // arrows move, the menu key's copy menu and Ctrl+C take.
    int CurrentLine() const;

    // The program's one help window, at anchor (empty: where it stands); with
    // takeFocus it comes to the front with the keyboard.
    void ShowHelp(const QString& anchor, bool takeFocus);

    // Event handlers.
    void CBStrChange();
    void CBStrSelect();
    void CstyleClick();
    void CasesensitiveClick();
    void ForcedfloatClick();
    void ScientificClick();
    void NormalizedClick();
    void FractionClick();
    void ComputingClick();
    void IntegerClick();
    void UnsignedClick();
    void HexClick();
    void OctalClick();
    void BinaryClick();
    void CharClick();
    void WCharClick();
    void DatetimeClick();
    void UnixtimeClick();
    void DegreesClick();
    void StringClick();
    void InchClick();
    void AllClick();
    void AutoClick();
    void EscminClick();
    void N8Click();
    void N16Click();
    void N24Click();
    void N32Click();
    void N48Click();
    void N64Click();
    void binwide64Click();
    void OpacityClick();
    void Exit1Click();
    void Variables1Click();
    void MOutputContextPopup(const QPoint& position);
    void MOutputCursorMoved();
    void CompletionClick();
    void CBStrContextPopup(const QPoint& position);
    // Puts the list's row in place of the name at the caret.
    void AcceptCompletion(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window sees every key of its input line, pane and list first (the
    // form's key preview); a key it consumes goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    // Places the window's client area at origin (what "Top" and "Left" keep).
    void PlaceAt(QPoint origin);
    void FormShow();
    void FormClose();
    // fromInput: the key came to the input line (F1 looks at its caret).
    bool FormKeyDown(QKeyEvent* key, bool fromInput);
    bool CBStrKeyDown(QKeyEvent* key);
    bool CBStrKeyPress(QKeyEvent* key);
    bool MOutputKeyDown(QKeyEvent* key);
    // Up, Down and Tab while the completion list is shown.
    bool CompletionKeyDown(QKeyEvent* key);
    // Shows, moves or hides the completion list and the signature line for the
    // input's text and caret; without mayOpen a hidden list stays hidden.
    void UpdateCompletion(bool mayOpen);
    void HideCompletion();
    // The global point below the input line at its column.
    QPoint BelowInputAt(int column) const;
    // An edit by the user: a paste becomes one line, then the refresh.
    void CBStrEdited();
    // The copy menu of line at globalPosition (above the pane's own items).
    void ShowCopyMenu(int line, QMenu* menu, const QPoint& globalPosition);
    // Marks the current line while the pane has the keyboard.
    void DrawCurrentLine();
    // Opens the windows that help(...) and vars(...) asked for during the refresh.
    void OpenCalledWindows(const std::string& input);
    void ShowVariables(const QStringList& lines, bool takeFocus);
    // The listing of the variables as they are now.
    QStringList VariablesLines() const;
    void AddToHistory();

    void BuildMenu();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* hint,
                     void (TCalcForm::*click)());
    void AddCheckItem(QMenu* menu, tovak::MenuItem item, const char* hint,
                      void (TCalcForm::*click)());
    void ClickAndRefresh(tovak::MenuItem item);
    void SetBinWide(int32_t width);
    // The items of the Binarywidth submenu that set a width, with their width.
    std::array<std::pair<QAction*, int32_t>, 6> WidthItems() const;
    // Moves the options into the calculator (ApplyOptions) and the menu.
    void ApplyOptions(bool atStart);
    // Shows the options on the menu: every check, the Cstyle caption, the menu bar.
    void SyncMenuChecks();
    void ApplyWindowOpacity();
    void SetInputText(const QString& text);
    void InsertHistoryEntry(int position, const QString& entry);
    bool ListDroppedDown() const;
    void AlignInputWithPane();
    void LayOut(const std::vector<std::string>& lines);
    int CaptionBarHeight() const;
    int MenuBarHeight() const;

    // What help, menu, vars, opacity and binwide do to the window.
    class WindowFunctions;

    QString settingsFolder_;
    std::unique_ptr<WindowFunctions> functions_;
    std::unique_ptr<calculator> calc_;
    tovak::DisplayState state_;
    long double lastResult_ = 0;
    std::vector<std::string> lineValues_;  // of the lines in the pane
    int currentLine_ = 0;                  // in the pane, kept across refreshes
    tovak::WindowFunctionCalls called_;    // during the refresh under way
    QStringList calledListing_;            // what vars(...) listed
    tovak::WindowFunctionWindows callWindows_;
    std::unique_ptr<TVarsFrm> varsWindow_;                // VarsFrm
    std::vector<tovak::CompletionCandidate> candidates_;  // the list's rows
    bool completionDismissed_ = false;                    // by Esc, until the text changes
    std::array<QAction*, tovak::kMenuItemCount> items_{};
};
