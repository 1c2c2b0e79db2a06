// Binary conversions inside a pattern.
#include <cstdint>
#include <string>

#include "formats/sfmts.h"
#include "text_of.h"

namespace {

struct BinaryCase {
    const char* pattern;
    int64_t value;
    std::string text;
};

std::string Binary(const char* pattern, int64_t v) {
    return TextOf([&](char* b, size_t n) { return BinaryText(b, n, pattern, v); });
}

TEST(BinaryText, WidthIsAMinimumDigitCount) {
    const std::string ones64(64, '1');
    const BinaryCase cases[] = {
        {"%b", 5, "101"},
        {"%b", 0, "0"},
        {"%0b", 0, "0"},
        {"%1b", 0, "0"},
        {"%8b", 5, "00000101"},
        {"%-8b", 3, "00000011"},  // dashes are skipped
        {"%--8b", 3, "00000011"},
        {"%4b", 255, "11111111"},  // never cuts significant bits
        {"%16b", -1, ones64},      // read unsigned: all 64 bits
        {"%b", INT64_MIN, "1" + std::string(63, '0')},
        {"%64b", 1, std::string(63, '0') + "1"},
        // Above 64: zeros for the positions above bit 63.
        {"%70b", 5, std::string(67, '0') + "101"},
        {"%65b", -1, "0" + ones64},
        // Digits are read up to the first character that is neither a dash nor a digit.
        {"%08.3b", 5, "00000101"},
        {"%8-3b", 5, std::string(80, '0') + "101"},  // 8, a skipped dash, 3: width 83
        {"%.9b", 5, "101"},                          // '.' ends the width at once
        {"%lb", 6, "110"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Binary(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

TEST(BinaryText, PatternTextAroundConversions) {
    const BinaryCase cases[] = {
        {"x=%b!", 2, "x=10!"},
        {"plain text", 7, "plain text"},
        {"", 7, ""},
        {"%%", 7, ""},  // "%%" writes nothing at all
        {"a%%b", 7, "ab"},
        {"%xb", 2, "10"},             // other letters inside a conversion are dropped
        {"%x%b", 2, "b"},             // a second percent sign closes it: the b is literal
        {"%5", 2, ""},                // a conversion left open writes nothing
        {"[%3b|%b]", 2, "[010|10]"},  // every conversion gets the same value
        {"%b%b%b", 1, "111"},
        {"%%%8b", 1, "00000001"},  // a closed "%%", then a conversion
    };
    for (const auto& c : cases)
        EXPECT_EQ(Binary(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
    EXPECT_EQ(Binary(nullptr, 5), "");
}

}  // namespace
