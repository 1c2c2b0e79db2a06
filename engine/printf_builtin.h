// The printf-style built-in behind the names fprn, prn and printf.
#pragma once

#include <cstdint>

struct value;

// Formats `args` (count of them) with `format` into `out`, which holds 256
// bytes: the format is cut into pieces, each ending after a conversion letter,
// and each piece uses one argument, so text after the last conversion shows
// only when an argument is left for it. Standard conversions go through the C
// library, rebuilt with the argument widths of this language (after 'l' and by
// default the low 32 bits, after 'L' 64, after 'h' 16; floats as double unless
// 'L'); the letters B S N t D b C F and %lc use the number formatters. A null
// format gives the empty text. At most 255 characters are written and then a
// terminator; returns the count written.
int64_t PrintfBuiltin(char* out, const char* format, int count, const value* args);
