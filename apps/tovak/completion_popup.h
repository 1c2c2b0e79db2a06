// The two small windows beside tovak's input line: the completion list of the
// name being typed and the signature line of the call around the caret. Both are
// tooltip windows: they never take the keyboard, which stays in the input line;
// the main window moves through the list for it and reads the chosen row.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QStringList>

class QListWidget;

namespace tovak {

struct SignatureLine;

class CompletionList : public QFrame {
    Q_OBJECT

  public:
    explicit CompletionList(QWidget* owner);

    // Shows rows with the first one current, its top-left corner at topLeft
    // (global); the same rows as shown keep their current one.
    void ShowRows(const QStringList& rows, const QPoint& topLeft);
    QStringList Rows() const;
    int CurrentRow() const;
    // Moves the current row by step, stopping at the first and the last.
    void MoveCurrent(int step);

  signals:
    void rowClicked(int row);

  private:
    QListWidget* list_;
};

class SignatureTip : public QLabel {
    Q_OBJECT

  public:
    explicit SignatureTip(QWidget* owner);

    // Shows line (the argument at the caret in bold) at topLeft (global). Its
    // title and accessible name are the line as plain text.
    void ShowLine(const SignatureLine& line, const QPoint& topLeft);
};

}  // namespace tovak
