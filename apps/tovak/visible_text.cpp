#include "apps/tovak/visible_text.h"

#include "platform/codepage.h"

namespace tovak {
namespace {

// The pictures of codes 1 to 31 in the PC's character set (code page 437), UTF-8.
constexpr const char* kControlPictures[32] = {
    nullptr,  "\u263A", "\u263B", "\u2665", "\u2666", "\u2663", "\u2660", "\u2022",
    "\u25D8", "\u25CB", "\u25D9", "\u2642", "\u2640", "\u266A", "\u266B", "\u263C",
    "\u25BA", "\u25C4", "\u2195", "\u203C", "\u00B6", "\u00A7", "\u25AC", "\u21A8",
    "\u2191", "\u2193", "\u2192", "\u2190", "\u221F", "\u2194", "\u25B2", "\u25BC",
};
constexpr const char* kDeletePicture = "\u2302";

}  // namespace

std::string VisibleText(std::string_view line) {
    const std::string utf8 = codepage::ansi_to_utf8(line);
    std::string shown;
    shown.reserve(utf8.size());
    // In UTF-8 a byte below 0x80 is always a character of its own.
    for (const char c : utf8) {
        const auto code = static_cast<unsigned char>(c);
        if (code == '\n' || code == '\r')
            shown += ' ';
        else if (code > 0 && code < 32)
            shown += kControlPictures[code];
        else if (code == 127)
            shown += kDeletePicture;
        else
            shown += c;
    }
    return shown;
}

}  // namespace tovak
