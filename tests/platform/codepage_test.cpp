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

// The strict conversion: the page's byte for each character it holds, stray bytes
// as they are, and each character the page lacks reported with its column.
TEST(Codepage, StrictConversionKeepsStrayBytes) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xe9 \x80"},  // e-acute and the euro sign
        {"1 + \xe9", "1 + \xe9"},                      // a Latin-1 byte, not UTF-8
        {"a\xc3(b", "a\xc3(b"},                        // a sequence cut short
        {"\x80\xbf", "\x80\xbf"},                      // continuation bytes alone
        {"\xc0\xaf", "\xc0\xaf"},                      // an overlong '/'
        {"\xed\xa0\x80", "\xed\xa0\x80"},              // a surrogate
        {"\xf4\x90\x80\x80", "\xf4\x90\x80\x80"},      // beyond U+10FFFF
        {"\xe2\x82", "\xe2\x82"},                      // the euro sign cut short at the end
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const codepage::AnsiText text = codepage::utf8_to_ansi_strict(c.utf8);
        EXPECT_EQ(text.bytes, c.bytes);
        EXPECT_TRUE(text.unrepresentable.empty());
    }
}

TEST(Codepage, StrictConversionReportsWhatThePageLacks) {
    // Omega, then a stray byte, then a smiling face beyond 16 bits: each one column.
    const codepage::AnsiText text =
        codepage::utf8_to_ansi_strict("x\xce\xa9\xff=\xf0\x9f\x98\x80!");
    EXPECT_EQ(text.bytes, "x?\xff=?!");
    ASSERT_EQ(text.unrepresentable.size(), 2u);
    EXPECT_EQ(text.unrepresentable[0].code_point, U'\u03a9');
    EXPECT_EQ(text.unrepresentable[0].utf8, "\xce\xa9");
    EXPECT_EQ(text.unrepresentable[0].column, 2u);
    EXPECT_EQ(text.unrepresentable[1].code_point, U'\U0001f600');
    EXPECT_EQ(text.unrepresentable[1].column, 5u);
    EXPECT_EQ(codepage::describe(text.unrepresentable[0]),
              "column 2: '\xce\xa9' (U+03A9) is not in code page 1252");
    EXPECT_EQ(codepage::describe(text.unrepresentable[1]),
              "column 5: '\xf0\x9f\x98\x80' (U+1F600) is not in code page 1252");
    EXPECT_EQ(codepage::first_unrepresentable("\xce\xa9\xce\xa9"),
              "column 1: '\xce\xa9' (U+03A9) is not in code page 1252");
    EXPECT_EQ(codepage::first_unrepresentable("caf\xc3\xa9 \xff"), "");
}
