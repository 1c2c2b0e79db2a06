/*
 * Wraps a save function that throws into one that answers true or false, the form the platform's
 * closing routine takes; an exception other than ini::write_error passes through the wrapper.
 */
#include "apps/pemrix/closing_save.h"

#include "platform/ini_file.h"

namespace pemrix {

ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<void(const std::string&)>& save,
                              SaveFailureQuestions& questions, const platform::StopFallback& stop) {
    const auto written = [&save](const std::string& target) {
        try {
            save(target);
            return true;
        } catch (const ini::write_error&) {
            return false;
        }
    };
    return platform::SaveBeforeClosing(path, written, questions, stop);
}

}  // namespace pemrix
