// tovak-cli as a program: arguments, standard input, exit status and output.
// The golden outputs come from derive_expected.c.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "printf_line.h"

extern char** environ;

namespace {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch file that is removed again.
class TempFile {
  public:
    explicit TempFile(const std::string& contents = "") {
        char name[] = "/tmp/tovak-cli-test-XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        path_ = name;
        if (!contents.empty()) {
            EXPECT_EQ(write(fd, contents.data(), contents.size()),
                      static_cast<ssize_t>(contents.size()));
        }
        close(fd);
    }
    ~TempFile() { unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Runs tovak-cli with args, feeding stdinText on its standard input.
CliRun RunCli(std::vector<std::string> args, const std::string& stdinText = "") {
    TempFile in(stdinText), out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    args.insert(args.begin(), TOVAK_CLI);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    CliRun run;
    pid_t pid;
    if (posix_spawn(&pid, TOVAK_CLI, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out.path());
    run.err = ReadFile(err.path());
    return run;
}

std::string Golden(const char* name) {
    return ReadFile(std::string(GOLDEN_DIR "/") + name);
}

std::string IntegerLine(long long n) {
    return Printf("%65Ld i", n) + "\n";
}

TEST(TovakCli, PrintsThePaneOfTheDefaultOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* golden;
    };
    const Case cases[] = {
        {{"4k7//10k"}, "parallel_resistors.out"},
        {{"x = 0x1F", "x << 3"}, "variable_and_shift.out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::string golden = Golden(c.golden);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(run.out, golden);
    }
}

TEST(TovakCli, ReadsOneInputPerLineWithoutArguments) {
    const CliRun run = RunCli({"--options", "0x40000"}, "1+1\n\nx=2\r\nx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              IntegerLine(2) + std::string(67, ' ') + "\n" + IntegerLine(2) + IntegerLine(2));
    EXPECT_EQ(RunCli({}, "").out, "") << "no input, no output";
}

TEST(TovakCli, ArgumentsThatAreNoOptionsAreInputs) {
    EXPECT_EQ(RunCli({"--options", "0x40000", "-5+3"}).out, IntegerLine(-2));
    // After -- even an option's name is an expression: --options decrements a
    // variable of that name, --case-sensitive is --case - sensitive.
    EXPECT_EQ(RunCli({"--options", "0x40000", "--", "--options", "--case-sensitive"}).out,
              IntegerLine(-1) + IntegerLine(-1));
}

TEST(TovakCli, ErrorCaretCountsCharactersNotBytes) {
    const CliRun run = RunCli({"--options", "0x40000", "'\u00e9' 1", "'\u00e9'"});
    EXPECT_EQ(run.out, Printf("%-64s", "---^") + "\n" +
                           Printf("%66.66s ", "Error: operator expected at 3\n\n") + "\n" +
                           IntegerLine(233) + std::string(61, ' ') + "'\u00e9'  c\n");
}

TEST(TovakCli, UsageErrorsExitWithTwoAndOneLine) {
    const std::vector<std::string> cases[] = {
        {"--binwide"}, {"--options", "0xZZ", "1"}, {"1", "--options", "-3"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
        EXPECT_EQ(run.err.rfind("tovak-cli: ", 0), 0u);
    }
}

TEST(TovakCli, HelpPrintsTheUsage) {
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out.rfind(
            "usage: tovak-cli [--options N] [--binwide N] [--case-sensitive] [EXPR ...]\n", 0),
        0u);
}

}  // namespace
