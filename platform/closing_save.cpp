/*
 * Repeats a save until it succeeds or an answer ends the closing, and reports whether the window
 * may close. SaveBeforeClosing runs the loop, leaving the writing to the save callback and the
 * dialogs to SaveFailureQuestions. A stop matters only after a failed save, when SaveOnStop makes
 * one last attempt.
 */
#include "platform/closing_save.h"

#include <cstdio>

namespace platform {
namespace {

// A default StopFallback holds an empty function; calling that would throw, so it counts as never
// stopping.
bool Stopping(const StopFallback& stop) {
    return stop.stopping && stop.stopping();
}

// Nobody can be asked: the fallback file, or nothing, and the window closes.
ClosingSave SaveOnStop(const std::string& failedPath,
                       const std::function<bool(const std::string&)>& save,
                       const StopFallback& stop) {
    const std::string fallback = stop.fallback ? stop.fallback() : std::string();
    if (!fallback.empty() && save(fallback)) {
        std::fprintf(stderr, "%s: %s; saved to %s instead\n", stop.program.c_str(),
                     UnableToWrite(failedPath).c_str(), fallback.c_str());
        return {true, fallback, true};
    }
    std::fprintf(stderr, "%s: %s, nor to the fallback file %s; nothing saved\n",
                 stop.program.c_str(), UnableToWrite(failedPath).c_str(), fallback.c_str());
    return {true, {}, false};
}

}  // namespace

std::string UnableToWrite(const std::string& path) {
    return "Unable to write to " + path;
}

ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<bool(const std::string&)>& save,
                              SaveFailureQuestions& questions, const StopFallback& stop) {
    // Moves on to the file the user names: if a.txt fails, b.txt is chosen and fails too, then the
    // next question, a Retry or a stop concerns b.txt.
    std::string target = path;
    for (;;) {
        if (save(target)) return {true, target, false};
        // Ask until the answer leads to another attempt or ends the closing.
        for (bool attempt = false; !attempt;) {
            if (Stopping(stop)) return SaveOnStop(target, save, stop);
            const SaveFailureChoice choice = questions.AskAfterFailure(UnableToWrite(target));
            // A stop while the question was open closes it without an answer.
            if (Stopping(stop)) return SaveOnStop(target, save, stop);
            switch (choice) {
                case SaveFailureChoice::Retry: attempt = true; break;
                case SaveFailureChoice::SaveElsewhere: {
                    const std::string other = questions.AskForOtherFile(target);
                    // Otherwise attempt stays false and the inner loop starts over without saving:
                    // its first check catches a stop, and an empty answer brings the question
                    // again.
                    if (!other.empty() && !Stopping(stop)) {
                        target = other;
                        attempt = true;
                    }
                    break;
                }
                case SaveFailureChoice::CloseWithoutSaving: return {true, {}, false};
                case SaveFailureChoice::KeepOpen: return {false, {}, false};
            }
        }
    }
}

}  // namespace platform
