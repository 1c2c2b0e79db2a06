// Where a program writes what it could not save in its usual place, when it
// must end without asking: the user's state folder ($XDG_STATE_HOME, or
// ~/.local/state when that is unset or not absolute), in a folder of the program.
#pragma once

#include <string>

namespace platform {

// "<state folder>/<program_folder>/<file_name>"; the folders are made (mode
// 0700) when missing. Empty when there is no home to put it in.
std::string fallback_file(const std::string& program_folder, const std::string& file_name);

}  // namespace platform
