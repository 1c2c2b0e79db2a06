/*
 * Builds the path of a fallback file below the user's state folder and prepares the program's
 * folder for it. Errors in making the folder are not reported here; they show when the caller
 * writes to the returned path.
 */
#include "platform/fallback_file.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::filesystem::path StateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // An empty value is not absolute either, so it also leads to HOME.
    if (state && std::filesystem::path(state).is_absolute()) return state;
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::filesystem::path(home) / ".local" / "state";
}

}  // namespace

std::string fallback_file(const std::string& program_folder, const std::string& file_name) {
    const std::filesystem::path state = StateFolder();
    if (state.empty()) return {};
    const std::filesystem::path folder = state / program_folder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Only the user's: what it holds was typed by them.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    return (folder / file_name).string();
}

}  // namespace platform
