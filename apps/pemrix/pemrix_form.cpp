#include "apps/pemrix/pemrix_form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "apps/pemrix/application_setup.h"
#include "apps/pemrix/visible_text.h"
#include "engine/calculator.h"
#include "platform/help_window.h"
#include "platform/ini_file.h"
#include "platform/ini_location.h"

using pemrix::Mode;

namespace {

const QString kIniName = QStringLiteral("Pemrix.INI");
constexpr int kFontPixels = 14;
// Row 0's caption stands this far from the left edge in the Printf and Scanf
// modes, and its value this far right of the caption's width.
constexpr int kSingleRowLeft = 16;
constexpr int kSingleRowGap = 20;
// A value label ends this far inside the window's right edge (the boxes' margin).
constexpr int kValueRightMargin = 20;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

QFont WindowFont() {
    // MS Sans Serif where it exists, else its metric cousin on Linux.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixels);
    return font;
}

QComboBox* NewBox(QWidget* parent, const char* name, int top) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);  // the lists are RememberText's
    box->setCompleter(nullptr);                 // typing never completes from the list
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(1);
    box->setGeometry(20, top, 670, 24);
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* name, int left, int top, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

template <class Button>
Button* NewButton(QWidget* parent, const char* name, const QRect& geometry, const char* caption) {
    auto* button = new Button(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

pemrix::HistoryBox ReadBox(const QComboBox* box) {
    pemrix::HistoryBox read;
    read.text = ToUtf8(box->currentText());
    for (const QString& item : Items(box)) read.items.push_back(ToUtf8(item));
    return read;
}

void ApplyBox(QComboBox* box, const pemrix::HistoryBox& state) {
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const std::string& item : state.items) box->addItem(FromUtf8(item));
        box->setCurrentIndex(-1);  // no entry stands for the text
    }
    box->setEditText(FromUtf8(state.text));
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

}  // namespace

TPemrixFrm::TPemrixFrm(QString iniPath, QWidget* parent)
    : QWidget(parent),
      CBSrc(NewBox(this, "CBSrc", 47)),
      LSrc(NewLabel(this, "LSrc", 20, 30, "Source:")),
      CBExpr(NewBox(this, "CBExpr", 102)),
      LRegExp(NewLabel(this, "LRegExp", 20, 84, "RegExp:")),
      CBReplace(NewBox(this, "CBReplace", 156)),
      LReplace(NewLabel(this, "LReplace", 20, 138, "Replace:")),
      RBRegExp(NewButton<QRadioButton>(this, "RBRegExp", {20, 1, 80, 21}, "&RegExp")),
      RBPrintf(NewButton<QRadioButton>(this, "RBPrintf", {172, 1, 65, 21}, "&Printf")),
      CBCalc(NewButton<QCheckBox>(this, "CBCalc", {241, 1, 60, 21}, "&Calc")),
      RBScanf(NewButton<QRadioButton>(this, "RBScanf", {104, 4, 61, 17}, "&Scanf")),
      iniPath_(std::move(iniPath)) {
    setObjectName(QStringLiteral("PemrixFrm"));
    setWindowTitle(QStringLiteral("Pemrix"));
    setFont(WindowFont());
    // Labels size themselves to their captions in the window's font.
    for (QLabel* label : {LSrc, LRegExp, LReplace}) label->adjustSize();
    move(317, 187);
    resize(710, 424);
    if (iniPath_.isEmpty())
        iniPath_ = settings::ini_file_location(QCoreApplication::applicationFilePath(), kIniName);

    // The result labels, row by row, caption first.
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("ResultLabel%1_%2").arg(column).arg(row));
            label->setTextFormat(Qt::PlainText);
            if (column == 0) {
                label->setFont(bold);
            } else {
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                label->setCursor(Qt::IBeamCursor);
            }
            label->hide();
            ResultLabels[column][row] = label;
        }
    }

    // Every row is one line high: the taller of a bold caption and a selectable value.
    for (QLabel* label : {ResultLabels[0][0], ResultLabels[1][0]}) {
        label->setText(QStringLiteral("Res:"));
        rowHeight_ = std::max(rowHeight_, label->sizeHint().height());
        label->clear();
    }

    connect(CBSrc, &QComboBox::editTextChanged, this, &TPemrixFrm::CBSrcChange);
    connect(CBExpr, &QComboBox::editTextChanged, this, &TPemrixFrm::CBExprChange);
    connect(CBReplace, &QComboBox::editTextChanged, this, &TPemrixFrm::CBReplaceChange);
    connect(RBRegExp, &QRadioButton::clicked, this, &TPemrixFrm::RBRegExpClick);
    connect(RBPrintf, &QRadioButton::clicked, this, &TPemrixFrm::RBPrintfClick);
    connect(RBScanf, &QRadioButton::clicked, this, &TPemrixFrm::RBScanfClick);
    connect(CBCalc, &QCheckBox::clicked, this, &TPemrixFrm::CBCalcClick);
    // Key preview: every control, and the boxes' drop-down lists (their own windows).
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    for (QComboBox* box : {CBSrc, CBExpr, CBReplace}) box->view()->installEventFilter(this);

    FormCreate();
}

