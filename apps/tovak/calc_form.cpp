#include "apps/tovak/calc_form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "apps/tovak/application_setup.h"
#include "apps/tovak/captions.h"
#include "apps/tovak/completion_popup.h"
#include "apps/tovak/completion_texts.h"
#include "apps/tovak/history_entries.h"
#include "apps/tovak/one_line_input.h"
#include "apps/tovak/physical_keys.h"
#include "apps/tovak/refresh.h"
#include "apps/tovak/stored_settings.h"
#include "apps/tovak/variables_listing.h"
#include "apps/tovak/vars_form.h"
#include "apps/tovak/visible_text.h"
#include "apps/tovak/window_font.h"
#include "apps/tovak/window_functions.h"
#include "engine/calculator.h"
#include "formats/strutils.h"
#include "platform/codepage.h"
#include "platform/help_window.h"
#include "platform/settings.h"

using tovak::MenuItem;

namespace {

constexpr int kInputFontPixels = 15;
// QLineEdit draws its text this far inside its contents rectangle.
constexpr int kLineEditTextInset = 2;

// The engine's 8-bit texts and Qt's Unicode, through the code-page setting.
QString FromAnsi(const std::string& ansi) {
    return QString::fromStdString(codepage::ansi_to_utf8(ansi));
}

// Keeps the input line's text, cursor and selection while the list changes:
// QComboBox answers some changes (a first entry, the removal of its current one)
// by copying an entry into the text, which the history must not do.
class InputKeeper {
  public:
    explicit InputKeeper(QComboBox* combo)
        : edit_(combo->lineEdit()),
          blocker_(combo),
          text_(edit_->text()),
          cursor_(edit_->cursorPosition()),
          selectionStart_(edit_->selectionStart()),
          selectionLength_(edit_->selectionLength()) {}
    ~InputKeeper() {
        if (edit_->text() == text_) return;
        edit_->setText(text_);
        if (selectionStart_ >= 0)
            edit_->setSelection(selectionStart_, selectionLength_);
        else
            edit_->setCursorPosition(cursor_);
    }

  private:
    QLineEdit* edit_;
    QSignalBlocker blocker_;
    QString text_;
    int cursor_;
    int selectionStart_;
    int selectionLength_;
};

// Whether key is the one that gives character on the active layout, or the one
// that gives it on a US layout (shortcuts work by the key's place as well).
bool IsKey(const QKeyEvent* key, Qt::Key code, char usCharacter) {
    return key->key() == code || tovak::UsCharacterOfKeycode(key->nativeScanCode()) == usCharacter;
}

// A chord with Alt that would type a character: Alt chords belong to the menu.
bool IsAltCharacter(const QKeyEvent* key) {
    if (!(key->modifiers() & Qt::AltModifier)) return false;
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint();
}

// The input as the completion logic reads it: one byte per UTF-16 unit, so that
// indexes stay columns (names are ASCII; anything else only has to stay no name).
std::string CompletionBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

std::unique_ptr<settings::registry> OpenRegistry(const QString& folder) {
    return folder.isEmpty() ? std::make_unique<settings::registry>()
                            : std::make_unique<settings::registry>(folder);
}

}  // namespace

class TCalcForm::WindowFunctions final : public tovak::WindowFunctionHost {
  public:
    explicit WindowFunctions(TCalcForm& form) : form_(form) {}

    // The windows open once the refresh is done, and only for a new call.
    void Help(long double) override { form_.called_.help = true; }
    void Menu(long double x) override {
        tovak::ApplyMenuFunction(form_.state_, x);
        form_.SyncMenuChecks();
    }
    void Vars(long double) override {
        form_.called_.vars = true;
        form_.calledListing_ = form_.VariablesLines();  // as the call finds them
    }
    void Opacity(long double x) override {
        tovak::ApplyOpacityFunction(form_.state_, x);
        form_.ApplyWindowOpacity();
    }
    void Binwide(long double x) override { tovak::ApplyBinwideFunction(form_.state_, x); }

  private:
    TCalcForm& form_;
};

