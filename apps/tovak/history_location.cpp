#include "apps/tovak/history_location.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace tovak {
namespace {

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::optional<std::string> HistoryFilePath(const char* xdgStateHome, const char* home) {
    // A relative XDG_STATE_HOME is to be ignored, as the base-directory rules say.
    if (IsAbsolute(xdgStateHome)) return std::string(xdgStateHome) + "/tovak/history";
    if (IsAbsolute(home)) return std::string(home) + "/.local/state/tovak/history";
    return std::nullopt;
}

std::string CreateFoldersOf(const std::string& file) {
    // Each folder from the root down; one that exists already is fine.
    for (size_t slash = file.find('/', 1); slash != std::string::npos;
         slash = file.find('/', slash + 1)) {
        const std::string folder = file.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return folder + ": " + std::strerror(errno);
    }
    return {};
}

}  // namespace tovak
