// text_printf: printf into a new string of at most 4095 characters.
#include <gtest/gtest.h>

#include <string>

#include "formats/strutils.h"

namespace {

TEST(TextPrintf, FormatsLikePrintf) {
    EXPECT_EQ(text_printf("%d apples", 5), "5 apples");
    EXPECT_EQ(text_printf("Binary width = %u", 64u), "Binary width = 64");
    EXPECT_EQ(text_printf("HIST%02d", 7), "HIST07");
    // The L in the format must go with the long double argument. Sixteen significant digits are
    // asked for, and the zero before the point is not one of them, so sixteen threes follow it.
    EXPECT_EQ(text_printf("%.16Lg", 1.0L / 3), "0.3333333333333333");
    EXPECT_EQ(text_printf("%s|%5s|%-3s|", "a", "b", "c"), "a|    b|c  |");
    EXPECT_EQ(text_printf("%s", ""), "");
    EXPECT_EQ(text_printf("100%%"), "100%");
}

TEST(TextPrintf, KeepsAtMost4095Characters) {
    EXPECT_EQ(text_printf("%4095d", 7), std::string(4094, ' ') + "7");
    // One more and the last character is cut.
    EXPECT_EQ(text_printf("%4096d", 7), std::string(4095, ' '));
    // The cut can fall inside a later argument: 3000 a's leave room for 4095 - 3000 = 1095 b's.
    EXPECT_EQ(text_printf("%s%s", std::string(3000, 'a').c_str(), std::string(3000, 'b').c_str()),
              std::string(3000, 'a') + std::string(1095, 'b'));
}

TEST(TextPrintf, CountsAnEmbeddedZero) {
    // The expected string needs its explicit length of 3, since built from the bare literal it
    // would end at the zero and hold only "a".
    EXPECT_EQ(text_printf("a%cb", 0), std::string("a\0b", 3));
}

}  // namespace
