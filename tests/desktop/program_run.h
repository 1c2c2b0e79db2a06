// One run of a finished program on a test X server, in a home folder of its own,
// so that its settings, history and INI files are the test's and nobody else's.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class XSession;

// A scratch folder, removed with everything in it at the end.
class ScratchHome {
  public:
    ScratchHome();
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    const std::string& path() const { return path_; }
    // XDG_CONFIG_HOME inside it, where Qt programs keep their settings.
    std::string ConfigFolder() const { return path_ + "/.config"; }
    // The file where a Qt program of organisation and application keeps its
    // settings (QSettings' native format here).
    std::string SettingsFile(const std::string& organisation,
                             const std::string& application) const {
        return ConfigFolder() + "/" + organisation + "/" + application + ".conf";
    }

  private:
    std::string path_;
};

// The value of key ("name" or "group/name") in the INI file at path, as text;
// nullopt when the file or the key is missing.
std::optional<std::string> IniValue(const std::string& path, const std::string& key);
// Writes key := value into the INI file at path, creating it.
void SetIniValue(const std::string& path, const std::string& key, const std::string& value);

class ProgramRun {
  public:
    // Starts program with args on session's display, with HOME, XDG_CONFIG_HOME
    // and XDG_RUNTIME_DIR inside home, on Qt's xcb platform; extra_env entries
    // ("NAME=value") are added last. Standard output and error go to files.
    ProgramRun(const XSession& session, const std::string& program,
               const std::vector<std::string>& args, const ScratchHome& home,
               const std::vector<std::string>& extra_env = {});
    // Kills the program if it still runs.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t pid() const { return pid_; }
    bool Signal(int signal_number) const;
    // The exit status once the program has ended within timeout; a program killed
    // by a signal gives 128 + the signal's number.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
    std::string StandardOutput() const;
    std::string StandardError() const;

  private:
    pid_t pid_ = 0;
    std::optional<int> status_;
    std::string out_path_, err_path_;
};

}  // namespace desktop
