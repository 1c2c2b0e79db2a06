// Every text routine, given less room than its text needs, stores the leading part
// of the text, terminates it inside the room and touches nothing beyond it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "formats/sfmts.h"

namespace {

using Write = std::function<int(char*, size_t)>;

struct RoutineCase {
    const char* name;
    Write write;
    size_t full_length;  // the length of the whole text, counted by hand
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const RoutineCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Lengths leave out the terminator. The pattern with two conversions adds up as 2 for "x=", 70
// digits, a bar, nothing for "%%", a bar, 64 ones and "!", so 139. The huge width has a text of
// 2^32 characters, more than any buffer here holds.
const RoutineCase kCases[] = {
    {"EngineeringText", [](char* b, size_t n) { return EngineeringText(b, n, -1234.5); }, 7},
    {"EngineeringText exponent", [](char* b, size_t n) { return EngineeringText(b, n, -LDBL_MAX); },
     11},
    {"ExponentText", [](char* b, size_t n) { return ExponentText(b, n, -LDBL_MAX); }, 10},
    {"ComputingSizeText", [](char* b, size_t n) { return ComputingSizeText(b, n, -1536.0L); }, 6},
    {"ComputingSizeText nan", [](char* b, size_t n) { return ComputingSizeText(b, n, -kInf); }, 4},
    {"TimeSpanText", [](char* b, size_t n) { return TimeSpanText(b, n, -1); }, 38},
    {"TimeSpanText zero", [](char* b, size_t n) { return TimeSpanText(b, n, 0); }, 2},
    {"DegreesText", [](char* b, size_t n) { return DegreesText(b, n, kInf); }, 36},
    {"BinaryText", [](char* b, size_t n) { return BinaryText(b, n, "x=%70b|%%|%-8b!", -1); },
     2 + 70 + 1 + 1 + 64 + 1},
    {"BinaryText huge width",
     [](char* b, size_t n) { return BinaryText(b, n, "%99999999999999999999999b", 5); },
     size_t{1} << 32},
    {"CharText control", [](char* b, size_t n) { return CharText(b, n, 0); }, 10},
    {"CharText backslash", [](char* b, size_t n) { return CharText(b, n, 92); }, 7},
    {"CharText 255", [](char* b, size_t n) { return CharText(b, n, 255); }, 8},
    {"WideCharText", [](char* b, size_t n) { return WideCharText(b, n, u'\u00e9'); }, 4},
    {"FractionText", [](char* b, size_t n) { return FractionText(b, n, -2.5, 0); }, 6},
    {"FractionText fixed", [](char* b, size_t n) { return FractionText(b, n, 1e300, 0); }, 308},
    {"FractionText largest", [](char* b, size_t n) { return FractionText(b, n, -LDBL_MAX, 0); },
     4941},
};

constexpr size_t kGuard = 32;
// Not zero, so that a terminator written past the room shows as a change.
constexpr char kGuardByte = '\x5a';

class BoundedOutput : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(BoundedOutput, StoresTheLeadingPartWithinTheRoom) {
    const RoutineCase& c = GetParam();
    // The whole text, from a buffer with room to spare (all but the huge width).
    const size_t roomy = c.full_length < 16384 ? c.full_length + 64 : 16384;
    std::vector<char> big(roomy, kGuardByte);
    // The count is the characters stored, without the terminator: the huge width, cut at 16384
    // bytes, must give 16383.
    const int big_count = c.write(big.data(), big.size());
    const std::string whole(big.data(), static_cast<size_t>(big_count));
    if (c.full_length < roomy) {
        ASSERT_EQ(whole.size(), c.full_length);
    }

    std::vector<size_t> sizes = {0, 1, 2, 3, 4, 5, 7, 8, 9, 16, 64, 255, 256, 300};
    // For length 7 these are 7, 8 and 9: the last character lost, an exact fit with the
    // terminator, and one byte to spare.
    for (size_t k = 0; k < 3; ++k) sizes.push_back(c.full_length + k);  // exactly at the end
    for (size_t size : sizes) {
        // Keeps the sizes around 2^32 from being allocated; for short texts it also drops the
        // larger fixed sizes, so length 7 (roomy 71) goes no higher than 64.
        if (size > roomy) continue;
        std::vector<char> memory(size + kGuard, kGuardByte);
        const int count = c.write(memory.data(), size);
        // Size 0 is apart because size - 1 would wrap to the largest size_t and the minimum would
        // become the full length.
        const size_t stored = size == 0 ? 0 : std::min(c.full_length, size - 1);
        ASSERT_EQ(count, static_cast<int>(stored)) << "size " << size;
        for (size_t k = size; k < memory.size(); ++k)
            ASSERT_EQ(memory[k], kGuardByte) << "size " << size << ", byte " << k << " written";
        // With no room there is no terminator to look for; the guard loop has already checked the
        // bytes from the first one on.
        if (size == 0) continue;
        ASSERT_EQ(memory[stored], '\0') << "size " << size;
        ASSERT_EQ(std::string(memory.data(), stored), whole.substr(0, stored)) << "size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoutine, BoundedOutput, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest wants names of letters, digits and underscores, unique
                             // in the suite: "BinaryText huge width" becomes
                             // BinaryText_huge_width. Two names in kCases that differ only in
                             // punctuation would collide.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
