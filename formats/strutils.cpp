/*
 * Formats into a stack buffer, then copies the characters stored there into a string.
 */
#include "formats/strutils.h"

#include <cstdarg>
#include <cstdio>

std::string text_printf(const char* format, ...) {
    char scratch[4096];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(scratch, sizeof scratch, format, args);
    va_end(args);
    if (written < 0) return std::string();
    // vsnprintf returns the untruncated length, so 5000 becomes 4095, the characters stored before
    // the terminator.
    size_t length = static_cast<size_t>(written) < sizeof scratch ? static_cast<size_t>(written)
                                                                  : sizeof scratch - 1;
    return std::string(scratch, length);
}
