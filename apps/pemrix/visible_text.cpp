#include "apps/pemrix/visible_text.h"

namespace pemrix {
namespace {

// The UTF-8 form of U+2400 + offset (offset below 0x40): E2 90 80+offset.
void AppendControlPicture(std::string& out, unsigned offset) {
    out += '\xE2';
    out += '\x90';
    out += static_cast<char>(0x80 + offset);
}

}  // namespace

std::string VisibleText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        const unsigned byte = static_cast<unsigned char>(c);
        if (byte >= 0x01 && byte <= 0x1F)
            AppendControlPicture(out, byte);
        else if (byte == 0x7F)
            AppendControlPicture(out, 0x21);  // SYMBOL FOR DELETE
        else
            out += c;
    }
    return out;
}

}  // namespace pemrix
