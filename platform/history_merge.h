// Two windows of one program, each with its own copy of a history list, save
// in turn: the second must not write its list over the first one's.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using SameEntry = std::function<bool(const std::string&, const std::string&)>;

// The list to save when the file on disk holds `disk` while this window loaded
// `loaded` and now holds `window`: the window's entries that it did not load (its
// own new ones) in its order, then the disk's entries, then the window's other
// entries; an entry that `same` finds equal to an earlier one, and an empty one,
// is dropped; the result is cut to `limit` entries. So neither window's new
// entries are lost while the list has room, and the newest of this window's
// come first.
std::vector<std::string> MergeHistories(const std::vector<std::string>& window,
                                        const std::vector<std::string>& loaded,
                                        const std::vector<std::string>& disk, std::size_t limit,
                                        const SameEntry& same);

}  // namespace platform
