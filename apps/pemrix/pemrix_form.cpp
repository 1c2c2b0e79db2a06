#include "apps/pemrix/pemrix_form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/format_explain.h"
#include "apps/pemrix/match_colours.h"
#include "apps/pemrix/pemrix_panel.h"
#include "apps/pemrix/row_texts.h"
#include "apps/pemrix/row_value_label.h"
#include "engine/calculator.h"
#include "platform/close_on_signal.h"
#include "platform/fallback_file.h"
#include "platform/help_window.h"
#include "platform/ini_file.h"
#include "platform/ini_location.h"
#include "platform/save_failure_dialogs.h"
#include "platform/window_fit.h"

using pemrix::Mode;

namespace {

const QString kIniName = QStringLiteral("Pemrix.INI");
// Where and how wide the window first comes up.
constexpr int kFirstLeft = 317, kFirstTop = 187, kFirstWidth = 710;
// The boxes stay wide enough for this many characters.
constexpr int kBoxMinimumCharacters = 16;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

QComboBox* NewBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // the lists are RememberText's
    box->setCompleter(nullptr);                 // typing never completes from the list
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kBoxMinimumCharacters);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

template <class Button>
Button* NewButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new Button(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The drop-down list of a box: the non-empty entries of its history.
void ShowHistory(QComboBox* box, const std::vector<std::string>& history) {
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    for (const std::string& item : pemrix::ListedItems(history)) box->addItem(FromUtf8(item));
    box->setCurrentIndex(-1);  // no entry stands for the text
    box->setEditText(text);
}

// Entry and exit are moves of the focus between controls of the window: the
// box's own drop-down list opening or closing and the window's (de)activation are
// neither. When the focus leaves, the application already names its new holder.
bool IsEntryOrExit(const QComboBox* box, const QFocusEvent* event) {
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return false;
    const QWidget* now = QApplication::focusWidget();
    return !(event->lostFocus() && now && now->window() == box->view()->window());
}

// A label's text colour; an invalid colour restores the palette's own.
void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->parentWidget()->palette();
    if (colour.isValid()) palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The characters of a line edit that can be in sight: the edit keeps its caret
// in sight, and no character is narrower than the thinnest of a few thin ones,
// so none further from the caret than twice the edit's width in those shows.
// Drawing thousands of marks costs the edit's layout more than the rest of a
// keystroke; the marks out of sight are left out.
pemrix::TextSpan InSight(const QLineEdit* edit) {
    const QFontMetrics metrics = edit->fontMetrics();
    int thinnest = metrics.averageCharWidth();
    for (QChar c : QStringLiteral(" .,:;'|!iljI"))
        thinnest = std::min(thinnest, metrics.horizontalAdvance(c));
    const int reach = 2 * (edit->width() / std::max(1, thinnest) + 1);
    const int caret = static_cast<int>(edit->text().left(edit->cursorPosition()).toUcs4().size());
    return {caret - reach, 2 * reach};
}

// A caption as an assistive tool reads it: as shown, without its colon.
QString AccessibleCaption(const std::string& caption) {
    std::string shown = pemrix::ShownCaption(caption);
    if (!shown.empty() && shown.back() == ':') shown.pop_back();
    return FromUtf8(shown);
}

// A row caption as a swatch of its group's colour, or plain.
void SetSwatch(QLabel* caption, const QColor& colour) {
    caption->setAutoFillBackground(colour.isValid());
    QPalette palette = caption->parentWidget()->palette();
    if (colour.isValid()) {
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    caption->setPalette(palette);
}

// Where the history goes when the program must end and cannot save it.
std::string FallbackFile() {
    return platform::fallback_file("pemrix", QFile::encodeName(kIniName).toStdString());
}

}  // namespace

TPemrixFrm::TPemrixFrm(QString iniPath, QWidget* parent)
    : QWidget(parent),
      CBSrc(NewBox(this, "CBSrc")),
      LSrc(NewLabel(this, "LSrc", "Source:")),
      CBExpr(NewBox(this, "CBExpr")),
      LRegExp(NewLabel(this, "LRegExp", "RegExp:")),
      CBReplace(NewBox(this, "CBReplace")),
      LReplace(NewLabel(this, "LReplace", "Replace:")),
      RBRegExp(NewButton<QRadioButton>(this, "RBRegExp", "&RegExp")),
      RBPrintf(NewButton<QRadioButton>(this, "RBPrintf", "&Printf")),
      CBCalc(NewButton<QCheckBox>(this, "CBCalc", "&Calc")),
      RBScanf(NewButton<QRadioButton>(this, "RBScanf", "&Scanf")),
      LMatch(NewLabel(this, "LMatch", "")),
      LHint(NewLabel(this, "LHint", "")),
      MainMenu(new QMenuBar(this)),
      Panel(new PemrixPanel(this)),
      iniPath_(std::move(iniPath)),
      questions_(std::make_unique<platform::SaveFailureDialogs>(
          this,
          platform::SaveFailureTexts{
              QObject::tr("The history typed since the start is lost unless it is saved. A "
                          "file saved elsewhere is not read at the next start."),
              QObject::tr("Save the History As"),
              QObject::tr("INI files (*.INI *.ini);;All files (*)")},
          FallbackFile)) {
    setObjectName(QStringLiteral("PemrixFrm"));
    setWindowTitle(QStringLiteral("Pemrix"));
    if (iniPath_.isEmpty())
        iniPath_ = settings::ini_file_location(QCoreApplication::applicationFilePath(), kIniName);

    // The result labels, row by row, caption first.
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        auto* caption = new QLabel(this);
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(bold);
        caption->setContentsMargins(3, 0, 3, 0);  // room around the text on a swatch
        auto* value = new RowValueLabel(this);
        for (QLabel* label : {caption, static_cast<QLabel*>(value)}) {
            const int column = label == caption ? 0 : 1;
            label->setObjectName(QStringLiteral("ResultLabel%1_%2").arg(column).arg(row));
            label->hide();
            ResultLabels[column][row] = label;
        }
    }
    LMatch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LMatch->setAccessibleDescription(tr("Match status"));
    LHint->setWordWrap(true);
    LHint->hide();
    Panel->hide();
    MakeMenus();
    LayOut();
    SetTabOrder();
    move(kFirstLeft, kFirstTop);
    resize(kFirstWidth, sizeHint().height());

    connect(CBSrc, &QComboBox::editTextChanged, this, &TPemrixFrm::CBSrcChange);
    connect(CBExpr, &QComboBox::editTextChanged, this, &TPemrixFrm::CBExprChange);
    connect(CBReplace, &QComboBox::editTextChanged, this, &TPemrixFrm::CBReplaceChange);
    connect(RBRegExp, &QRadioButton::clicked, this, &TPemrixFrm::RBRegExpClick);
    connect(RBPrintf, &QRadioButton::clicked, this, &TPemrixFrm::RBPrintfClick);
    connect(RBScanf, &QRadioButton::clicked, this, &TPemrixFrm::RBScanfClick);
    connect(CBCalc, &QCheckBox::clicked, this, &TPemrixFrm::CBCalcClick);
    connect(CBExpr->lineEdit(), &QLineEdit::cursorPositionChanged, this,
            &TPemrixFrm::PatternCaretMoved);
    // The marks follow the stretch of the source in sight.
    connect(CBSrc->lineEdit(), &QLineEdit::cursorPositionChanged, this,
            [this] { ApplyBoxFormats(kSourceBox); });
    connect(Panel, &PemrixPanel::viewChanged, this, &TPemrixFrm::ApplyPanel);
    connect(Panel, &PemrixPanel::matchChosen, this, &TPemrixFrm::MatchChosen);
    connect(Panel, &PemrixPanel::lineMarked, this, [this](int line) {
        markedLine_ = line;
        ApplyBoxFormats(kExprBox);
    });
    // Key preview: every control, and the boxes' drop-down lists (their own windows).
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    for (QComboBox* box : {CBSrc, CBExpr, CBReplace}) box->view()->installEventFilter(this);

    FormCreate();
}

