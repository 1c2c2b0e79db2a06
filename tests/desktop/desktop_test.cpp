#include "desktop_test.h"

#include <cstdlib>
#include <cstring>

namespace desktop {

void DesktopTest::SetUp() {
    if (!XSession::ToolsAvailable()) {
        const char* required = std::getenv("TOVAK_DESKTOP_TESTS");
        if (required && std::strcmp(required, "required") == 0)
            FAIL() << "Xvfb, openbox or setxkbmap is missing (scripts/install-deps.sh)";
        GTEST_SKIP() << "Xvfb, openbox or setxkbmap is missing";
    }
    session_ = std::make_unique<XSession>();
    ASSERT_TRUE(session_->ok()) << session_->failure();
}

std::unique_ptr<ProgramRun> DesktopTest::Start(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::vector<std::string>& extra_env) {
    return std::make_unique<ProgramRun>(*session_, program, args, home_, extra_env);
}

}  // namespace desktop
