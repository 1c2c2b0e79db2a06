/*
 * Fills one list in three filtered passes, so the order of the passes alone decides which entries
 * survive when the limit is reached.
 */
#include "platform/history_merge.h"

#include <algorithm>

namespace platform {

std::vector<std::string> MergeHistories(const std::vector<std::string>& window,
                                        const std::vector<std::string>& loaded,
                                        const std::vector<std::string>& disk, std::size_t limit,
                                        const SameEntry& same) {
    const auto holds = [&same](const std::vector<std::string>& list, const std::string& entry) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& e) { return same(e, entry); });
    };
    std::vector<std::string> merged;
    const auto add = [&](const std::string& entry) {
        if (merged.size() < limit && !entry.empty() && !holds(merged, entry))
            merged.push_back(entry);
    };
    for (const std::string& entry : window)
        if (!holds(loaded, entry)) add(entry);
    for (const std::string& entry : disk) add(entry);
    // Entries the first pass took come round again and drop out as duplicates. With window {c, a},
    // loaded {a}, disk {b}, the result is c, b, a; a limit of 2 loses a.
    for (const std::string& entry : window) add(entry);
    return merged;
}

}  // namespace platform