TPemrixFrm::~TPemrixFrm() {
    FormDestroy();
}

Mode TPemrixFrm::CheckedMode() const {
    if (RBRegExp->isChecked()) return Mode::RegExp;
    if (RBScanf->isChecked()) return Mode::Scanf;
    if (RBPrintf->isChecked()) return Mode::Printf;
    return Mode::None;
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
}

void TPemrixFrm::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);  // closes even when the history could not be written
}

void TPemrixFrm::FormClose() {
    if (shown_ && !SaveHistory()) saveFailureShown_ = true;
}

void TPemrixFrm::FormDestroy() {
    calc_.reset();
    // Once more, as the window last stood; a failure already shown at closing is
    // not shown twice. A window never shown has no history of its own to write.
    if (shown_) SaveHistory(!saveFailureShown_);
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
    state.source = ReadBox(CBSrc);
    state.expr = ReadBox(CBExpr);
    state.replace = ReadBox(CBReplace);
    return state;
}

void TPemrixFrm::ApplyHistoryState(const pemrix::HistoryState& state) {
    SetMode(state.mode);
    CBCalc->setChecked(state.calc);
    ApplyBox(CBSrc, state.source);
    ApplyBox(CBExpr, state.expr);
    ApplyBox(CBReplace, state.replace);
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
    pemrix::LoadHistory(QFile::encodeName(iniPath_).toStdString(), state);
    ApplyHistoryState(state);
}

bool TPemrixFrm::SaveHistory(bool showFailure) {
    try {
        pemrix::SaveHistory(ReadHistoryState(), QFile::encodeName(iniPath_).toStdString());
        return true;
    } catch (const ini::write_error& e) {
        if (showFailure)
            QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(e.what()));
        return false;
    }
}

void TPemrixFrm::RememberText(QComboBox* box) {
    std::vector<std::string> items = ReadBox(box).items;
    const QString text = box->currentText();
    if (!pemrix::RememberText(ToUtf8(text), items)) return;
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
    if (view.applies) ApplyView(view);
}

void TPemrixFrm::ApplyView(const pemrix::RecomputeView& view) {
    CBReplace->setEnabled(view.replaceShown);
    CBReplace->setVisible(view.replaceShown);
    LReplace->setVisible(view.replaceShown);
    for (QComboBox* box : {CBSrc, CBExpr, CBReplace})
        if (box != CBReplace || view.replaceShown)
            box->resize(std::max(0, width() - 2 * box->x()), box->height());
    LRegExp->setText(FromUtf8(view.exprCaption));
    LRegExp->adjustSize();
    LSrc->setText(FromUtf8(view.sourceCaption));
    LSrc->adjustSize();
    CBCalc->setVisible(view.calcShown);

    const QComboBox* above = view.rowGrid ? CBReplace : CBExpr;
    int y = static_cast<int>(above->y() + 1.5 * above->height());
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        QLabel* caption = ResultLabels[0][row];
        QLabel* value = ResultLabels[1][row];
        const pemrix::ResultRow& r = view.rows[row];
        if (!r.shown) {
            caption->hide();
            value->hide();
            continue;
        }
        caption->setText(FromUtf8(pemrix::ShownCaption(r.caption)));
        caption->setGeometry(view.rowGrid ? RBRegExp->x() : kSingleRowLeft, y + 2,
                             caption->sizeHint().width(), rowHeight_);
        const int valueLeft = view.rowGrid ? RBPrintf->x() : caption->width() + kSingleRowGap;
        PlaceValue(value, r.value, valueLeft, y + 2);
        for (QLabel* label : {caption, value}) {
            label->setEnabled(true);
            label->show();
        }
        y += caption->height();
    }
    // The formula gives the outer height, caption bar included; Qt sizes the
    // client area below it. The height depends on fonts and the mode alone, so
    // the resize it causes recomputes to the same height and stops there.
    const int height = y + 3 * ResultLabels[1][0]->height() - CaptionBarHeight();
    if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

void TPemrixFrm::PlaceValue(QLabel* label, const std::string& value, int left, int top) {
    const QString full = FromUtf8(pemrix::VisibleText(value));
    const QFontMetrics metrics(label->font());
    const int room = std::max(0, width() - left - kValueRightMargin);
    const QString shown = metrics.horizontalAdvance(full) <= room
                              ? full
                              : metrics.elidedText(full, Qt::ElideRight, room);
    label->setText(shown);
    label->setToolTip(shown == full ? QString() : full);
    label->setGeometry(left, top, std::min(label->sizeHint().width(), room), rowHeight_);
}

int TPemrixFrm::CaptionBarHeight() const {
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

// --- Events --------------------------------------------------------------------

void TPemrixFrm::CBSrcChange() {
    Recompute();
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
