// Test helper: what glibc's printf makes of a whole format as the user wrote it,
// with arguments of the C types that format reads. The code under test never
// hands the user's format to the C library, so this is an independent reference.
// (A spare trailing argument is passed and ignored, so that formats without
// conversions need no special call.)
#pragma once

#include <cstdio>
#include <string>

template <typename... Args>
std::string GlibcText(const std::string& format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format.c_str(), args..., 0);
    if (n < 0) return "<error>";
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), args..., 0);
    text.resize(static_cast<size_t>(n));
    return text;
}
