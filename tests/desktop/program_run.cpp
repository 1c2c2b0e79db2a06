/*
 * Runs a program as a child process on a given X display, with its settings and output under a
 * scratch home, so tests can signal it, wait for it and read what it wrote. The constructor builds
 * the child's environment and spawns it; the output readers read files in the home, so that home
 * must outlive the run. The other methods go by the process id and an exit status that stays empty
 * until the child is reaped.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <QSettings>

#include "x_session.h"

extern char** environ;

namespace desktop {
namespace {

// A file that can't be opened reads as empty text.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process environment with entries replaced or added ("NAME=value") or
// removed ("-NAME").
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : changes) {
        const bool remove = change.starts_with('-');
        // The key keeps its "=" so that "HOME=" can't match "HOMEPAGE=x". An entry to set must
        // contain "=": without it the key would be empty and match every variable.
        const std::string key =
            remove ? change.substr(1) + "=" : change.substr(0, change.find('=') + 1);
        // Erasing before adding leaves one entry per name, so a later change to the same name
        // wins.
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(key); });
        if (!remove) env.push_back(change);
    }
    return env;
}

}  // namespace

std::optional<std::string> IniValue(const std::string& path, const std::string& key) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    const QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    const QVariant value = file.value(QString::fromStdString(key));
    // A missing file and a missing key both give nullopt.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

// The write reaches the file when the QSettings object is destroyed, before this returns.
void SetIniValue(const std::string& path, const std::string& key, const std::string& value) {
    QSettings file(QString::fromStdString(path), QSettings::IniFormat);
    file.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

ScratchHome::ScratchHome() {
    // mkdtemp fills in the X's in place, so this must be a writable array.
    char name[] = "/tmp/desktop-test-XXXXXX";
    if (mkdtemp(name)) path_ = name;
    std::filesystem::create_directories(ConfigFolder());
    std::filesystem::create_directories(path_ + "/runtime");
    // XDG_RUNTIME_DIR must be open to its owner alone, whatever the umask gave.
    chmod((path_ + "/runtime").c_str(), 0700);
}

ScratchHome::~ScratchHome() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ProgramRun::ProgramRun(const XSession& session, const std::string& program,
                       const std::vector<std::string>& args, const ScratchHome& home,
                       const std::vector<std::string>& extra_env) {
    // The count is shared by all runs in this process, so a second run in one home leaves the
    // first one's output readable.
    static int runs = 0;
    const std::string stem = home.path() + "/run" + std::to_string(++runs);
    out_path_ = stem + ".out";
    err_path_ = stem + ".err";

    std::vector<std::string> changes = {"DISPLAY=" + session.name(),
                                        "HOME=" + home.path(),
                                        "XDG_CONFIG_HOME=" + home.ConfigFolder(),
                                        "XDG_RUNTIME_DIR=" + home.path() + "/runtime",
                                        "QT_QPA_PLATFORM=xcb",
                                        "-WAYLAND_DISPLAY",
                                        "-XDG_SESSION_TYPE"};
    // Appended last, so a test's own entries override the defaults above.
    changes.insert(changes.end(), extra_env.begin(), extra_env.end());
    std::vector<std::string> env = Environment(changes);
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());

    // These point into the strings of argv and env, which must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argp, envp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The program starts with the signals' default actions and none blocked, as
    // from a desktop's menu, whatever this test run inherited: a shell's
    // background job, for one, ignores SIGINT, and the programs keep an ignored
    // stop signal ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    for (int number : {SIGINT, SIGQUIT, SIGHUP, SIGTERM}) sigaddset(&defaults, number);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags the two signal sets would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // A zero pid marks a failed start: Signal then returns false, WaitForExit returns nullopt at
    // once and the destructor does nothing.
    if (posix_spawn(&pid_, program.c_str(), &actions, &attributes, argp.data(), envp.data()) != 0)
        pid_ = 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() {
    // Once reaped, the pid may belong to another process, so it is signalled only while status_ is
    // empty.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ProgramRun::Signal(int signal_number) const {
    return pid_ > 0 && !status_ && kill(pid_, signal_number) == 0;
}

std::optional<int> ProgramRun::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && !status_) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Death by signal is reported as shells do: SIGTERM (15) gives 143, so it can't pass
            // for a clean 0.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        // Checked after waitpid, so even a zero timeout polls once. On timeout the child keeps
        // running and the caller may wait again.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

// Read afresh on each call, so a running program's output so far is visible.
std::string ProgramRun::StandardOutput() const {
    return ReadWhole(out_path_);
}
std::string ProgramRun::StandardError() const {
    return ReadWhole(err_path_);
}

}  // namespace desktop
