// The questions of the closing save (closing_save.h) as dialogs over a window.
#pragma once

#include "apps/pemrix/closing_save.h"

class QWidget;

namespace pemrix {

class SaveFailureDialogs : public SaveFailureQuestions {
  public:
    explicit SaveFailureDialogs(QWidget* window) : window_(window) {}

    // A message box with "Retry", "Save Elsewhere…", "Close Without Saving" and
    // "Cancel" (which keeps the window open, as Escape does).
    SaveFailureChoice AskAfterFailure(const std::string& message) override;
    // A file dialog that proposes the failed file's name in the home folder.
    std::string AskForOtherFile(const std::string& failedPath) override;

  private:
    QWidget* window_;
};

}  // namespace pemrix
