// Character codes as text: control names with their escapes, quoted characters,
// and UTF-16 units converted to the OEM code page.
#include "formats/bounded_text.h"
#include "formats/sfmts.h"
#include "platform/codepage.h"

namespace {

struct ControlCharacter {
    const char* name;
    const char* escape;  // literal text: a backslash and three octal digits or a letter
};

constexpr ControlCharacter kControlCharacters[32] = {
    {"NUL", "\\000"}, {"SOH", "\\001"}, {"STX", "\\002"}, {"ETX", "\\003"}, {"EOT", "\\004"},
    {"ENQ", "\\005"}, {"ACK", "\\006"}, {"BEL", "\\a"},   {"BS", "\\b"},    {"HT", "\\t"},
    {"LF", "\\n"},    {"VT", "\\v"},    {"FF", "\\f"},    {"CR", "\\r"},    {"SO", "\\016"},
    {"SI", "\\017"},  {"DLE", "\\020"}, {"DC1", "\\021"}, {"DC2", "\\022"}, {"DC3", "\\023"},
    {"DC4", "\\024"}, {"NAK", "\\025"}, {"SYN", "\\026"}, {"ETB", "\\027"}, {"CAN", "\\030"},
    {"EM", "\\031"},  {"SUB", "\\032"}, {"ESC", "\\e"},   {"FS", "\\034"},  {"GS", "\\035"},
    {"RS", "\\036"},  {"US", "\\037"},
};

constexpr unsigned char kBackslash = 92;
constexpr unsigned char kLastCode = 255;

}  // namespace

int CharText(char* buffer, size_t size, unsigned char c) {
    if (c < 32) {
        const ControlCharacter& control = kControlCharacters[c];
        return FormatBounded(buffer, size, "%s '%s'", control.name, control.escape);
    }
    // The backslash shows its escaped form first; 255 is marked with \f the same way.
    if (c == kBackslash) return FormatBounded(buffer, size, "'\\' '%c'", c);
    if (c == kLastCode) return FormatBounded(buffer, size, "'\\f' '%c'", c);
    return FormatBounded(buffer, size, "'%c'", c);
}

int WideCharText(char* buffer, size_t size, char16_t w) {
    char converted[4];
    codepage::utf16_to_oem(w, converted);
    return FormatBounded(buffer, size, "'%s'W", converted);
}
