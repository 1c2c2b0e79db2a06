// A result row's value: one line, selectable, with every character visible.
//
// Control characters show as their Control Pictures symbols (visible_text.h) and
// a value wider than the label ends in "…" (the whole of it then in the
// tooltip). Copying - Ctrl+C or the context menu's Copy - gives the value
// itself, control characters and all: the selected part of it, or the whole
// value when nothing is selected.
#pragma once

#include <QLabel>
#include <QString>

class RowValueLabel : public QLabel {
    Q_OBJECT

  public:
    explicit RowValueLabel(QWidget* parent = nullptr);

    void setValue(const QString& value);
    const QString& value() const { return value_; }
    // What Copy puts on the clipboard.
    QString copiedText() const;
    void copy() const;

    // Long values are cut to the width the layout gives, never widening the window.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void Elide();

    QString value_;
    QString visible_;  // value_ with the control characters as pictures
};