TPemrixFrm::~TPemrixFrm() {
    FormDestroy();
}

// The mode buttons and Calc in a row; each box under its caption; the result
// rows as a grid of captions and values, aligned with the boxes.
void TPemrixFrm::LayOut() {
    auto* modes = new QHBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{RBRegExp, RBScanf, RBPrintf, CBCalc})
        modes->addWidget(button);
    modes->addStretch();

    auto* sourceCaption = new QHBoxLayout;
    sourceCaption->addWidget(LSrc);
    sourceCaption->addStretch();
    sourceCaption->addWidget(LMatch);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(style()->combinedLayoutSpacing(
        QSizePolicy::Label, QSizePolicy::Label, Qt::Horizontal, nullptr, this));
    rows->setVerticalSpacing(1);
    rows->setColumnStretch(1, 1);
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        rows->addWidget(ResultLabels[0][row], row, 0);
        rows->addWidget(ResultLabels[1][row], row, 1);
    }

    auto* window = new QVBoxLayout(this);
    // Inside the window's margin, as the mode row below it, clear of the frame.
    window->addWidget(MainMenu);
    window->addLayout(modes);
    window->addSpacing(window->spacing());
    window->addLayout(sourceCaption);
    window->addWidget(CBSrc);
    window->addWidget(LRegExp);
    window->addWidget(CBExpr);
    window->addWidget(LHint);
    window->addWidget(LReplace);
    window->addWidget(CBReplace);
    window->addSpacing(window->spacing());
    window->addLayout(rows);
    window->addWidget(Panel);
    window->addStretch();
    LSrc->setBuddy(CBSrc);
    LRegExp->setBuddy(CBExpr);
    LReplace->setBuddy(CBReplace);
}