TCalcForm::TCalcForm(QString settingsFolder, QWidget* parent)
    : QMainWindow(parent),
      CBStr(new QComboBox),
      MOutput(new QPlainTextEdit),
      settingsFolder_(std::move(settingsFolder)),
      functions_(std::make_unique<WindowFunctions>(*this)) {
    setObjectName(QStringLiteral("CalcForm"));
    setWindowTitle(QStringLiteral("Calc"));

    const QFont fixedPitch = tovak::FixedPitchFont(kInputFontPixels);
    CBStr->setObjectName(QStringLiteral("CBStr"));
    CBStr->setEditable(true);
    CBStr->setInsertPolicy(QComboBox::NoInsert);  // the history is AddToHistory's
    CBStr->setCompleter(nullptr);                 // typing never completes from the list
    CBStr->setFont(fixedPitch);
    // The window's width follows the lines alone, never the entries.
    CBStr->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBStr->setMinimumContentsLength(1);

    MOutput->setObjectName(QStringLiteral("MOutput"));
    MOutput->setReadOnly(true);
    MOutput->setFont(fixedPitch);
    MOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The window is sized to the lines; the pane needs no scroll bars.
    MOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MOutput->setMinimumSize(1, 1);
    MOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    // A keyboard caret marks the current line; arrows move it.
    MOutput->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // What a screen reader calls the two.
    CBStr->setAccessibleName(QStringLiteral("Expression"));
    CBStr->lineEdit()->setAccessibleName(QStringLiteral("Expression"));
    MOutput->setAccessibleName(QStringLiteral("Result"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CBStr);
    layout->addWidget(MOutput);
    setCentralWidget(central);
    BuildMenu();
    Completion = new QAction(QStringLiteral("Name &completion"), this);
    Completion->setObjectName(QStringLiteral("Completion"));
    Completion->setStatusTip(QStringLiteral("Offer names and show signatures while typing"));
    Completion->setCheckable(true);
    Completion->setChecked(true);
    connect(Completion, &QAction::triggered, this, &TCalcForm::CompletionClick);

    connect(CBStr->lineEdit(), &QLineEdit::textEdited, this, &TCalcForm::CBStrEdited);
    connect(CBStr, &QComboBox::activated, this, &TCalcForm::CBStrSelect);
    connect(MOutput, &QWidget::customContextMenuRequested, this, &TCalcForm::MOutputContextPopup);
    connect(MOutput, &QPlainTextEdit::cursorPositionChanged, this, &TCalcForm::MOutputCursorMoved);
    for (QObject* watched : {static_cast<QObject*>(CBStr), static_cast<QObject*>(CBStr->view()),
                             static_cast<QObject*>(MOutput), static_cast<QObject*>(this)})
        watched->installEventFilter(this);

    CBStr->setFocus();  // typing goes to the input line from the start
    FormCreate();
    CompletionList = new tovak::CompletionList(this);
    SignatureTip = new tovak::SignatureTip(this);
    connect(CompletionList, &tovak::CompletionList::rowClicked, this, &TCalcForm::AcceptCompletion);
    // A caret moved by a key or the mouse updates what is shown; only typing
    // opens the list (a history entry stepped into the input does not).
    connect(CBStr->lineEdit(), &QLineEdit::cursorPositionChanged, this,
            [this] { UpdateCompletion(false); });
    CBStr->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CBStr->lineEdit(), &QWidget::customContextMenuRequested, this,
            &TCalcForm::CBStrContextPopup);
    // A window of its own, not one transient for this one: the window manager
    // would minimize the main window with it (or it with the main window).
    varsWindow_ = std::make_unique<TVarsFrm>();
    VarsFrm = varsWindow_.get();
    connect(VarsFrm, &TVarsFrm::helpRequested, this, [this] { ShowHelp({}, true); });
}

TCalcForm::~TCalcForm() = default;

