/*
 * Remembers one evaluation and compares the next with it, flag by flag.
 */
#include "apps/tovak/window_function_calls.h"

namespace tovak {

WindowFunctionCalls WindowFunctionWindows::Opened(const std::string& input,
                                                  WindowFunctionCalls called) {
    WindowFunctionCalls opened;
    if (started_ && input != lastInput_) {
        opened.help = called.help && !lastCalled_.help;
        opened.vars = called.vars && !lastCalled_.vars;
    }
    // Stored even when nothing opens, so the next comparison is with this input, not with the last
    // opening.
    started_ = true;
    lastInput_ = input;
    lastCalled_ = called;
    return opened;
}

}  // namespace tovak
