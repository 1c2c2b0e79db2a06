/*
 * Loads and saves the program's state through a settings::registry under a single key.
 * LoadSettings starts from the defaults of StoredSettings and replaces what it can read;
 * SaveSettings writes the same values back under the same names, so the two must change together.
 * Each opens the key itself and closes it when done.
 */
#include "apps/tovak/stored_settings.h"

#include <array>
#include <optional>

#include "apps/tovak/display_options.h"
#include "apps/tovak/history_entries.h"
#include "formats/strutils.h"
#include "platform/settings.h"

namespace tovak {
namespace {

const QString kKey = QStringLiteral("\\SOFTWARE\\KNB\\ZOMAR");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kOpacity = QStringLiteral("Opacity");
const QString kBinWide = QStringLiteral("BinWide");
const QString kOptions = QStringLiteral("Options");
const QString kInput = QStringLiteral("Str");
const QString kCompletion = QStringLiteral("Completion");

QString HistoryValueName(int i) {
    return QString::fromStdString(text_printf("HIST%02d", i));
}

}  // namespace

StoredSettings LoadSettings(settings::registry& registry) {
    StoredSettings s;
    if (!registry.open_key(kKey, settings::access::read)) return s;
    // Read in this order, and stop at the first that fails.
    std::array<std::optional<int>, 5> values;
    const QString* names[] = {&kTop, &kLeft, &kOpacity, &kBinWide, &kOptions};
    bool complete = true;
    // The five numbers are taken together or not at all: if Opacity is missing, Top and Left keep
    // their defaults as well. The history and the rest are read either way.
    for (size_t i = 0; i < values.size() && complete; ++i)
        complete = (values[i] = registry.read_integer(*names[i])).has_value();
    if (complete) {
        s.top = *values[0];
        s.left = *values[1];
        s.opacityLevel = ClampOpacityLevel(*values[2]);
        s.binWide = ClampBinWide(*values[3]);
        s.options = static_cast<uint32_t>(*values[4]);
    }
    for (int i = 0; i < kStoredHistoryEntries; ++i) {
        const QString entry = TrimmedEntry(registry.read_string(HistoryValueName(i)));
        // An empty slot ends the list, so the entries must be stored without gaps.
        if (entry.isEmpty()) break;
        s.history << entry;
    }
    s.input = TrimmedEntry(registry.read_string(kInput));
    // A missing value counts as switched on.
    s.completion = registry.read_integer(kCompletion).value_or(1) != 0;
    registry.close_key();
    return s;
}

bool SaveSettings(const StoredSettings& s, settings::registry& registry) {
    if (!registry.open_key(kKey, settings::access::all)) return false;
    // Unused slots are written too, as empty strings, which wipes older entries and marks the end
    // for LoadSettings.
    for (int i = 0; i < kStoredHistoryEntries; ++i)
        registry.write_string(HistoryValueName(i), i < s.history.size() ? s.history[i] : QString());
    registry.write_string(kInput, s.input);
    registry.write_integer(kTop, s.top);
    registry.write_integer(kLeft, s.left);
    registry.write_integer(kOpacity, s.opacityLevel);
    registry.write_integer(kBinWide, s.binWide);
    registry.write_integer(kOptions, static_cast<int>(s.options));
    registry.write_integer(kCompletion, s.completion ? 1 : 0);
    return registry.close_key();
}

}  // namespace tovak
