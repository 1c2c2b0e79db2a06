/*
 * Puts the questions of a failed save to the user and turns the answers into plain values; it
 * saves nothing itself. Paths cross between std::string and QString through QFile's name encoding,
 * while the message is taken as UTF-8.
 */
#include "platform/save_failure_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

SaveFailureChoice SaveFailureDialogs::AskAfterFailure(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(), QString::fromStdString(message),
                    QMessageBox::NoButton, window_);
    box.setInformativeText(texts_.whatIsLost);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* elsewhere =
        box.addButton(QObject::tr("Save &Elsewhere…"), QMessageBox::ActionRole);
    QPushButton* discard =
        box.addButton(QObject::tr("Close &Without Saving"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    // Whatever is not one of the three buttons, Cancel and Escape included, falls through to
    // KeepOpen, so unsaved data is given up only by an explicit click.
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == retry) return SaveFailureChoice::Retry;
    if (clicked == elsewhere) return SaveFailureChoice::SaveElsewhere;
    if (clicked == discard) return SaveFailureChoice::CloseWithoutSaving;
    return SaveFailureChoice::KeepOpen;
}

std::string SaveFailureDialogs::AskForOtherFile(const std::string& failedPath) {
    // proposal_ may be unset, and calling an empty std::function throws.
    QString proposed = proposal_ ? QFile::decodeName(proposal_().c_str()) : QString();
    if (proposed.isEmpty())
        proposed =
            QDir::home().filePath(QFileInfo(QFile::decodeName(failedPath.c_str())).fileName());
    const QString file =
        QFileDialog::getSaveFileName(window_, texts_.saveAsTitle, proposed, texts_.fileFilter);
    // A cancelled dialog gives an empty name, which is returned as an empty string.
    return QFile::encodeName(file).toStdString();
}

}  // namespace platform
