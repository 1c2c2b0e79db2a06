// The fixture of the tests that run the finished programs under a real window
// manager: each test gets a fresh X server with Openbox and a scratch home.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program_run.h"
#include "x_session.h"
#include "x_windows.h"

namespace desktop {

class DesktopTest : public ::testing::Test {
  protected:
    // Skips the test when Xvfb or Openbox is missing, unless the environment has
    // TOVAK_DESKTOP_TESTS=required (as the project's test script sets), where that
    // is a failure: a run that must test the desktop cannot quietly skip it.
    void SetUp() override;

    XSession& session() { return *session_; }
    Display* display() { return session_->display(); }
    ScratchHome& home() { return home_; }

    // Starts program on this test's server, in its scratch home.
    std::unique_ptr<ProgramRun> Start(const std::string& program,
                                      const std::vector<std::string>& args = {},
                                      const std::vector<std::string>& extra_env = {});
    // The same as an ordinary user (nobody, when the test runs as root: root may
    // write any file), after giving the scratch home to that user.
    std::unique_ptr<ProgramRun> StartAsOrdinaryUser(const std::string& program,
                                                    const std::vector<std::string>& args = {},
                                                    const std::vector<std::string>& extra_env = {});

    // The size of the test server's screen; a test class may ask for another.
    virtual std::string ScreenSize() const { return "1280x1024x24"; }

  private:
    std::unique_ptr<XSession> session_;
    ScratchHome home_;
};

}  // namespace desktop
