/*
 * Runs a program to its end with its standard streams tied to scratch files, then reads the two
 * output files back. With files in place of pipes, neither side can block on a full pipe, however
 * much is written. The files are unlinked when the call returns, so their contents are read before
 * that.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace test_support {
namespace {

// A scratch file holding the given contents, removed again at the end.
class TempFile {
  public:
    explicit TempFile(const std::string& contents = "") {
        char name[] = "/tmp/cli-test-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return;
        path_ = name;
        // write may take only part of what is left: if 4 of 10 bytes go, done becomes 4 and the
        // next call starts at the fifth.
        for (size_t done = 0; done < contents.size();) {
            const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fd);
    }
    ~TempFile() {
        if (!path_.empty()) unlink(path_.c_str());
    }
    // A copy would unlink the same path when it went, taking the file from the other.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ChildRun RunChild(const std::string& program, std::vector<std::string> args,
                  const std::string& input) {
    TempFile in(input), out, err;
    ChildRun run;
    // An empty path means mkstemp failed; nothing is started and status stays -1.
    if (in.path().empty() || out.path().empty() || err.path().empty()) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so the program name is inserted before and
    // args must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(out.path());
    run.err = ReadFile(err.path());
    return run;
}

}  // namespace test_support
