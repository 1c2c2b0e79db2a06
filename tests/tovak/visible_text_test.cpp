// What the pane shows for a built line, and keys taken by their place.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "apps/tovak/output_lines.h"
#include "apps/tovak/physical_keys.h"
#include "apps/tovak/visible_text.h"

namespace {

TEST(VisibleText, LineEndsShowAsBlanksKeepingTheColumns) {
    // The message line of an error as the display builds it ("%66.66s " of the
    // engine's text, which closes with two line ends).
    const std::string message = "Error: ')' expected at 5\n\n";
    tovak::CalculatorOutputs out;
    out.result = std::numeric_limits<long double>::quiet_NaN();
    out.errorText = message;
    out.errorPosition = 5;
    const auto lines = tovak::BuildOutputLines("1+(2*", out, 0, 64);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].size(), 67u) << "the line keeps its line ends";
    const std::string shown = tovak::VisibleText(lines[1]);
    EXPECT_EQ(shown.size(), 67u);
    EXPECT_EQ(shown, std::string(66 - message.size(), ' ') + "Error: ')' expected at 5   ");
    EXPECT_EQ(tovak::VisibleText("a\r\nb"), "a  b");
}

TEST(VisibleText, ControlCodesShowAsTheirPictures) {
    struct Case {
        std::string line;
        const char* shown;
    };
    const Case cases[] = {
        {"'\x01'W", "'\u263A'W"},
        {"'\x07'W", "'\u2022'W"},
        {"'\x1B'W", "'\u2190'W"},
        {"'\x1F'W", "'\u25BC'W"},
        {"'\x7F'W", "'\u2302'W"},
        {"tab\there", "tab\u25CBhere"},
        {"''W", "''W"},
        // The 8-bit code page's own characters are converted, not replaced.
        {"'\xE9' \xB0", "'\u00E9' \u00B0"},
    };
    for (const Case& c : cases) EXPECT_EQ(tovak::VisibleText(c.line), c.shown) << c.line;
}

TEST(UsCharacterOfKeycode, TheCharacterKeysOfAUsKeyboard) {
    struct Case {
        uint32_t keycode;
        char character;
    };
    const Case cases[] = {{10, '1'}, {19, '0'}, {21, '='}, {24, 'q'}, {27, 'r'}, {31, 'i'},
                          {34, '['}, {35, ']'}, {38, 'a'}, {39, 's'}, {49, '`'}, {51, '\\'},
                          {52, 'z'}, {53, 'x'}, {61, '/'}, {0, 0},    {9, 0},    {22, 0},
                          {36, 0},   {50, 0},   {62, 0},   {65, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tovak::UsCharacterOfKeycode(c.keycode), c.character) << c.keycode;
}

}  // namespace
