// Pemrix's Scanf mode: a user's scanf format applied to a data text. A plain
// function of its texts; the result is cut at 4095 characters.
#pragma once

#include <string>

// Scans `data` (its first 4095 characters) with the user's format and lists the
// value of every conversion the format names, ", " between them; conversions the
// scan did not reach show 0 or the empty text. `assigned`, when given, receives
// the scan's return value (fields assigned, or EOF). The scan stops before a
// conversion that would make the scanner allocate or use positional arguments;
// it and every later conversion keep their entries, unassigned. Only the first
// 127 conversions count.
std::string ScanValues(const char* format, const char* data, int* assigned = nullptr);
