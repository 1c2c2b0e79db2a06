// tovak's settings kept between runs: the window's place, the display options and
// the input history, under the key "\SOFTWARE\KNB\ZOMAR" of the user's settings.
//
// Values of the key:
//   "Top", "Left"      the window's origin (its client area's top-left corner)
//   "Opacity"          OpacityLevel, 20..255
//   "BinWide"          BinWide, 1..64
//   "Options"          the display options word
//   "HIST00".."HIST29" the history, top entry first, then empty strings
//   "Str"              the input text
//   "Completion"       1: the input line offers names and signatures, 0: not
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "apps/tovak/display_options.h"

namespace settings {
class registry;
}

namespace tovak {

struct StoredSettings {
    int top = 200;
    int left = 200;
    int32_t opacityLevel = kDefaultOpacityLevel;
    int32_t binWide = kDefaultBinWide;
    uint32_t options = kDefaultOptions;
    QStringList history;  // in list order
    QString input;
    bool completion = true;
};

// The number of history entries kept.
constexpr int kStoredHistoryEntries = 30;

// Reads the settings from registry. The five integers count all or none: when the
// key is missing or any of them is missing or not an integer, all five keep their
// defaults. Opacity is brought into 20..255 and BinWide into 1..64. The history is
// HIST00, HIST01, ... trimmed, up to the first that is empty (or blank); "Str"
// gives the input, trimmed. "Completion" counts on its own: 0 turns completion
// off, anything else or nothing leaves it on.
StoredSettings LoadSettings(settings::registry& registry);

// Writes settings into registry, creating the key: the first 30 history entries and
// empty strings after them (so a shorter list erases an older tail), "Str" as it
// is, then "Top", "Left", "Opacity", "BinWide", "Options" and "Completion". False when the key
// cannot be opened for writing or the values cannot be stored.
bool SaveSettings(const StoredSettings& settings, settings::registry& registry);

}  // namespace tovak
