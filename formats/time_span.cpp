// A count of seconds as 6000-year, year, day, hour, minute and second parts.
#include <cstdint>

#include "formats/bounded_text.h"
#include "formats/sfmts.h"

namespace {

struct TimeUnit {
    uint64_t seconds;
    const char* format;  // each part ends in one space
};

constexpr uint64_t kYear = 31557600;  // 365.25 days
constexpr TimeUnit kTimeUnits[] = {
    {6000 * kYear, "%d:c "}, {kYear, "%d:y "}, {86400, "%d:d "},
    {3600, "%d:h "},         {60, "%d:m "},    {1, "%d:s "},
};
constexpr int kUnitCount = sizeof kTimeUnits / sizeof kTimeUnits[0];

}  // namespace

int TimeSpanText(char* buffer, size_t size, int64_t v) {
    // Parts of the unsigned count; the largest, UINT64_MAX / (6000 years), is
    // 97423674, so every part fits the 32 bits it is written with.
    uint64_t rest = static_cast<uint64_t>(v);
    int32_t parts[kUnitCount];
    int first = -1, last = -1;
    for (int k = 0; k < kUnitCount; ++k) {
        parts[k] = static_cast<int32_t>(rest / kTimeUnits[k].seconds);
        rest %= kTimeUnits[k].seconds;
        if (parts[k] != 0) {
            if (first < 0) first = k;
            last = k;
        }
    }
    if (first < 0) return FormatBounded(buffer, size, "0s");
    BoundedText text(buffer, size);
    for (int k = first; k <= last; ++k) text.Format(kTimeUnits[k].format, parts[k]);
    return text.Length();
}
