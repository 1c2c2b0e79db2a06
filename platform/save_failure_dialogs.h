// The questions of the closing save (closing_save.h) as dialogs over a window.
#pragma once

#include <QString>

#include <functional>
#include <string>

#include "platform/closing_save.h"

class QWidget;

namespace platform {

// What the dialogs say about the program's own file.
struct SaveFailureTexts {
    QString whatIsLost;   // the message box's informative text
    QString saveAsTitle;  // the file dialog's title
    QString fileFilter;   // the file dialog's filter
};

class SaveFailureDialogs : public SaveFailureQuestions {
  public:
    // proposal: the file that "Save Elsewhere…" proposes first (the fallback
    // file); when it gives the empty text, the failed file's name in the home folder.
    SaveFailureDialogs(QWidget* window, SaveFailureTexts texts,
                       std::function<std::string()> proposal = {})
        : window_(window), texts_(std::move(texts)), proposal_(std::move(proposal)) {}

    // A message box with "Retry", "Save Elsewhere…", "Close Without Saving" and
    // "Cancel" (which keeps the window open, as Escape does).
    SaveFailureChoice AskAfterFailure(const std::string& message) override;
    // A file dialog that proposes a file (see the constructor).
    std::string AskForOtherFile(const std::string& failedPath) override;

  private:
    QWidget* window_;
    SaveFailureTexts texts_;
    std::function<std::string()> proposal_;
};

}  // namespace platform