// Edit: copying all rows. View: the panel and its three views.
void TPemrixFrm::MakeMenus() {
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu* edit = MainMenu->addMenu(tr("&Edit"));
    ACopyAll = edit->addAction(tr("Copy &all rows"), this, &TPemrixFrm::CopyAllRows);
    ACopyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    QMenu* view = MainMenu->addMenu(tr("&View"));
    APanel = view->addAction(tr("&Panel"));
    APanel->setCheckable(true);
    APanel->setShortcut(QKeySequence(Qt::Key_F2));
    connect(APanel, &QAction::toggled, this, &TPemrixFrm::ShowPanel);
    view->addSeparator();
    auto* views = new QActionGroup(this);
    const std::tuple<QAction * TPemrixFrm::*, const char*, Qt::Key, pemrix::PanelView> entries[] = {
        {&TPemrixFrm::AMatchesView, "&Matches", Qt::Key_1, pemrix::PanelView::Matches},
        {&TPemrixFrm::AExplanationView, "&Explanation", Qt::Key_2, pemrix::PanelView::Explanation},
        {&TPemrixFrm::AReplacedView, "&Whole text replaced", Qt::Key_3,
         pemrix::PanelView::Replaced},
    };
    for (const auto& [member, caption, key, panelView] : entries) {
        QAction* action = view->addAction(tr(caption));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        views->addAction(action);
        connect(action, &QAction::triggered, this, [this, v = panelView] { ShowPanelView(v); });
        this->*member = action;
    }
    AMatchesView->setChecked(true);
    connect(Panel, &PemrixPanel::viewChanged, this, [this](pemrix::PanelView v) {
        QAction* chosen = v == pemrix::PanelView::Matches       ? AMatchesView
                          : v == pemrix::PanelView::Explanation ? AExplanationView
                                                                : AReplacedView;
        chosen->setChecked(true);
    });
}

// Screen order, for the Tab key and for assistive tools (which list a window's
// controls in the order of its children): the menu, the mode buttons and Calc
// left to right, each box under its caption, the rows, the panel.
void TPemrixFrm::SetTabOrder() {
    std::vector<QWidget*> order = {MainMenu, RBRegExp, RBScanf,  RBPrintf, CBCalc,
                                   LSrc,     LMatch,   CBSrc,    LRegExp,  CBExpr,
                                   LHint,    LReplace, CBReplace};
    for (int row = 0; row < pemrix::kRowCount; ++row)
        order.insert(order.end(), {ResultLabels[0][row], ResultLabels[1][row]});
    order.push_back(Panel);
    for (QWidget* widget : order) widget->raise();  // to the end of the children
    // The Tab key from the Source box, where the focus starts, on round to the
    // mode buttons.
    std::vector<QWidget*> tabs = {CBSrc, CBExpr, CBReplace};
    for (int row = 0; row < pemrix::kRowCount; ++row) tabs.push_back(ResultLabels[1][row]);
    tabs.insert(tabs.end(), {Panel, RBRegExp, RBScanf, RBPrintf, CBCalc});
    for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
}

void TPemrixFrm::ShowPanel(bool shown) {
    if (APanel->isChecked() != shown) APanel->setChecked(shown);  // comes back here
    if (Panel->isVisibleTo(this) == shown) return;
    Panel->setVisible(shown);
    ApplyPanel();
    FitHeight();
}

void TPemrixFrm::ShowPanelView(pemrix::PanelView view) {
    Panel->SetView(view);
    ShowPanel(true);
}

void TPemrixFrm::CopyAllRows() {
    QGuiApplication::clipboard()->setText(FromUtf8(pemrix::RowsText(lastView_)));
}

Mode TPemrixFrm::CheckedMode() const {
    if (RBRegExp->isChecked()) return Mode::RegExp;
    if (RBScanf->isChecked()) return Mode::Scanf;
    if (RBPrintf->isChecked()) return Mode::Printf;
    return Mode::None;
}

const std::vector<std::string>& TPemrixFrm::History(const QComboBox* box) const {
    return histories_[box == CBSrc ? 0 : box == CBExpr ? 1 : 2];
}

std::vector<std::string>& TPemrixFrm::HistoryOf(const QComboBox* box) {
    return histories_[box == CBSrc ? 0 : box == CBExpr ? 1 : 2];
}

