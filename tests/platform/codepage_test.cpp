#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Codepage, OemDefaultIs437) {
    EXPECT_EQ(codepage::oem_code_page(), 437);
    // 0x82 is e-acute, 0xE1 the German sharp s (used as beta), 0xDB the full block.
    EXPECT_EQ(codepage::oem_to_utf16(0x82), u'\u00e9');
    EXPECT_EQ(codepage::oem_to_utf16(0xE1), u'\u00df');
    EXPECT_EQ(codepage::oem_to_utf16(0xDB), u'\u2588');
    EXPECT_EQ(codepage::oem_to_utf16('A'), u'A');
}

TEST(Codepage, Utf16ToOem) {
    char out[4];
    EXPECT_EQ(codepage::utf16_to_oem(u'A', out), 1);
    EXPECT_STREQ(out, "A");
    EXPECT_EQ(codepage::utf16_to_oem(u'\u00e9', out), 1);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0x82);
    // The smiling face is not in 437: the default character.
    EXPECT_EQ(codepage::utf16_to_oem(u'\u263a', out), 1);
    EXPECT_STREQ(out, "?");
    EXPECT_EQ(codepage::utf16_to_oem(0, out), 0);
    EXPECT_STREQ(out, "");
}

TEST(Codepage, SwitchingOemPage) {
    ASSERT_TRUE(codepage::set_oem_code_page(866));
    EXPECT_EQ(codepage::oem_to_utf16(0x80), u'\u0410');  // Cyrillic capital A
    EXPECT_FALSE(codepage::set_oem_code_page(99999));
    EXPECT_EQ(codepage::oem_code_page(), 866);
    ASSERT_TRUE(codepage::set_oem_code_page(437));
}

TEST(Codepage, AnsiRoundTrip) {
    EXPECT_EQ(codepage::ansi_code_page(), 1252);
    EXPECT_EQ(codepage::utf8_to_ansi("caf\xc3\xa9"), "caf\xe9");
    EXPECT_EQ(codepage::ansi_to_utf8("caf\xe9 \x80"), "caf\xc3\xa9 \xe2\x82\xac");  // euro sign
    EXPECT_EQ(codepage::utf8_to_ansi("\xe2\x98\xba"), "?");                         // not in 1252
    EXPECT_EQ(codepage::utf8_to_ansi("a\xc3(b"), "a?(b");        // broken sequence
    EXPECT_EQ(codepage::utf8_to_ansi("\xf0\x9f\x98\x80"), "?");  // beyond 16 bits
}

TEST(Codepage, AnsiConversionListsTheMissingCharacters) {
    std::vector<codepage::missing_character> missing;
    // Ω, a broken sequence and an emoji are missing; é, € and a real '?' are not.
    EXPECT_EQ(codepage::utf8_to_ansi("\u03a9\u00e9?\xc3(\u20ac\U0001F600", missing),
              "?\xe9?" "?(\x80?");
    EXPECT_EQ(missing, (std::vector<codepage::missing_character>{
                           {0, U'\u03a9'}, {3, U'\uFFFD'}, {6, U'\U0001F600'}}));
    EXPECT_EQ(codepage::utf8_to_ansi("plain", missing), "plain");
    EXPECT_TRUE(missing.empty());
}
