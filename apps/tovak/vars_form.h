// tovak's variables window: a dialog of fixed size that lists the calculator's
// variables, one line each, in the read-only VarsMemo. Esc closes it, F1 asks for
// the program's help window (helpRequested).
#pragma once

#include <QDialog>
#include <QString>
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

  signals:
    void helpRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sees every key before the memo does; true consumes it.
    bool FormKeyDown(QKeyEvent* key);
};
