// A 64-bit value shown as a Unix time stamp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tovak {

// The low 32 bits of v read as unsigned seconds since 1970-01-01 00:00:00 UTC (so
// 1970 to 2106; negative values wrap), written like the strftime pattern
// "%a, %b %d %H:%M:%S %Y" in the C locale whatever the process locale: 0 gives
// "Thu, Jan 01 00:00:00 1970". Follows the formatters' buffer contract: at most
// size - 1 characters and a terminator; returns the count stored.
int UnixTimeText(char* buffer, size_t size, int64_t v);

}  // namespace tovak
