#include "apps/pemrix/closing_save.h"

#include "platform/ini_file.h"

namespace pemrix {

ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<void(const std::string&)>& save,
                              SaveFailureQuestions& questions) {
    std::string target = path;
    for (;;) {
        std::string failure;
        try {
            save(target);
            return {true, target};
        } catch (const ini::write_error& e) {
            failure = e.what();
        }
        // Ask until the answer leads to another attempt or ends the closing.
        for (bool attempt = false; !attempt;) {
            switch (questions.AskAfterFailure(failure)) {
                case SaveFailureChoice::Retry: attempt = true; break;
                case SaveFailureChoice::SaveElsewhere: {
                    const std::string other = questions.AskForOtherFile(target);
                    if (!other.empty()) {
                        target = other;
                        attempt = true;
                    }
                    break;
                }
                case SaveFailureChoice::CloseWithoutSaving: return {true, {}};
                case SaveFailureChoice::KeepOpen: return {false, {}};
            }
        }
    }
}

}  // namespace pemrix
