#include "apps/pemrix/row_value_label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "apps/pemrix/visible_text.h"

namespace {

// A fallback for the Control Pictures, which common user-interface fonts lack;
// the set-up installs it.
const QString kPicturesFont = QStringLiteral("FreeSans");

}  // namespace

RowValueLabel::RowValueLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFont withPictures = font();
    withPictures.setFamilies({withPictures.family(), kPicturesFont});
    setFont(withPictures);
}

void RowValueLabel::setValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    // The pictures are one UTF-16 unit each, like the characters they stand for,
    // so positions in the shown text are positions in the value.
    visible_ = QString::fromStdString(pemrix::VisibleText(value.toStdString()));
    Elide();
}

QString RowValueLabel::copiedText() const {
    const int start = selectionStart();
    if (start < 0) return value_;
    const int end = start + static_cast<int>(selectedText().size());
    // A selection that takes in the "…" takes in all it stands for.
    const bool elided = text() != visible_;
    if (elided && end >= text().size()) return value_.mid(start);
    return value_.mid(start, end - start);
}

void RowValueLabel::copy() const {
    QGuiApplication::clipboard()->setText(copiedText());
}

QSize RowValueLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(visible_), QLabel::sizeHint().height()};
}

QSize RowValueLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void RowValueLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void RowValueLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void RowValueLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &RowValueLabel::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!value_.isEmpty());
    menu.exec(event->globalPos());
}

void RowValueLabel::Elide() {
    const QString shown = fontMetrics().horizontalAdvance(visible_) <= width()
                              ? visible_
                              : fontMetrics().elidedText(visible_, Qt::ElideRight, width());
    if (shown != text()) setText(shown);
    setToolTip(shown == visible_ ? QString() : visible_);
}
