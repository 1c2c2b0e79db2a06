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

TEST(Codepage, AnsiConversionReportsWhatThePageLacks) {
    struct Case {
        const char* utf8;
        const char* bytes;
        std::vector<size_t> lacking;
    };
    const Case cases[] = {
        {"1+2", "1+2", {}},
        {"caf\xc3\xa9?", "caf\xe9?", {}},      // a real '?' is no loss
        {"1+\xce\xa9", "1+?", {2}},            // Greek capital omega
        {"\xd0\xb6+\xce\xa9", "?+?", {0, 2}},  // Cyrillic zhe, omega
        {"a\xc3(b", "a?(b", {1}},              // broken sequence
        {"\xf0\x9f\x98\x80x", "?x", {0}},      // beyond 16 bits
        {"\xe2\x82\xac", "\x80", {}},          // the euro sign is in 1252
    };
    for (const Case& c : cases) {
        const codepage::ansi_text text = codepage::utf8_to_ansi_reporting(c.utf8);
        EXPECT_EQ(text.bytes, c.bytes) << c.utf8;
        EXPECT_EQ(text.lacking, c.lacking) << c.utf8;
        EXPECT_EQ(codepage::utf8_to_ansi(c.utf8), c.bytes) << c.utf8;
    }
}
