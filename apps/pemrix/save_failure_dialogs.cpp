/*
 * Asks the user what to do about a failed save, in dialogs that block until answered, and returns
 * the answer; nothing is written to disk here.
 */
#include "apps/pemrix/save_failure_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace pemrix {

SaveFailureChoice SaveFailureDialogs::AskAfterFailure(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(), QString::fromStdString(message),
                    QMessageBox::NoButton, window_);
    box.setInformativeText(
        QObject::tr("The history typed since the start is lost unless it is saved. A file saved "
                    "elsewhere is not read at the next start."));
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* elsewhere =
        box.addButton(QObject::tr("Save &Elsewhere…"), QMessageBox::ActionRole);
    QPushButton* discard =
        box.addButton(QObject::tr("Close &Without Saving"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(retry);
    // Escape and the box's close button then count as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == retry) return SaveFailureChoice::Retry;
    if (clicked == elsewhere) return SaveFailureChoice::SaveElsewhere;
    if (clicked == discard) return SaveFailureChoice::CloseWithoutSaving;
    // Anything but the three buttons above keeps the window open, so the history is given up only
    // by an explicit choice.
    return SaveFailureChoice::KeepOpen;
}

std::string SaveFailureDialogs::AskForOtherFile(const std::string& failedPath) {
    // Paths are bytes in the file system's encoding, hence decodeName here and encodeName below.
    const QString name = QFileInfo(QFile::decodeName(failedPath.c_str())).fileName();
    const QString file = QFileDialog::getSaveFileName(
        window_, QObject::tr("Save the History As"), QDir::home().filePath(name),
        QObject::tr("INI files (*.INI *.ini);;All files (*)"));
    // A cancelled dialog gives a null string, which comes back as an empty path.
    return QFile::encodeName(file).toStdString();
}

}  // namespace pemrix