void TCalcForm::BuildMenu() {
    MnCalc = menuBar()->addMenu(QStringLiteral("&Calc"));
    MnCalc->setObjectName(QStringLiteral("MnCalc"));
    MnCalc->setToolTipsVisible(true);
    AddCheckItem(MnCalc, MenuItem::Cstyle, "Expression style", &TCalcForm::CstyleClick);
    AddCheckItem(MnCalc, MenuItem::Casesensitive, "Case sensitive variables",
                 &TCalcForm::CasesensitiveClick);
    AddCheckItem(MnCalc, MenuItem::Forcedfloat, "Disable integer calculation",
                 &TCalcForm::ForcedfloatClick);

    Format = MnCalc->addMenu(QStringLiteral("F&ormat..."));
    Format->setObjectName(QStringLiteral("Format"));
    Format->menuAction()->setObjectName(QStringLiteral("Format"));
    Format->menuAction()->setStatusTip(QStringLiteral("Select output formats"));
    Format->menuAction()->setToolTip(QStringLiteral("Select output formats"));
    Format->setToolTipsVisible(true);
    const std::pair<MenuItem, void (TCalcForm::*)()> formatItems[] = {
        {MenuItem::Scientific, &TCalcForm::ScientificClick},
        {MenuItem::Normalized, &TCalcForm::NormalizedClick},
        {MenuItem::Fraction, &TCalcForm::FractionClick},
        {MenuItem::Computing, &TCalcForm::ComputingClick},
        {MenuItem::Integer, &TCalcForm::IntegerClick},
        {MenuItem::Unsigned, &TCalcForm::UnsignedClick},
        {MenuItem::Hex, &TCalcForm::HexClick},
        {MenuItem::Octal, &TCalcForm::OctalClick},
        {MenuItem::Binary, &TCalcForm::BinaryClick},
        {MenuItem::Char, &TCalcForm::CharClick},
        {MenuItem::WChar, &TCalcForm::WCharClick},
        {MenuItem::Datetime, &TCalcForm::DatetimeClick},
        {MenuItem::Unixtime, &TCalcForm::UnixtimeClick},
        {MenuItem::Degrees, &TCalcForm::DegreesClick},
        {MenuItem::String, &TCalcForm::StringClick},
        {MenuItem::Inch, &TCalcForm::InchClick},
        {MenuItem::All, &TCalcForm::AllClick},
        {MenuItem::Auto, &TCalcForm::AutoClick},
    };
    for (const auto& [item, click] : formatItems) AddCheckItem(Format, item, nullptr, click);

    Binarywidth = MnCalc->addMenu(QStringLiteral("Binary width"));
    Binarywidth->setObjectName(QStringLiteral("Binarywidth"));
    Binarywidth->menuAction()->setObjectName(QStringLiteral("Binarywidth"));
    Binarywidth->menuAction()->setStatusTip(QStringLiteral("Select binary and HEX width"));
    Binarywidth->menuAction()->setToolTip(QStringLiteral("Select binary and HEX width"));
    N8 = AddItem(Binarywidth, "N8", "8", nullptr, &TCalcForm::N8Click);
    N16 = AddItem(Binarywidth, "N16", "16", nullptr, &TCalcForm::N16Click);
    N24 = AddItem(Binarywidth, "N24", "24", nullptr, &TCalcForm::N24Click);
    N32 = AddItem(Binarywidth, "N32", "32", nullptr, &TCalcForm::N32Click);
    N48 = AddItem(Binarywidth, "N48", "48", nullptr, &TCalcForm::N48Click);
    N64 = AddItem(Binarywidth, "N64", "64", nullptr, &TCalcForm::N64Click);
    binwide64 =
        AddItem(Binarywidth, "binwide64", "binwide(64)", nullptr, &TCalcForm::binwide64Click);
    for (const auto& [item, width] : WidthItems()) item->setCheckable(true);

    MnCalc->addSeparator()->setObjectName(QStringLiteral("N1"));
    Variables1 = AddItem(MnCalc, "Variables1", "&View variables", "Show variables list",
                         &TCalcForm::Variables1Click);
    MnCalc->addSeparator()->setObjectName(QStringLiteral("N2"));
    Opacity = AddItem(MnCalc, "Opacity", "Opacity(100)", nullptr, &TCalcForm::OpacityClick);
    AddCheckItem(MnCalc, MenuItem::Escmin, "ESC minimized or close", &TCalcForm::EscminClick);
    Exit1 = AddItem(MnCalc, "Exit1", "E&xit", "Close", &TCalcForm::Exit1Click);
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
}

QAction* TCalcForm::AddItem(QMenu* menu, const char* name, const char* caption, const char* hint,
                            void (TCalcForm::*click)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    if (hint) {
        action->setStatusTip(QString::fromUtf8(hint));
        action->setToolTip(QString::fromUtf8(hint));
    }
    connect(action, &QAction::triggered, this, click);
    return action;
}

void TCalcForm::AddCheckItem(QMenu* menu, MenuItem item, const char* hint,
                             void (TCalcForm::*click)()) {
    const tovak::MenuItemInfo& info = tovak::InfoOf(item);
    QAction* action = AddItem(menu, info.name, info.caption, hint, click);
    action->setCheckable(true);
    items_[static_cast<int>(item)] = action;
}

// --- Life cycle -------------------------------------------------------------

void TCalcForm::FormCreate() {
    calc_ = std::make_unique<calculator>(7);
    const tovak::StoredSettings stored = tovak::LoadSettings(*OpenRegistry(settingsFolder_));
    state_.OpacityLevel = stored.opacityLevel;
    state_.BinWide = stored.binWide;
    state_.Options = stored.options;
    Completion->setChecked(stored.completion);
    for (const QString& entry : stored.history) {
        QStringList entries;
        for (int j = 0; j < CBStr->count(); ++j) entries << CBStr->itemText(j);
        InsertHistoryEntry(tovak::SortedPosition(entries, entry), entry);
    }
    PlaceAt(QPoint(stored.left, stored.top));
    {
        const QSignalBlocker blocker(CBStr);
        CBStr->setCurrentIndex(-1);  // no entry stands for the text yet
    }
    SetInputText(stored.input);
    CBStr->lineEdit()->selectAll();

    tovak::RegisterWindowFunctions(*calc_, *functions_);
    ApplyWindowOpacity();
    ApplyOptions(true);
}

