/*
 * Reports a help or vars call only when changed input newly makes it.
 */
#include "apps/tovak/application_calls.h"

namespace tovak {

ApplicationCalls ApplicationCallWindows::Opened(const std::string& input, ApplicationCalls called) {
    ApplicationCalls opened;
    // The first input only becomes the baseline, so nothing opens for it.
    if (started_ && input != lastInput_) {
        opened.help = called.help && !lastCalled_.help;
        opened.vars = called.vars && !lastCalled_.vars;
    }
    started_ = true;
    lastInput_ = input;
    lastCalled_ = called;
    return opened;
}

}  // namespace tovak
