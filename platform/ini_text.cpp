#include "platform/ini_text.h"

#include "platform/codepage.h"

namespace ini_text {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kMaxUtf8Bytes = 4;  // the most one character takes in UTF-8

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The first max_characters characters of a UTF-8 text.
std::string_view first_characters(std::string_view utf8, std::size_t max_characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (is_continuation(utf8[i])) continue;
        if (count++ == max_characters) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

std::string encode(std::string_view utf8) {
    std::string bytes = codepage::utf8_to_ansi(utf8);
    if (codepage::ansi_to_utf8(bytes) == utf8 && !bytes.starts_with(kUtf8Mark)) return bytes;
    return std::string(kUtf8Mark) + std::string(utf8);
}

std::string decode(std::string_view stored, std::size_t max_characters) {
    if (stored.starts_with(kUtf8Mark))
        return std::string(first_characters(stored.substr(kUtf8Mark.size()), max_characters));
    return codepage::ansi_to_utf8(stored.substr(0, max_characters));
}

std::size_t stored_size(std::size_t max_characters) {
    return kUtf8Mark.size() + kMaxUtf8Bytes * max_characters;
}

}  // namespace ini_text