void TPemrixFrm::SetSaveFailureQuestions(std::unique_ptr<pemrix::SaveFailureQuestions> questions) {
    questions_ = std::move(questions);
}

RowValueLabel* TPemrixFrm::Value(int row) const {
    return static_cast<RowValueLabel*>(ResultLabels[1][row]);
}

// --- Life cycle ----------------------------------------------------------------

void TPemrixFrm::FormCreate() {
    calc_ = pemrix::MakeCalculator();
}

void TPemrixFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
}

void TPemrixFrm::FormShow() {
    RBRegExp->setChecked(true);
    LoadHistory();
    Recompute();
    // The first or the saved place, on the screens there are now: the height
    // is the rows', the width may shrink to what the boxes need.
    platform::fit_window_onto_screens(this, QSize(minimumSizeHint().width(), height()));
}

void TPemrixFrm::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool TPemrixFrm::FormClose() {
    if (!shown_) return true;
    const pemrix::ClosingSave result = pemrix::SaveBeforeClosing(
        QFile::encodeName(iniPath_).toStdString(),
        [this](const std::string& path) { SaveHistoryTo(path); }, *questions_,
        platform::StopFallback{platform::stop_requested, FallbackFile, "Pemrix"});
    if (!result.savedTo.empty()) iniPath_ = QFile::decodeName(result.savedTo.c_str());
    // The lists as the file now holds them, with another window's entries merged
    // in, are what the save at destruction writes again.
    if (iniPath_ == loadedPath_ && !result.savedTo.empty())
        for (QComboBox* box : {CBSrc, CBExpr, CBReplace})
            HistoryOf(box) = onDisk_[box == CBSrc ? 0 : box == CBExpr ? 1 : 2];
    discarded_ = result.close && result.savedTo.empty();
    return result.close;
}

void TPemrixFrm::FormDestroy() {
    // The children outlive this object's own part while QWidget deletes them;
    // what they signal then (a focus lost) must not reach it.
    for (QObject* sender : {static_cast<QObject*>(Panel), static_cast<QObject*>(CBSrc->lineEdit()),
                            static_cast<QObject*>(CBExpr->lineEdit())})
        sender->disconnect(this);
    calc_.reset();
    // Once more, as the window last stood, where the closing save went; quietly,
    // as the user has been asked already. A window never shown, or closed
    // without saving, writes nothing.
    if (shown_ && !discarded_) SaveHistory(iniPath_);
    for (auto& column : ResultLabels)
        for (QLabel*& label : column) {
            delete label;
            label = nullptr;
        }
}

void TPemrixFrm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TPemrixFrm::FormResize() {
    Recompute();
}

// --- History -------------------------------------------------------------------

pemrix::HistoryState TPemrixFrm::ReadHistoryState() const {
    pemrix::HistoryState state;
    state.mode = CheckedMode();
    state.calc = CBCalc->isChecked();
    state.source = {ToUtf8(CBSrc->currentText()), History(CBSrc)};
    state.expr = {ToUtf8(CBExpr->currentText()), History(CBExpr)};
    state.replace = {ToUtf8(CBReplace->currentText()), History(CBReplace)};
    // The client area's corner: the frame's is not known before the window is
    // first shown, and the window manager places the client area where asked.
    state.placement = pemrix::WindowPlacement{geometry().x(), geometry().y(), width()};
    state.panel = pemrix::PanelState{APanel->isChecked(), Panel->View()};
    return state;
}

void TPemrixFrm::ApplyHistoryState(const pemrix::HistoryState& state) {
    SetMode(state.mode);
    CBCalc->setChecked(state.calc);
    const std::pair<QComboBox*, const pemrix::HistoryBox*> boxes[] = {
        {CBSrc, &state.source}, {CBExpr, &state.expr}, {CBReplace, &state.replace}};
    for (const auto& [box, saved] : boxes) {
        HistoryOf(box) = saved->items;
        ShowHistory(box, saved->items);
        box->setEditText(FromUtf8(saved->text));
    }
    if (state.placement) ApplyPlacement(*state.placement);
    if (state.panel) {
        Panel->SetView(state.panel->view);
        ShowPanel(state.panel->shown);
    }
}

// The saved place and width; FormShow moves the window onto a screen when it
// is not on one.
void TPemrixFrm::ApplyPlacement(const pemrix::WindowPlacement& placement) {
    const int width = std::max(placement.width, minimumSizeHint().width());
    setGeometry(placement.left, placement.top, width, height());
}

