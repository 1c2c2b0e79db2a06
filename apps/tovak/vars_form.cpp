/*
 * Shows a list of text lines in a fixed-size dialog whose memo fills the whole client area. Key
 * presses pass through eventFilter to FormKeyDown before the widget they were sent to; those it
 * turns down go on as usual, so scrolling and copying by keyboard still work in the memo.
 */
#include "apps/tovak/vars_form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "apps/tovak/window_font.h"

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 288;
constexpr int kMemoFontPixels = 17;

}  // namespace

TVarsFrm::TVarsFrm(QWidget* parent)
    // A dialog border with only the close box.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      VarsMemo(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("VarsFrm"));
    setWindowTitle(QStringLiteral("Vars"));
    VarsMemo->setObjectName(QStringLiteral("VarsMemo"));
    VarsMemo->setReadOnly(true);
    VarsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    VarsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    VarsMemo->setFont(tovak::FixedPitchFont(kMemoFontPixels));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(VarsMemo);
    setFixedSize(kClientWidth, kClientHeight);
    // The dialog sees the keys first, as a form with KeyPreview.
    VarsMemo->installEventFilter(this);
    // Covers keys sent to the dialog itself, which the filter on the memo does not see.
    installEventFilter(this);
}

// The old text goes first because appendPlainText only adds at the end; an empty list leaves the
// memo blank.
void TVarsFrm::SetLines(const QStringList& lines) {
    VarsMemo->clear();
    for (const QString& line : lines) VarsMemo->appendPlainText(line);
}

bool TVarsFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool TVarsFrm::FormKeyDown(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Escape: close(); return true;
        case Qt::Key_F1: emit helpRequested(); return true;
        default: return false;
    }
}
