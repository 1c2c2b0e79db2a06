// INI texts: code-page values stay as they were, others go as marked UTF-8, and
// every text comes back as it went in.
#include "platform/ini_text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
