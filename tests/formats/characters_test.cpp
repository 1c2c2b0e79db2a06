// Character codes with control names, and wide characters through the OEM page.
#include <string>

#include "formats/sfmts.h"
#include "platform/codepage.h"
#include "text_of.h"

namespace {

std::string Char(unsigned char c) {
    return TextOf([&](char* b, size_t n) { return CharText(b, n, c); });
}
std::string WideChar(char16_t w) {
    return TextOf([&](char* b, size_t n) { return WideCharText(b, n, w); });
}

TEST(CharText, ControlNamesWithTheirEscapes) {
    // Every code 0..31: its name, a space and the escape text between apostrophes.
    const char* const expected[32] = {
        "NUL '\\000'", "SOH '\\001'", "STX '\\002'", "ETX '\\003'", "EOT '\\004'", "ENQ '\\005'",
        "ACK '\\006'", "BEL '\\a'",   "BS '\\b'",    "HT '\\t'",    "LF '\\n'",    "VT '\\v'",
        "FF '\\f'",    "CR '\\r'",    "SO '\\016'",  "SI '\\017'",  "DLE '\\020'", "DC1 '\\021'",
        "DC2 '\\022'", "DC3 '\\023'", "DC4 '\\024'", "NAK '\\025'", "SYN '\\026'", "ETB '\\027'",
        "CAN '\\030'", "EM '\\031'",  "SUB '\\032'", "ESC '\\e'",   "FS '\\034'",  "GS '\\035'",
        "RS '\\036'",  "US '\\037'",
    };
    for (int c = 0; c < 32; ++c) EXPECT_EQ(Char(static_cast<unsigned char>(c)), expected[c]) << c;
}

TEST(CharText, QuotedCharacters) {
    EXPECT_EQ(Char(32), "' '");
    EXPECT_EQ(Char(65), "'A'");
    EXPECT_EQ(Char(39), "'''");
    EXPECT_EQ(Char(127), "'\x7f'");
    EXPECT_EQ(Char(128), "'\x80'");
    EXPECT_EQ(Char(254), "'\xfe'");
    // The backslash: its escaped form, a space, then itself.
    EXPECT_EQ(Char(92), "'\\' '\\'");
    // 255: the text '\f', a space, then the byte itself.
    EXPECT_EQ(Char(255), "'\\f' '\xff'");
}

TEST(WideCharText, ConvertedThroughTheOemPage) {
    ASSERT_EQ(codepage::oem_code_page(), 437);
    EXPECT_EQ(WideChar(u'A'), "'A'W");
    EXPECT_EQ(WideChar(0), "''W");
    EXPECT_EQ(WideChar(u'\u00e9'), "'\x82'W");  // e-acute is 0x82 in 437
    EXPECT_EQ(WideChar(u'\u2588'), "'\xdb'W");  // the full block
    EXPECT_EQ(WideChar(u'\u263a'), "'?'W");     // not in 437: the default character
    EXPECT_EQ(WideChar(0xD800), "'?'W");        // a lone surrogate
    ASSERT_TRUE(codepage::set_oem_code_page(866));
    EXPECT_EQ(WideChar(u'\u0410'), "'\x80'W");  // Cyrillic capital A
    EXPECT_EQ(WideChar(u'\u00e9'), "'?'W");
    ASSERT_TRUE(codepage::set_oem_code_page(437));
}

}  // namespace