void TCalcForm::PlaceAt(QPoint origin) {
    // The client area's origin, not the frame's: the frame is unknown until the
    // window manager has framed the window, and a frame origin given before that
    // would place the client area there instead, one title bar lower each start.
    setGeometry(QRect(origin, size()));
}

void TCalcForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TCalcForm::FormShow() {
    AlignInputWithPane();
    CBStrChange();
}

void TCalcForm::closeEvent(QCloseEvent* event) {
    FormClose();
    VarsFrm->close();  // it would keep the program running
    QMainWindow::closeEvent(event);
}

void TCalcForm::FormClose() {
    AddToHistory();
    tovak::StoredSettings stored;
    for (int i = 0; i < CBStr->count(); ++i) stored.history << CBStr->itemText(i);
    stored.input = CBStr->currentText();
    stored.top = geometry().top();
    stored.left = geometry().left();
    stored.opacityLevel = state_.OpacityLevel;
    stored.binWide = state_.BinWide;
    stored.options = state_.Options;
    stored.completion = Completion->isChecked();
    tovak::SaveSettings(stored, *OpenRegistry(settingsFolder_));
}

// --- The refresh -------------------------------------------------------------

void TCalcForm::CBStrChange() {
    const QString input = CBStr->currentText();
    const std::string utf8 = input.toStdString();
    setWindowTitle(QString::fromStdString(tovak::WindowCaption(utf8)));
    Binarywidth->setTitle(QString::fromStdString(tovak::BinarywidthCaption(state_.BinWide)));
    Opacity->setText(QString::fromStdString(tovak::OpacityCaption(state_.OpacityLevel)));

    called_ = {};
    const tovak::RefreshResult result = tovak::RefreshUtf8(*calc_, state_, utf8);
    lastResult_ = result.lastResult;
    lineValues_ = result.values;
    LayOut(result.lines);
    SyncMenuChecks();
    OpenCalledWindows(utf8);
}

void TCalcForm::CBStrEdited() {
    QLineEdit* edit = CBStr->lineEdit();
    const QString text = edit->text();
    const tovak::EditedLine line = tovak::OneLine(text.toStdU16String(), edit->cursorPosition());
    if (line.text != text.toStdU16String()) {
        SetInputText(QString::fromStdU16String(line.text));
        edit->setCursorPosition(line.caret);
    }
    completionDismissed_ = false;
    CBStrChange();
    UpdateCompletion(true);
}

// --- Completion -----------------------------------------------------------------

void TCalcForm::UpdateCompletion(bool mayOpen) {
    QLineEdit* edit = CBStr->lineEdit();
    if (!Completion->isChecked() || !isVisible()) {
        HideCompletion();
        return;
    }
    const std::string text = CompletionBytes(edit->text());
    const size_t caret = static_cast<size_t>(edit->cursorPosition());
    const bool caseSensitive = state_.Checked(MenuItem::Casesensitive);

    const std::optional<tovak::SignatureLine> signature =
        tovak::SignatureAt(text, caret, caseSensitive);
    if (signature)
        SignatureTip->ShowLine(*signature, CBStr->mapToGlobal(QPoint(0, CBStr->height())));
    else
        SignatureTip->hide();

    const std::optional<tovak::TextSpan> name = tovak::NameToComplete(text, caret);
    candidates_.clear();
    const bool open = mayOpen || CompletionList->isVisible();
    if (name && open && !completionDismissed_ && !edit->hasSelectedText()) {
        const std::vector<tovak::VariableValue> variables =
            tovak::OfferedVariables(tovak::CurrentVariables(*calc_));
        candidates_ = tovak::CompletionsAt(text, caret, caseSensitive, variables);
    }
    if (candidates_.empty()) {
        CompletionList->hide();
        return;
    }
    QStringList rows;
    for (const tovak::CompletionCandidate& candidate : candidates_)
        rows << QString::fromStdString(tovak::CompletionRow(candidate));
    QPoint topLeft = BelowInputAt(static_cast<int>(name->start));
    if (SignatureTip->isVisible()) topLeft.setY(SignatureTip->geometry().bottom() + 1);
    CompletionList->ShowRows(rows, topLeft);
}

void TCalcForm::HideCompletion() {
    CompletionList->hide();
    SignatureTip->hide();
    candidates_.clear();
}

