/*
 * Prepares a private X session for each test and launches programs on it. Both ways of launching
 * end in Start, which dereferences the session, so SetUp must have succeeded first.
 */
#include "desktop_test.h"

#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "ordinary_user.h"

namespace desktop {
namespace {

constexpr char kSetpriv[] = "/usr/bin/setpriv";

}  // namespace

void DesktopTest::SetUp() {
    // FAIL and GTEST_SKIP both return from here with session_ still null, so an overriding SetUp
    // must check for either before going on.
    if (!XSession::ToolsAvailable()) {
        const char* required = std::getenv("TOVAK_DESKTOP_TESTS");
        if (required && std::strcmp(required, "required") == 0)
            FAIL() << "Xvfb, openbox or setxkbmap is missing (scripts/install-deps.sh)";
        GTEST_SKIP() << "Xvfb, openbox or setxkbmap is missing";
    }
    session_ = std::make_unique<XSession>(ScreenSize());
    ASSERT_TRUE(session_->ok()) << session_->failure();
}

std::unique_ptr<ProgramRun> DesktopTest::Start(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::vector<std::string>& extra_env) {
    return std::make_unique<ProgramRun>(*session_, program, args, home_, extra_env);
}

std::unique_ptr<ProgramRun> DesktopTest::StartAsOrdinaryUser(
    const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::string>& extra_env) {
    // Only root can switch to another user; anyone else is taken as ordinary already.
    if (::geteuid() != 0) return Start(program, args, extra_env);
    test_support::GiveToOrdinaryUser(home_.path());
    const std::string user = std::to_string(test_support::kOrdinaryUser);
    // Clearing the groups drops root's supplementary groups, which would otherwise still grant
    // access.
    std::vector<std::string> wrapped = {"--reuid=" + user, "--regid=" + user, "--clear-groups",
                                        program};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    return Start(kSetpriv, wrapped, extra_env);
}

}  // namespace desktop
