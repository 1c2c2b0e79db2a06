// Saving the history when the window closes, and what happens when the file
// cannot be written: the user is asked whether to try again, to save to
// another file, to close without saving, or to keep the window open. The
// history is never lost without the user having chosen so.
#pragma once

#include <functional>
#include <string>

namespace pemrix {

enum class SaveFailureChoice { Retry, SaveElsewhere, CloseWithoutSaving, KeepOpen };

// The questions of the closing save; the window answers them with dialogs,
// tests with prepared answers.
class SaveFailureQuestions {
  public:
    virtual ~SaveFailureQuestions() = default;
    // Writing failed with `message` ("Unable to write to <path>"): what now?
    virtual SaveFailureChoice AskAfterFailure(const std::string& message) = 0;
    // Another file for the history, or the empty text when the user gave none.
    virtual std::string AskForOtherFile(const std::string& failedPath) = 0;
};

struct ClosingSave {
    bool close = false;   // false: the window stays open
    std::string savedTo;  // the file the history went to; empty when not saved
};

// Saves with save(path), which throws ini::write_error when it cannot write.
// On a failure asks the user and follows the answer: Retry saves to the same
// file again, SaveElsewhere saves to the file the user names (or asks again
// when none is named), CloseWithoutSaving closes, KeepOpen keeps the window.
ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<void(const std::string&)>& save,
                              SaveFailureQuestions& questions);

}  // namespace pemrix