QPoint TCalcForm::BelowInputAt(int column) const {
    // From the caret back over the few characters to the column: measuring the
    // whole text before it would lay out up to 4095 characters at each keystroke.
    QLineEdit* edit = CBStr->lineEdit();
    const int caret = edit->cursorPosition();
    const int caretX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    const QString between = edit->text().mid(std::min(column, caret), std::abs(caret - column));
    const int advance = QFontMetrics(edit->font()).horizontalAdvance(between);
    const int x = column <= caret ? caretX - advance : caretX + advance;
    const QPoint below = CBStr->mapToGlobal(QPoint(0, CBStr->height()));
    return QPoint(edit->mapToGlobal(QPoint(std::max(0, x), 0)).x(), below.y());
}

bool TCalcForm::CompletionKeyDown(QKeyEvent* key) {
    if (!CompletionList->isVisible() || key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
        case Qt::Key_Up: CompletionList->MoveCurrent(-1); return true;
        case Qt::Key_Down: CompletionList->MoveCurrent(1); return true;
        case Qt::Key_Tab: AcceptCompletion(CompletionList->CurrentRow()); return true;
        default: return false;
    }
}

void TCalcForm::AcceptCompletion(int row) {
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    QLineEdit* edit = CBStr->lineEdit();
    const QString text = edit->text();
    const std::string bytes = CompletionBytes(text);
    const std::optional<tovak::AcceptedText> accepted = tovak::AcceptCompletion(
        bytes, static_cast<size_t>(edit->cursorPosition()), candidates_[row]);
    if (!accepted) return;
    // Only the name changes: the rest is taken from the text itself.
    const int insertionEnd = static_cast<int>(accepted->caret);
    const int restStart =
        insertionEnd - static_cast<int>(accepted->text.size()) + static_cast<int>(text.size());
    const int nameStart = insertionEnd - static_cast<int>(candidates_[row].Insertion().size());
    SetInputText(text.left(nameStart) +
                 QString::fromLatin1(accepted->text.substr(nameStart, insertionEnd - nameStart)) +
                 text.mid(restStart));
    edit->setCursorPosition(insertionEnd);
    CBStrChange();
    CompletionList->hide();
    UpdateCompletion(false);
}

void TCalcForm::CompletionClick() {
    UpdateCompletion(false);
}

void TCalcForm::CBStrContextPopup(const QPoint& position) {
    // The line edit's own menu, and the completion check below it.
    const std::unique_ptr<QMenu> menu(CBStr->lineEdit()->createStandardContextMenu());
    menu->addSeparator();
    menu->addAction(Completion);
    menu->exec(CBStr->lineEdit()->mapToGlobal(position));
}

void TCalcForm::OpenCalledWindows(const std::string& input) {
    const tovak::WindowFunctionCalls opened = callWindows_.Opened(input, called_);
    // Opened while the user types: the keyboard stays in the input line.
    if (opened.help) ShowHelp({}, false);
    if (opened.vars) ShowVariables(calledListing_, false);
}

void TCalcForm::ShowHelp(const QString& anchor, bool takeFocus) {
    help::show(this, tovak::HelpPage(), anchor, takeFocus);
}

QString TCalcForm::LineValue(int line) const {
    if (line < 0 || line >= static_cast<int>(lineValues_.size())) return {};
    return QString::fromStdString(tovak::VisibleText(lineValues_[line]));
}

void TCalcForm::CopyLineValue(int line) {
    const QString value = LineValue(line);
    if (!value.isEmpty()) QGuiApplication::clipboard()->setText(value);
}

void TCalcForm::MOutputContextPopup(const QPoint& position) {
    // The pane's own menu, with the value of the line under the pointer on top.
    const std::unique_ptr<QMenu> menu(MOutput->createStandardContextMenu(position));
    ShowCopyMenu(MOutput->cursorForPosition(position).blockNumber(), menu.get(),
                 MOutput->viewport()->mapToGlobal(position));
}

void TCalcForm::ShowCopyMenu(int line, QMenu* menu, const QPoint& globalPosition) {
    if (!LineValue(line).isEmpty()) {
        QAction* copy = new QAction(QStringLiteral("Copy &value"), menu);
        copy->setObjectName(QStringLiteral("CopyValue"));
        copy->setStatusTip(LineValue(line));
        connect(copy, &QAction::triggered, this, [this, line] { CopyLineValue(line); });
        menu->insertAction(menu->actions().value(0), copy);
        menu->insertSeparator(menu->actions().value(1));
        menu->setActiveAction(copy);  // Enter copies at once
    }
    menu->exec(globalPosition);
}

int TCalcForm::CurrentLine() const {
    return currentLine_;
}

void TCalcForm::MOutputCursorMoved() {
    const int line = MOutput->textCursor().blockNumber();
    if (line == currentLine_) return;
    currentLine_ = line;
    DrawCurrentLine();
    // A screen reader reads the line that the caret moved to.
    QAccessibleTextCursorEvent moved(MOutput, MOutput->textCursor().position());
    QAccessible::updateAccessibility(&moved);
}

