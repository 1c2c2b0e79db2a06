// Test helper: runs a text routine on a roomy buffer and returns its text,
// checking that the returned count is the stored length.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

template <typename Write>
std::string TextOf(Write write) {
    static char buffer[16384];
    std::memset(buffer, 'X', sizeof buffer);
    int count = write(buffer, sizeof buffer);
    EXPECT_EQ(count, static_cast<int>(std::strlen(buffer)));
    return std::string(buffer, std::strlen(buffer));
}
