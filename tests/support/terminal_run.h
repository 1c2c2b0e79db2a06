// Runs a program on a pseudo-terminal for tests of interactive use: keys typed
// into it, its screen output read back.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_support {

class TerminalRun {
  public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts program with args (not counting argv[0]) with a new 80x24 terminal
    // as its standard input, output and error, and the given variables set on
    // top of this process's environment.
    TerminalRun(const std::string& program, const std::vector<std::string>& args,
                const Environment& environment);
    ~TerminalRun();  // kills the program if it still runs
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    bool started() const { return child_ > 0; }

    // Sends keys as typed: "\r" is Enter, "\t" Tab, "\x04" Ctrl-D.
    void Type(std::string_view keys);

    // Reads the program's output until `text` shows after what earlier calls
    // found, and moves past it. False when the program ends or stays silent for
    // 30 seconds first (a hang guard, not a speed check).
    bool WaitFor(std::string_view text);

    // Waits for the program to end, reading what it still writes (killing it
    // when it stays silent without ending). Its exit status, or -1 when it did
    // not exit normally.
    int Finish();

    // Everything written so far, carriage returns left out.
    const std::string& output() const { return output_; }

  private:
    bool ReadMore();  // false at the end of the output or after the silence

    pid_t child_ = -1;
    int master_ = -1;
    std::string output_;
    size_t found_ = 0;     // output_ up to here is matched already
    bool silent_ = false;  // a read waited in vain
};

}  // namespace test_support