void TCalcForm::DrawCurrentLine() {
    QList<QTextEdit::ExtraSelection> marks;
    if (MOutput->hasFocus()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(MOutput->document()->findBlockByNumber(currentLine_));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.format.setBackground(MOutput->palette().color(QPalette::AlternateBase));
        marks << mark;
    }
    MOutput->setExtraSelections(marks);
}

bool TCalcForm::MOutputKeyDown(QKeyEvent* key) {
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        const std::unique_ptr<QMenu> menu(
            MOutput->createStandardContextMenu(MOutput->cursorRect().center()));
        ShowCopyMenu(currentLine_, menu.get(),
                     MOutput->viewport()->mapToGlobal(MOutput->cursorRect().bottomLeft()));
        return true;
    }
    // Ctrl+C copies the current line's value, unless text is selected.
    if (key->matches(QKeySequence::Copy) && !MOutput->textCursor().hasSelection()) {
        CopyLineValue(currentLine_);
        return true;
    }
    return false;
}

void TCalcForm::LayOut(const std::vector<std::string>& lines) {
    const QFontMetrics metrics(MOutput->font());
    QStringList texts;
    int widest = 0;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(tovak::VisibleText(line));
        widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
    }
    // The text and 20 pixels at 96 dots per inch.
    const int width = widest + logicalDpiX() * 20 / 96;
    if (width != this->width()) setFixedWidth(width);
    MOutput->verticalScrollBar()->setValue(0);
    MOutput->horizontalScrollBar()->setValue(0);
    {
        // New lines, the current one kept in place: no move to announce.
        const QSignalBlocker blocker(MOutput);
        MOutput->setPlainText(texts.join(u'\n'));
        currentLine_ = std::clamp(currentLine_, 0, static_cast<int>(texts.size()) - 1);
        MOutput->setTextCursor(QTextCursor(MOutput->document()->findBlockByNumber(currentLine_)));
    }
    DrawCurrentLine();

    const int k = std::max<int>(1, static_cast<int>(lines.size()));
    const int combo = CBStr->sizeHint().height();
    const double outer = 1.2 * CaptionBarHeight() + combo + 10 +
                         (state_.MenuBarVisible() ? MenuBarHeight() : 0) + 0.7 * combo * k;
    // The formula gives the outer height, caption bar included; Qt sizes the
    // client area below the caption bar.
    setFixedHeight(static_cast<int>(outer) - CaptionBarHeight());
    MOutput->verticalScrollBar()->setValue(0);
    MOutput->horizontalScrollBar()->setValue(0);
}

