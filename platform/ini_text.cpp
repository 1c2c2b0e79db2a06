/*
 * Converts between UTF-8 text and the bytes of an INI value, in one of three forms told apart by
 * how the value begins. The writer tries them in a fixed order: escaped when there is a line
 * break, else the code page if that loses nothing, else marked UTF-8. The reader tests the marks
 * from the longest down, and the size and count helpers rest on the same forms.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <limits>

#include "engine/char_classes.h"
#include "platform/codepage.h"

namespace ini_text {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Begins with the bytes of kUtf8Mark, so a reader must test for this mark first.
constexpr std::string_view kEscapeMark = "\xEF\xBB\xBF\xFF";
constexpr std::size_t kMaxUtf8Bytes = 4;    // the most one character takes in UTF-8
constexpr std::size_t kMaxEscapeBytes = 4;  // "\xHH"
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative, pass as below 0x20,
// and multi-byte characters would be escaped.
bool is_control(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x20 || b == 0x7F;
}

// The first max_characters characters of a UTF-8 text.
std::string_view first_characters(std::string_view utf8, std::size_t max_characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (is_continuation(utf8[i])) continue;
        // Cuts before the lead byte of the first character too many, so no character is split:
        // "aéb" cut to 2 stops at byte 3, after both bytes of é.
        if (count++ == max_characters) return utf8.substr(0, i);
    }
    return utf8;
}

std::string escape(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out(kEscapeMark);
    for (char c : utf8) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (is_control(c)) {
                    const auto b = static_cast<unsigned char>(c);
                    out += "\\x";
                    out += kHex[b >> 4];
                    out += kHex[b & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

// The reverse of escape; a backslash that starts no escape stands for itself.
std::string unescape(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char c = escaped[i];
        if (c != '\\' || i + 1 == escaped.size()) {
            out += c;
            continue;
        }
        switch (escaped[i + 1]) {
            case '\\':
                out += '\\';
                ++i;
                break;
            case 'n':
                out += '\n';
                ++i;
                break;
            case 'r':
                out += '\r';
                ++i;
                break;
            case 't':
                out += '\t';
                ++i;
                break;
            case 'x': {
                // A digit past the end counts as -1. Without two digits only the backslash is
                // output and i stays put, so the "x" and what follows are read again as plain
                // text.
                const int high = i + 2 < escaped.size() ? hex_value(escaped[i + 2]) : -1;
                const int low = i + 3 < escaped.size() ? hex_value(escaped[i + 3]) : -1;
                if (high < 0 || low < 0) {
                    out += c;
                    break;
                }
                out += static_cast<char>(high * 16 + low);
                i += 3;
                break;
            }
            default: out += c; break;
        }
    }
    return out;
}

}  // namespace

std::string encode(std::string_view utf8) {
    // Must come first: the other two forms would put the line break into the value as it is.
    if (utf8.find_first_of("\r\n") != std::string_view::npos) return escape(utf8);
    std::string bytes = codepage::utf8_to_ansi(utf8);
    // Converting back and comparing detects characters the code page cannot hold. Bytes that
    // happen to begin with the mark are refused, since decode would take them for UTF-8.
    if (codepage::ansi_to_utf8(bytes) == utf8 && !bytes.starts_with(kUtf8Mark)) return bytes;
    return std::string(kUtf8Mark) + std::string(utf8);
}

std::string decode(std::string_view stored, std::size_t max_characters) {
    if (stored.starts_with(kEscapeMark)) {
        const std::string text = unescape(stored.substr(kEscapeMark.size()));
        return std::string(first_characters(text, max_characters));
    }
    if (stored.starts_with(kUtf8Mark))
        return std::string(first_characters(stored.substr(kUtf8Mark.size()), max_characters));
    // In the code page the cut counts bytes, one to a character, and comes before the conversion.
    return codepage::ansi_to_utf8(stored.substr(0, max_characters));
}

std::size_t character_count(std::string_view stored) {
    const std::string text = decode(stored, kAll);
    std::size_t count = 0;
    for (char c : text) count += is_continuation(c) ? 0 : 1;
    return count;
}

std::size_t stored_size(std::size_t max_characters) {
    // Sized for the longer mark and the widest character: 10 characters need 4 + 4 * 10 = 44
    // bytes.
    return kEscapeMark.size() + std::max(kMaxUtf8Bytes, kMaxEscapeBytes) * max_characters;
}

}  // namespace ini_text