void TPemrixFrm::SetMode(pemrix::Mode mode) {
    const std::pair<QRadioButton*, pemrix::Mode> buttons[] = {
        {RBRegExp, Mode::RegExp}, {RBPrintf, Mode::Printf}, {RBScanf, Mode::Scanf}};
    for (const auto& [button, itsMode] : buttons) {
        // An exclusive button cannot be unchecked by itself: all three may be.
        button->setAutoExclusive(false);
        button->setChecked(itsMode == mode);
        button->setAutoExclusive(true);
    }
}

void TPemrixFrm::LoadHistory() {
    pemrix::HistoryState state = ReadHistoryState();
    state.source.items.clear();
    state.expr.items.clear();
    state.replace.items.clear();
    state.placement.reset();
    // A value longer than a box holds is cut: say so where the user started us.
    for (const std::string& note :
         pemrix::LoadHistory(QFile::encodeName(iniPath_).toStdString(), state))
        std::fprintf(stderr, "Pemrix: %s\n", note.c_str());
    loadedPath_ = iniPath_;
    onDisk_ = {state.source.items, state.expr.items, state.replace.items};
    ApplyHistoryState(state);
}

bool TPemrixFrm::SaveHistory(const QString& path) {
    try {
        SaveHistoryTo(QFile::encodeName(path).toStdString());
        return true;
    } catch (const ini::write_error&) {
        return false;
    }
}

void TPemrixFrm::SaveHistoryTo(const std::string& path) {
    // The file it was read from may have been saved by another window meanwhile.
    const bool readFrom = path == QFile::encodeName(loadedPath_).toStdString();
    pemrix::SaveHistory(ReadHistoryState(), path, readFrom ? &onDisk_ : nullptr);
}

void TPemrixFrm::RememberText(QComboBox* box) {
    const QString text = box->currentText();
    if (!pemrix::RememberText(ToUtf8(text), HistoryOf(box)) || text.isEmpty()) return;
    // Inserting may make QComboBox copy an entry into the text: keep the text.
    const QSignalBlocker blocker(box);
    QLineEdit* edit = box->lineEdit();
    const int cursor = edit->cursorPosition();
    box->insertItem(0, text);
    if (edit->text() != text) edit->setText(text);
    edit->setCursorPosition(cursor);
}

// --- Recompute -----------------------------------------------------------------

void TPemrixFrm::Recompute() {
    if (!calc_) return;  // being destroyed
    pemrix::RecomputeInput input;
    input.mode = CheckedMode();
    input.calc = CBCalc->isChecked();
    input.source = ToUtf8(CBSrc->currentText());
    input.expr = ToUtf8(CBExpr->currentText());
    input.replace = ToUtf8(CBReplace->currentText());
    input.engine = calc_.get();
    const pemrix::RecomputeView view = pemrix::Recompute(input);
    if (!view.applies) return;
    ApplyView(view);
    ApplyReadBacks(input, view);
    lastView_ = view;
    // Before the formats: they are set relative to the cursor.
    const pemrix::GroupSpan* whole = WholeMatch(lastView_);
    ShowMatchInSource(whole ? whole->span : pemrix::TextSpan{-1, 0});
    ApplyBoxFormats();
}

void TPemrixFrm::ApplyReadBacks(const pemrix::RecomputeInput& input,
                                const pemrix::RecomputeView& view) {
    const bool regExp = input.mode == Mode::RegExp;
    const bool usable = view.fault.kind != pemrix::FaultKind::Unconvertible;
    lastInput_ = input;
    lastInput_.engine = nullptr;
    lines_ = regExp && usable ? pemrix::PatternExplanation(input.expr)
                              : std::vector<pemrix::ExplanationLine>();
    ApplyHint(regExp && usable &&
                      (view.match.state == pemrix::MatchState::NoMatch ||
                       view.fault.kind == pemrix::FaultKind::Pattern)
                  ? pemrix::PatternHints(input.expr)
                  : std::vector<pemrix::PatternHint>());
    pemrix::MatchList list;
    if (regExp && usable && view.match.state == pemrix::MatchState::Match)
        list = pemrix::ListMatches(input.source, input.expr, &input.replace);
    if (!(list.all.matches == matches_.all.matches)) chosenMatch_ = -1;
    matches_ = std::move(list);
    engineSource_ = matches_.compiled ? pemrix::EngineBytes(input.source) : std::string();
    sourceMarks_ = pemrix::SourceMarks(view.match, matches_.all.matches);
    ApplyPanel();
}

// Only the view in sight is filled: the others wait until they are shown.
void TPemrixFrm::ApplyPanel() {
    if (!Panel->isVisibleTo(this)) return;
    switch (Panel->View()) {
        case pemrix::PanelView::Matches:
            Panel->ShowMatches(matches_.all.matches, engineSource_);
            break;
        case pemrix::PanelView::Explanation:
            Panel->ShowExplanation(lastInput_.mode == Mode::RegExp ? lines_ : FormatLines());
            PatternCaretMoved();
            break;
        case pemrix::PanelView::Replaced:
            Panel->ShowReplaced(matches_.all.replaced, matches_.all.replacedStretches);
            break;
    }
}

