// tovak's settings file (ZOMAR.conf, in QSettings' INI format) after a hand
// edit or a crash damaged it: read line by line, every entry that can be read is
// kept, and the damaged file itself is kept aside under a dated name.
//
// Damage is anything that the settings store would not read back as written: a
// section header without its ']', a line that is neither a header, a comment nor
// "key=value", bytes that are not UTF-8, a value that the store would split into
// a list (an unquoted comma), or a value in a form of its own ("@...") that
// tovak never writes.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovak {

// The entries read from the file's [General] section (where the settings of the
// key live), in the file's order, and whether anything was damaged.
struct SettingsText {
    std::vector<std::pair<std::string, std::string>> entries;  // name, value (UTF-8)
    bool damaged = false;
};

// Reads a settings file's text:
//   line    = blank | ";" comment | "#" comment | "[" name "]" | name "=" value
//   value   = { plain | '"' quoted '"' } with the escapes \a \b \f \n \r \t \v
//             \" \\ \' \xHHHH and \0oo; an unquoted ',' is kept as a character
//             (a history entry holds commas) but counts as damage.
// A header without ']' names the section by the rest of its line. An entry that
// cannot be read is left out.
SettingsText ReadSettingsText(std::string_view text);

// The entries to write back: the history values HIST00 to HIST29 that could be
// read and are not empty, renumbered from HIST00 in their order (so one bad
// entry does not end the list), and every other entry as read.
std::vector<std::pair<std::string, std::string>> EntriesToKeep(const SettingsText& read);

// "<path>.damaged-YYYYMMDD-HHMMSS" for the local time `when`.
std::string DamagedCopyName(const std::string& path, std::time_t when);

struct RescuedSettings {
    std::vector<std::pair<std::string, std::string>> entries;  // EntriesToKeep
    std::string keptAs;  // where the damaged file now is; empty when it could not move
};

// When the file at path is damaged: moves it to DamagedCopyName(path, now) and
// gives what to write into the new file. nullopt when the file is missing,
// unreadable or whole.
std::optional<RescuedSettings> RescueDamagedSettings(const std::string& path, std::time_t now);

}  // namespace tovak
