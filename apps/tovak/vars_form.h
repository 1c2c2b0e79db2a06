// tovak's variables window: a modal dialog of fixed size that lists the
// calculator's variables, one line each, in the read-only VarsMemo. Esc closes it,
// F1 shows the help beside it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QPlainTextEdit;

class TVarsFrm : public QDialog {
    Q_OBJECT

  public:
    // helpFile: the help page that F1 shows (a help::window source).
    explicit TVarsFrm(QString helpFile, QWidget* parent = nullptr);

    // Replaces the memo's lines.
    void SetLines(const QStringList& lines);

    QPlainTextEdit* VarsMemo;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString helpFile_;

    // Sees every key before the memo does; true consumes it.
    bool FormKeyDown(QKeyEvent* key);
};