int TCalcForm::CaptionBarHeight() const {
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

int TCalcForm::MenuBarHeight() const {
    return menuBar()->sizeHint().height();
}

void TCalcForm::AlignInputWithPane() {
    // Column p of the input line stands above column p of the pane, so that the
    // caret line of an error points at its column: both use one font, and the
    // later of the two text origins sets the other.
    QLineEdit* edit = CBStr->lineEdit();
    edit->setTextMargins(0, 0, 0, 0);
    const int inputX = edit->mapTo(this, QPoint(0, 0)).x() + kLineEditTextInset;
    const int paneX = MOutput->viewport()->mapTo(this, QPoint(0, 0)).x();
    if (inputX >= paneX) {
        MOutput->document()->setDocumentMargin(inputX - paneX);
    } else {
        MOutput->document()->setDocumentMargin(0);
        edit->setTextMargins(paneX - inputX, 0, 0, 0);
    }
}

void TCalcForm::ApplyOptions(bool atStart) {
    tovak::ApplyOptions(state_, calc_->options, atStart);
    SyncMenuChecks();
}

void TCalcForm::SyncMenuChecks() {
    for (const tovak::MenuItemInfo& info : tovak::MenuItems())
        Item(info.item)->setChecked(state_.Checked(info.item));
    Item(MenuItem::Cstyle)->setText(QString::fromUtf8(state_.CstyleCaption()));
    for (const auto& [item, width] : WidthItems()) item->setChecked(state_.BinWide == width);
    const bool menuBarVisible = state_.MenuBarVisible();
    MnCalc->menuAction()->setVisible(menuBarVisible);
    MnCalc->menuAction()->setEnabled(menuBarVisible);
    menuBar()->setVisible(menuBarVisible);
}

void TCalcForm::ApplyWindowOpacity() {
    setWindowOpacity((state_.OpacityLevel & 0xFF) / 255.0);
}

void TCalcForm::SetInputText(const QString& text) {
    // Not an edit by the user: raises no change event.
    CBStr->setEditText(text);
}

// --- Keys and history ----------------------------------------------------------

bool TCalcForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched == CBStr->view()) {
        // The open list would act on Enter and Esc here, before the key press that
        // FormKeyDown and CBStrKeyPress handle: ask for the key press instead.
        const int code = static_cast<QKeyEvent*>(event)->key();
        if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    if (watched == MOutput &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        DrawCurrentLine();
    if (watched == CBStr && event->type() == QEvent::FocusOut) HideCompletion();
    if (watched == this && (event->type() == QEvent::Move || event->type() == QEvent::Hide ||
                            event->type() == QEvent::WindowDeactivate))
        HideCompletion();
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool fromInput = watched == CBStr;
    if (FormKeyDown(key, fromInput)) return true;
    if (watched == MOutput) return MOutputKeyDown(key);
    if (fromInput && CompletionKeyDown(key)) return true;
    if (watched != CBStr && watched != CBStr->view()) return false;
    return CBStrKeyDown(key) || CBStrKeyPress(key);
}

bool TCalcForm::FormKeyDown(QKeyEvent* key, bool fromInput) {
    if (IsKey(key, Qt::Key_X, 'x') && (key->modifiers() & Qt::AltModifier)) {
        close();
        return true;
    }
    // What an Alt chord would type never reaches the input.
    if (IsAltCharacter(key)) return true;
    switch (key->key()) {
        case Qt::Key_F1: {
            // On a known name in the input: its entry.
            const QLineEdit* edit = CBStr->lineEdit();
            const std::string anchor =
                fromInput ? tovak::HelpAnchorAt(CompletionBytes(edit->text()),
                                                static_cast<size_t>(edit->cursorPosition()),
                                                state_.Checked(MenuItem::Casesensitive))
                          : std::string();
            ShowHelp(QString::fromStdString(anchor), true);
            return true;
        }
        case Qt::Key_Escape:
            if (CompletionList->isVisible()) {
                CompletionList->hide();  // only the completion list closes
                completionDismissed_ = true;
                return true;
            }
            if (ListDroppedDown()) {
                CBStr->hidePopup();  // only the list closes
                return true;
            }
            if (state_.Checked(MenuItem::Escmin))
                showMinimized();
            else
                close();
            return true;
        default: return false;
    }
}

bool TCalcForm::CBStrKeyDown(QKeyEvent* key) {
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    const auto wrap = [this](const QString& before, const QString& after) {
        SetInputText(before + CBStr->currentText() + after);
        CBStrChange();
        return false;  // the key goes on
    };
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: AddToHistory(); return false;  // the combo box steps the list
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: AddToHistory(); return true;
        case Qt::Key_Delete: {
            if (!ListDroppedDown()) return false;
            const int row = CBStr->view()->currentIndex().row();
            if (row >= 0) {
                const InputKeeper keeper(CBStr);
                CBStr->removeItem(row);
            }
            return true;
        }
        default: break;
    }
    if (!ctrl) return false;
    if (IsKey(key, Qt::Key_R, 'r')) return wrap("sqrt(", ")");
    if (IsKey(key, Qt::Key_I, 'i')) return wrap("1/(", ")");
    if (IsKey(key, Qt::Key_S, 's')) return wrap("(", ")^2");
    if (IsKey(key, Qt::Key_BracketLeft, '[') || IsKey(key, Qt::Key_BracketRight, ']'))
        return wrap("(", ")");
    return false;
}

bool TCalcForm::CBStrKeyPress(QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    AddToHistory();
    if (ListDroppedDown()) {
        const int row = CBStr->view()->currentIndex().row();
        CBStr->hidePopup();
        if (row >= 0) SetInputText(CBStr->itemText(row));
        return true;
    }
    AddToHistory();
    SetInputText(FromAnsi(text_printf("%.16Lg", lastResult_)));
    CBStr->lineEdit()->selectAll();
    return true;
}

void TCalcForm::CBStrSelect() {
    CBStr->lineEdit()->selectAll();
    CBStrChange();
}

void TCalcForm::AddToHistory() {
    const QString entry = tovak::TrimmedEntry(CBStr->currentText());
    if (entry.isEmpty()) return;
    for (int i = 0; i < CBStr->count(); ++i)
        if (tovak::SameEntry(CBStr->itemText(i), entry)) return;
    InsertHistoryEntry(0, entry);
    // The new entry stands for the text: Down steps to the one below it.
    const InputKeeper keeper(CBStr);
    CBStr->setCurrentIndex(0);
}

void TCalcForm::InsertHistoryEntry(int position, const QString& entry) {
    const InputKeeper keeper(CBStr);
    CBStr->insertItem(position, entry);
}

bool TCalcForm::ListDroppedDown() const {
    return CBStr->view()->isVisible();
}

// --- Menu handlers --------------------------------------------------------------

