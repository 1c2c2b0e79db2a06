// tovak's variables window: a modal dialog that lists the calculator's variables,
// one line each, in the read-only VarsMemo. Esc closes it.
#pragma once

#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QPlainTextEdit;

class TVarsFrm : public QDialog {
    Q_OBJECT

  public:
    explicit TVarsFrm(QWidget* parent = nullptr);

    // Replaces the memo's lines.
    void SetLines(const QStringList& lines);

    QPlainTextEdit* VarsMemo;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sees every key before the memo does; true consumes it.
    bool FormKeyDown(QKeyEvent* key);
};
