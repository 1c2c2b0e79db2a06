// Saving what the user typed when a window closes, and what happens when the
// file cannot be written: the user is asked whether to try again, to save to
// another file, to close without saving, or to keep the window open. Nothing is
// lost without the user having chosen so.
//
// When the program has been told to stop (a logout: nobody is there to answer),
// a failed save goes to a fallback file instead, whose path is named on standard
// error, and the window closes without a question.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class SaveFailureChoice { Retry, SaveElsewhere, CloseWithoutSaving, KeepOpen };

// The questions of the closing save; the window answers them with dialogs,
// tests with prepared answers.
class SaveFailureQuestions {
  public:
    virtual ~SaveFailureQuestions() = default;
    // Writing failed with `message` ("Unable to write to <path>"): what now?
    virtual SaveFailureChoice AskAfterFailure(const std::string& message) = 0;
    // Another file to save to, or the empty text when the user gave none.
    virtual std::string AskForOtherFile(const std::string& failedPath) = 0;
};

struct ClosingSave {
    bool close = false;       // false: the window stays open
    std::string savedTo;      // the file written; empty when nothing was
    bool toFallback = false;  // savedTo is the fallback file, written on a stop
};

// The closing save's way out on a stop.
struct StopFallback {
    std::function<bool()> stopping;         // empty: the program is never told to stop
    std::function<std::string()> fallback;  // the fallback file's path, its folder made
    std::string program;                    // names the program in the note on standard error
};

// The message of a failed save.
std::string UnableToWrite(const std::string& path);

// Saves with save(path), true when written. On a failure asks the user and
// follows the answer: Retry saves to the same file again, SaveElsewhere saves to
// the file the user names (or asks again when none is named), CloseWithoutSaving
// closes, KeepOpen keeps the window. Once stop.stopping() holds (checked before
// each question and after each answer), the save goes to stop.fallback() and the
// window closes, whether that worked or not.
ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<bool(const std::string&)>& save,
                              SaveFailureQuestions& questions, const StopFallback& stop = {});

}  // namespace platform