void TCalcForm::CstyleClick() {
    // The refresh evaluates in the other style and writes it back into Options.
    calc_->options ^= option_pas_style;
    CBStrChange();
}

void TCalcForm::CasesensitiveClick() {
    tovak::ClickCheckItem(state_, MenuItem::Casesensitive, calc_->options);
    ApplyOptions(false);
}

void TCalcForm::ForcedfloatClick() {
    tovak::ClickCheckItem(state_, MenuItem::Forcedfloat, calc_->options);
    ApplyOptions(false);
    CBStrChange();
}

void TCalcForm::ClickAndRefresh(MenuItem item) {
    tovak::ClickCheckItem(state_, item, calc_->options);
    CBStrChange();
}

void TCalcForm::ScientificClick() {
    ClickAndRefresh(MenuItem::Scientific);
}
void TCalcForm::NormalizedClick() {
    ClickAndRefresh(MenuItem::Normalized);
}
void TCalcForm::FractionClick() {
    ClickAndRefresh(MenuItem::Fraction);
}
void TCalcForm::ComputingClick() {
    ClickAndRefresh(MenuItem::Computing);
}
void TCalcForm::IntegerClick() {
    ClickAndRefresh(MenuItem::Integer);
}
void TCalcForm::UnsignedClick() {
    ClickAndRefresh(MenuItem::Unsigned);
}
void TCalcForm::HexClick() {
    ClickAndRefresh(MenuItem::Hex);
}
void TCalcForm::OctalClick() {
    ClickAndRefresh(MenuItem::Octal);
}
void TCalcForm::BinaryClick() {
    ClickAndRefresh(MenuItem::Binary);
}
void TCalcForm::CharClick() {
    ClickAndRefresh(MenuItem::Char);
}
void TCalcForm::WCharClick() {
    ClickAndRefresh(MenuItem::WChar);
}
void TCalcForm::DatetimeClick() {
    ClickAndRefresh(MenuItem::Datetime);
}
void TCalcForm::UnixtimeClick() {
    ClickAndRefresh(MenuItem::Unixtime);
}
void TCalcForm::DegreesClick() {
    ClickAndRefresh(MenuItem::Degrees);
}
void TCalcForm::StringClick() {
    ClickAndRefresh(MenuItem::String);
}
void TCalcForm::InchClick() {
    ClickAndRefresh(MenuItem::Inch);
}
void TCalcForm::AllClick() {
    ClickAndRefresh(MenuItem::All);
}
void TCalcForm::AutoClick() {
    ClickAndRefresh(MenuItem::Auto);
}

void TCalcForm::EscminClick() {
    tovak::ClickCheckItem(state_, MenuItem::Escmin, calc_->options);
    SyncMenuChecks();
}

std::array<std::pair<QAction*, int32_t>, 6> TCalcForm::WidthItems() const {
    return {{{N8, 8}, {N16, 16}, {N24, 24}, {N32, 32}, {N48, 48}, {N64, 64}}};
}

void TCalcForm::SetBinWide(int32_t width) {
    state_.BinWide = width;
    CBStrChange();
}

void TCalcForm::N8Click() {
    SetBinWide(8);
}
void TCalcForm::N16Click() {
    SetBinWide(16);
}
void TCalcForm::N24Click() {
    SetBinWide(24);
}
void TCalcForm::N32Click() {
    SetBinWide(32);
}
void TCalcForm::N48Click() {
    SetBinWide(48);
}
void TCalcForm::N64Click() {
    SetBinWide(64);
}

void TCalcForm::binwide64Click() {
    SetInputText(QStringLiteral("binwide(64)"));
    CBStrChange();
}

void TCalcForm::OpacityClick() {
    SetInputText(QStringLiteral("opacity(100)"));
    CBStrChange();
}

void TCalcForm::Exit1Click() {
    close();
}

void TCalcForm::Variables1Click() {
    ShowVariables(VariablesLines(), true);
}

QStringList TCalcForm::VariablesLines() const {
    QStringList lines;
    for (const std::string& line : tovak::VariablesListing(*calc_)) lines << FromAnsi(line);
    return lines;
}

void TCalcForm::ShowVariables(const QStringList& lines, bool takeFocus) {
    // Not modal: the input line keeps working (and its evaluations running)
    // while the list is open; the list is the one of this opening.
    VarsFrm->SetLines(lines);
    if (!VarsFrm->isVisible()) {
        // The main window's frame where the window manager has put it (pos()
        // can still give the client area's place before the frame is known).
        VarsFrm->move(windowHandle() ? windowHandle()->framePosition() : pos());
        VarsFrm->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
        VarsFrm->show();
        VarsFrm->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (takeFocus) {
        VarsFrm->raise();
        VarsFrm->activateWindow();
    }
}