// The Printf or Scanf format read back. Printf's parameters go to a calculator
// of their own, so that an assignment among them does not run twice in the
// window's calculator.
std::vector<pemrix::ExplanationLine> TPemrixFrm::FormatLines() const {
    if (lastInput_.mode == Mode::Scanf)
        return pemrix::ScanfExplanation(lastInput_.source, lastInput_.expr);
    if (lastInput_.mode != Mode::Printf) return {};
    const std::unique_ptr<calculator> calc = lastInput_.calc ? pemrix::MakeCalculator() : nullptr;
    return pemrix::PrintfExplanation(lastInput_.source, lastInput_.expr, calc.get());
}

// What the pattern's constructs from other dialects mean here, under the
// pattern box while nothing matches or the pattern is wrong.
void TPemrixFrm::ApplyHint(const std::vector<pemrix::PatternHint>& hints) {
    QStringList lines;
    for (const pemrix::PatternHint& hint : hints) lines << FromUtf8(hint.text);
    const QString text = lines.join(u'\n');
    if (LHint->text() != text) LHint->setText(text);
    LHint->setVisible(!hints.empty());
}

// The chosen match marked in the source box, the caret at its start.
void TPemrixFrm::MatchChosen(int index) {
    chosenMatch_ = index;
    const auto& all = matches_.all.matches;
    if (index >= 0 && index < static_cast<int>(all.size())) {
        const QString text = CBSrc->currentText();
        const int start = all[static_cast<std::size_t>(index)].span.start;
        int unit = 0;
        for (int n = 0; n < start && unit < text.size(); ++n)
            unit += text.at(unit).isHighSurrogate() ? 2 : 1;
        CBSrc->lineEdit()->setCursorPosition(unit);
    }
    ApplyBoxFormats(kSourceBox);
}

int TPemrixFrm::ExprCaret() const {
    const int caret = CBExpr->lineEdit()->cursorPosition();
    return static_cast<int>(CBExpr->currentText().left(caret).toUcs4().size());
}

void TPemrixFrm::PatternCaretMoved() {
    if (Panel->isVisibleTo(this) && Panel->View() == pemrix::PanelView::Explanation &&
        lastInput_.mode == Mode::RegExp) {
        Panel->ChooseLine(pemrix::LineAt(lines_, std::max(0, ExprCaret() - 1)));
    }
    ApplyBoxFormats(kExprBox);
}

