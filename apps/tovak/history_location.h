// Where tovak-cli keeps the history of its interactive lines.
#pragma once

#include <optional>
#include <string>

namespace tovak {

// "$XDG_STATE_HOME/tovak/history" when that variable holds an absolute path,
// else "$HOME/.local/state/tovak/history"; none when neither gives one. Either
// argument may be null (the variable is not set).
std::optional<std::string> HistoryFilePath(const char* xdgStateHome, const char* home);

// Creates the folders of `file` that are missing (mode 0700, as state is
// private). Returns an empty text on success, else what failed, e.g.
// "/x/tovak: Permission denied".
std::string CreateFoldersOf(const std::string& file);

}  // namespace tovak
