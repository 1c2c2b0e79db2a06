// Saving the history when the window closes (platform/closing_save.h), with the
// history's own failure: ini::write_error.
#pragma once

#include <functional>
#include <string>

#include "platform/closing_save.h"

namespace pemrix {

using platform::ClosingSave;
using platform::SaveFailureChoice;
using platform::SaveFailureQuestions;

// platform::SaveBeforeClosing with save(path) throwing ini::write_error when it
// cannot write.
ClosingSave SaveBeforeClosing(const std::string& path,
                              const std::function<void(const std::string&)>& save,
                              SaveFailureQuestions& questions,
                              const platform::StopFallback& stop = {});

}  // namespace pemrix