void TPemrixFrm::ApplyView(const pemrix::RecomputeView& view) {
    CBReplace->setEnabled(view.replaceShown);
    CBReplace->setVisible(view.replaceShown);
    LReplace->setVisible(view.replaceShown);
    LRegExp->setText(FromUtf8(view.exprCaption));
    LSrc->setText(FromUtf8(view.sourceCaption));
    CBCalc->setVisible(view.calcShown);

    const bool fault = view.fault.kind != pemrix::FaultKind::None;
    // Rows 1 to 17 show registers 0 to 16: those that took part in the match
    // have their caption in the register's colour.
    std::array<bool, pemrix::kRowCount> tookPart{};
    for (const pemrix::GroupSpan& g : view.match.spans)
        if (g.group + 1 < pemrix::kRowCount) tookPart[g.group + 1] = true;
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        QLabel* caption = ResultLabels[0][row];
        RowValueLabel* value = Value(row);
        const pemrix::ResultRow& r = view.rows[row];
        caption->setVisible(r.shown);
        value->setVisible(r.shown);
        if (!r.shown) continue;
        caption->setText(FromUtf8(pemrix::ShownCaption(r.caption)));
        SetSwatch(caption, tookPart[row] ? pemrix::GroupColour(row - 1) : QColor());
        const QString place = FromUtf8(pemrix::RowPlaceText(view.match, row));
        caption->setToolTip(place);
        value->setAccessibleDescription(place);
        value->setValue(FromUtf8(row == 0 ? pemrix::ShownResult(view) : r.value));
        value->setAccessibleName(AccessibleCaption(r.caption));
        value->setEnabled(true);
        caption->setEnabled(true);
    }
    SetTextColour(Value(0), fault ? pemrix::ErrorColour(palette()) : QColor());

    const QString status = FromUtf8(pemrix::MatchStatusText(view));
    if (status != LMatch->text()) {
        LMatch->setText(status);
        // The status line is read out when it changes, wherever the focus is.
        QAccessibleEvent changed(LMatch, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const bool bad = fault || view.match.state == pemrix::MatchState::NoMatch;
    SetTextColour(LMatch, bad ? pemrix::ErrorColour(palette()) : QColor());
    ApplyAccessibleNames();
    FitHeight();
}

// Each box, and the line edit in it that takes the focus, goes by its caption.
void TPemrixFrm::ApplyAccessibleNames() {
    const std::pair<QComboBox*, QLabel*> boxes[] = {
        {CBSrc, LSrc}, {CBExpr, LRegExp}, {CBReplace, LReplace}};
    for (const auto& [box, label] : boxes) {
        const QString name = AccessibleCaption(ToUtf8(label->text()));
        if (box->accessibleName() == name) continue;
        box->setAccessibleName(name);
        box->lineEdit()->setAccessibleName(name);
    }
}

// The height follows the rows of the mode and the panel; the width is free. On
// a screen too short for it (a small one, a large scale) the controls and rows
// move closer together, so that every row is on the screen.
void TPemrixFrm::FitHeight() {
    layout()->activate();
    int height = sizeHint().height();
    if (!compact_ && height > RoomOnScreen()) {
        Compact();
        layout()->activate();
        height = sizeHint().height();
    }
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

// The height that the client area can have on the window's screen.
int TPemrixFrm::RoomOnScreen() const {
    const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on) return std::numeric_limits<int>::max();
    const platform::frame_margins frame = platform::frame_of(this);
    return on->availableGeometry().height() - frame.top - frame.bottom;
}

void TPemrixFrm::Compact() {
    compact_ = true;
    auto* window = static_cast<QBoxLayout*>(layout());
    window->setSpacing(1);
    window->setContentsMargins(6, 2, 6, 2);
    // The fixed spaces between the groups of controls; the stretch stays.
    for (int i = 0; i < window->count(); ++i)
        if (QSpacerItem* space = window->itemAt(i)->spacerItem();
            space && space->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
            space->changeSize(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed);
    window->invalidate();
}

void TPemrixFrm::ApplyBoxFormats(BoxSet which) {
    const pemrix::RecomputeView& view = lastView_;
    const std::tuple<QComboBox*, pemrix::Box, BoxSet> boxes[] = {
        {CBSrc, pemrix::Box::Source, kSourceBox},
        {CBExpr, pemrix::Box::Expr, kExprBox},
        {CBReplace, pemrix::Box::Replace, kReplaceBox}};
    for (const auto& [box, role, bit] : boxes) {
        if (!(which & bit)) continue;
        const pemrix::BoxText text(box->currentText());
        const QPalette& palette = box->lineEdit()->palette();
        QList<QTextLayout::FormatRange> formats;
        if (role == pemrix::Box::Source) {
            SourceFormats(text, palette, formats);
            if (const pemrix::GroupSpan* whole = WholeMatch(view); whole && whole->span.length == 0)
                formats.append(pemrix::EmptyMatchFormat(text, whole->span.start));
        }
        if (role == pemrix::Box::Expr && view.rowGrid) PatternFormats(text, palette, formats);
        for (const pemrix::FaultMark& mark : view.fault.marks)
            if (mark.box == role) formats.append(pemrix::FaultFormat(text, mark.span));
        // A text longer than the results take: the rest is marked, and says so.
        const int excess = pemrix::ExcessCharacters(text);
        if (excess > 0) formats.append(pemrix::ExcessFormat(text, palette));
        const QString tip =
            excess > 0 ? tr("The last %1 characters take no part: the results use the first %2.")
                             .arg(excess)
                             .arg(pemrix::kMaxText)
                       : QString();
        if (box->lineEdit()->toolTip() != tip) box->lineEdit()->setToolTip(tip);
        pemrix::SetFormats(box->lineEdit(), formats);
    }
}

// The whole match of a view, when it has one.
const pemrix::GroupSpan* TPemrixFrm::WholeMatch(const pemrix::RecomputeView& view) {
    const bool match = view.match.state == pemrix::MatchState::Match && !view.match.spans.empty() &&
                       view.match.spans.front().group == 0;
    return match ? &view.match.spans.front() : nullptr;
}

// When the match has moved, the Source box scrolls to show its start and as
// much of it as fits; not while the user types there, where the caret leads.
// The cursor of the box moves there, as the box scrolls only to show it.
void TPemrixFrm::ShowMatchInSource(const pemrix::TextSpan& match) {
    if (match == shownMatch_) return;
    shownMatch_ = match;
    QLineEdit* edit = CBSrc->lineEdit();
    if (match.start < 0 || typingInSource_) return;
    const pemrix::BoxText text(edit->text());
    // The line edit scrolls to show its cursor when it paints: first the match's
    // end, then its start, so that a match that fits is shown whole.
    edit->setCursorPosition(text.Utf16Index(match.start + match.length));
    if (edit->isVisible()) edit->repaint();
    edit->setCursorPosition(text.Utf16Index(match.start));
}

// Every match: the first in its registers' colours, the others in two shades;
// the one chosen in the Matches list in the highlight.
void TPemrixFrm::SourceFormats(const pemrix::BoxText& text, const QPalette& palette,
                               QList<QTextLayout::FormatRange>& formats) const {
    const QTextCharFormat shades[] = {pemrix::MarkCharFormat(pemrix::MatchShade(1)),
                                      pemrix::MarkCharFormat(pemrix::MatchShade(2))};
    const pemrix::TextSpan sight = InSight(CBSrc->lineEdit());
    for (const pemrix::SourceMark& mark : sourceMarks_)
        if (mark.span.start + mark.span.length > sight.start &&
            mark.span.start < sight.start + sight.length)
            formats.append(mark.group >= 0
                               ? pemrix::GroupFormat(text, {mark.group, mark.span})
                               : pemrix::RangeOf(text, mark.span, shades[mark.shade == 2 ? 1 : 0]));
    const auto& all = matches_.all.matches;
    if (chosenMatch_ >= 0 && chosenMatch_ < static_cast<int>(all.size()))
        formats.append(pemrix::HighlightFormat(
            text, all[static_cast<std::size_t>(chosenMatch_)].span, palette));
}

// The pieces by kind, the bracket answering the one beside the caret, the
// piece pointed at in the read-back.
void TPemrixFrm::PatternFormats(const pemrix::BoxText& text, const QPalette& palette,
                                QList<QTextLayout::FormatRange>& formats) const {
    for (const pemrix::StyledSpan& piece : pemrix::LeafStyles(lines_))
        formats.append(pemrix::PieceFormat(text, piece.span, piece.style, palette));
    // The bracket right after the caret, else the one right before it.
    const int caret = ExprCaret();
    for (const int position : {caret, caret - 1}) {
        const int partner = position >= 0 ? pemrix::MatchingBracket(lines_, position) : -1;
        if (partner < 0) continue;
        for (int end : {position, partner})
            formats.append(pemrix::HighlightFormat(text, {end, 1}, palette));
        break;
    }
    if (markedLine_ >= 0 && markedLine_ < static_cast<int>(lines_.size()))
        formats.append(pemrix::MarkFormat(text, lines_[static_cast<std::size_t>(markedLine_)].span,
                                          pemrix::PointedMark()));
}

// --- Events --------------------------------------------------------------------

void TPemrixFrm::CBSrcChange() {
    // The caret leads while the user types in the Source box: no scrolling.
    typingInSource_ = true;
    Recompute();
    typingInSource_ = false;
}
void TPemrixFrm::CBExprChange() {
    Recompute();
}
void TPemrixFrm::CBReplaceChange() {
    Recompute();
}
void TPemrixFrm::CBSrcEnter() {
    Recompute();
}
void TPemrixFrm::CBExprEnter() {
    Recompute();
}
void TPemrixFrm::CBReplaceEnter() {
    Recompute();
}
void TPemrixFrm::CBSrcExit() {
    RememberText(CBSrc);
    Recompute();
}
void TPemrixFrm::CBExprExit() {
    RememberText(CBExpr);
    Recompute();
}
void TPemrixFrm::CBReplaceExit() {
    RememberText(CBReplace);
    Recompute();
}
void TPemrixFrm::RBRegExpClick() {
    Recompute();
}
void TPemrixFrm::RBPrintfClick() {
    Recompute();
}
void TPemrixFrm::RBScanfClick() {
    Recompute();
}
void TPemrixFrm::CBCalcClick() {
    Recompute();
}

bool TPemrixFrm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // An open list would take Esc here, before the key press that
            // FormKeyDown handles: ask for the key press instead.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            if (FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            auto* box = qobject_cast<QComboBox*>(watched);
            if (!box || !IsEntryOrExit(box, static_cast<QFocusEvent*>(event))) break;
            const bool in = event->type() == QEvent::FocusIn;
            if (box == CBSrc) in ? CBSrcEnter() : CBSrcExit();
            if (box == CBExpr) in ? CBExprEnter() : CBExprExit();
            if (box == CBReplace) in ? CBReplaceEnter() : CBReplaceExit();
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TPemrixFrm::FormKeyDown(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_X:
            if (!(key->modifiers() & Qt::AltModifier)) return false;
            close();
            return true;
        case Qt::Key_F1: help::show(this, pemrix::HelpPage()); return true;
        default: return false;
    }
}
