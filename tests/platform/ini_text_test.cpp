// INI texts: code-page values stay as they were, others go as marked UTF-8, and
// every text comes back as it went in.
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ini_file.h"

namespace {

TEST(IniText, CodePageTextsAreStoredInTheCodePage) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"caf\u00e9 \u20ac5",
         "caf\xe9 \x80"
         "5"},                         // é is E9 and € is 80 in Windows-1252
        {"\u00ef\u00bb", "\xef\xbb"},  // two thirds of the mark: no mark
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(ini_text::encode(text), stored) << text;
        EXPECT_EQ(ini_text::decode(stored, 100), text) << text;
    }
}

TEST(IniText, OtherTextsAreStoredAsMarkedUtf8) {
    const std::string cases[] = {
        "\u03a9mega \u0436",       // Greek and Cyrillic
        "caf\u00e9 \u65e5\u672c",  // code-page characters beside others
        "\U0001F600 emoji",        // beyond the 16-bit range
        "?",                       // (the code page's own '?' stays as it is)
        "\u00ef\u00bb\u00bfabc",   // a code-page text that begins with the mark
    };
    for (const std::string& text : cases) {
        const std::string stored = ini_text::encode(text);
        if (text == "?") {
            EXPECT_EQ(stored, "?");
        } else {
            EXPECT_EQ(stored, "\xEF\xBB\xBF" + text) << text;
        }
        EXPECT_EQ(ini_text::decode(stored, 100), text) << text;
    }
}

TEST(IniText, ValuesAreCutToWholeCharacters) {
    EXPECT_EQ(ini_text::decode("abcdef", 4), "abcd");
    EXPECT_EQ(ini_text::decode("caf\xe9s", 4), "caf\u00e9");
    const std::string greek = "\u03b1\u03b2\u03b3\U0001F600";
    EXPECT_EQ(ini_text::decode("\xEF\xBB\xBF" + greek, 2), "\u03b1\u03b2");
    EXPECT_EQ(ini_text::decode("\xEF\xBB\xBF" + greek, 4), greek);
    EXPECT_EQ(ini_text::decode("\xEF\xBB\xBF" + greek, 0), "");
    // Enough bytes are read for the longest characters.
    EXPECT_GE(ini_text::stored_size(2047), 3u + 4 * 2047);
}

// Line breaks and the other control characters come back exactly, through the
// escape and through a file; the stored value is a single line.
TEST(IniText, ControlCharactersRoundTripThroughTheEscape) {
    const std::string cases[] = {
        "one\ntwo",                        // a line break
        "\r\n",                            // nothing but one
        "a\\nb\n",                         // a backslash before an n, then a break
        "tab\tand\x01\x1f\x7f\n",          // other controls beside one
        "\u0436 \U0001F600\ncaf\u00e9",    // outside the code page
        "\\x41\\\n\\",                     // escapes' own look-alikes
        std::string("nul\0inside\n", 12),  // a NUL byte
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string stored = ini_text::encode(text);
        EXPECT_TRUE(stored.starts_with("\xEF\xBB\xBF\xFF"));
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(ini_text::decode(stored, 100), text);

        ini::file file("unused");
        file.write_string("REC_SRC", "Text", stored);
        const ini::file again("unused", file.text());
        EXPECT_EQ(ini_text::decode(again.read_string("REC_SRC", "Text", "", 10000), 100), text);
    }
    // The cut and the count are of characters of the text, not of its escapes.
    EXPECT_EQ(ini_text::decode(ini_text::encode("\n\n\nabc"), 4), "\n\n\na");
    EXPECT_EQ(ini_text::character_count(ini_text::encode("\u0436\n\\")), 3u);
    EXPECT_EQ(ini_text::character_count(ini_text::encode("\u0436x")), 2u);
    EXPECT_EQ(ini_text::character_count("caf\xe9"), 4u);
}

// Texts without a line break are stored as before, controls and backslashes
// included, and values of older files read as they always did.
TEST(IniText, WithoutLineBreaksNothingChanges) {
    EXPECT_EQ(ini_text::encode("a\\nb\tc\x01"), "a\\nb\tc\x01");
    EXPECT_EQ(ini_text::decode("a\\nb", 100), "a\\nb");
    EXPECT_EQ(ini_text::decode("\xEF\xBB\xBF\u0436\\n", 100), "\u0436\\n");
    // A backslash that starts no escape stands for itself.
    EXPECT_EQ(ini_text::decode("\xEF\xBB\xBF\xFF"
                               "a\\qb\\x4",
                               100),
              "a\\qb\\x4");
}

}  // namespace
