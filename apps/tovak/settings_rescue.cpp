/*
 * Salvages the readable entries of a damaged INI file and moves that file aside.
 * RescueDamagedSettings loads the file, ReadSettingsText splits it into lines and decodes the
 * values, and EntriesToKeep closes gaps in the history. One damage flag is passed down through the
 * decoding and, once set, is not reset, so later good lines cannot hide an earlier bad one. The
 * new file is not written here; the caller gets the entries for that.
 */
#include "apps/tovak/settings_rescue.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/char_classes.h"

namespace tovak {
namespace {

constexpr int kHistoryValues = 30;

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Whether bytes are UTF-8 throughout (overlong forms and surrogates allowed:
// only the shape matters here).
bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int follow = b < 0x80             ? 0
                           : (b & 0xE0) == 0xC0 ? 1
                           : (b & 0xF0) == 0xE0 ? 2
                           : (b & 0xF8) == 0xF0 ? 3
                                                : -1;
        // The added one lets single bytes pass, which need nothing after them. A longer form must
        // fit: 0xC3 as the last byte wants one more and fails. The test for -1 stands first, ahead
        // of the unsigned cast.
        if (follow < 0 || i + static_cast<std::size_t>(follow) >= bytes.size() + (follow == 0))
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

// Three bytes are enough because the escapes give at most four hexadecimal digits, 0xFFFF. The
// code 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// One value as the store reads it, commas kept; false when it cannot be read.
bool DecodeValue(std::string_view raw, std::string& out, bool& damaged) {
    // A doubled @ stands for one real @ at the start of a value, so one is dropped and the rest is
    // decoded as usual.
    if (raw.starts_with("@@")) {
        raw.remove_prefix(1);
    } else if (raw.starts_with("@")) {
        return false;  // a typed value of the store's own: not one of ours
    }
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            // Quotes may open and close anywhere in the value and are not copied. An escaped quote
            // does not get here, as the backslash branch consumes it.
            quoted = !quoted;
            continue;
        }
        if (c == ',' && !quoted) damaged = true;  // the store would make it a list
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'v': out += '\v'; break;
            case 'x': {
                unsigned code = 0;
                int digits = 0;
                // Stops at the first character that is not a hexadecimal digit, so \x41g gives
                // "Ag".
                while (digits < 4 && i + 1 < raw.size() && hex_value(raw[i + 1]) >= 0) {
                    code = code * 16 + static_cast<unsigned>(hex_value(raw[++i]));
                    ++digits;
                }
                AppendUtf8(out, code);
                break;
            }
            case '0': {
                unsigned code = 0;
                // Takes up to two octal digits after the 0: \012 gives 1 * 8 + 2 = 10, a line
                // feed.
                for (int digits = 0;
                     digits < 2 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7';
                     ++digits)
                    code = code * 8 + static_cast<unsigned>(raw[++i] - '0');
                AppendUtf8(out, code);
                break;
            }
            default: out += e; break;  // \" \\ \' and anything else: the character
        }
    }
    if (quoted) damaged = true;  // an unclosed quote
    return true;
}

}  // namespace

SettingsText ReadSettingsText(std::string_view text) {
    SettingsText read;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Without the test for npos, npos + 1 would wrap to 0, nothing would be removed and a last
        // line without a line end would be read forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (!IsUtf8(line)) {
            read.damaged = true;
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) read.damaged = true;
            section = std::string(Trim(line.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
            read.damaged = true;
            continue;
        }
        std::string value;
        // Values in other sections are decoded too, so damage there also triggers the rescue,
        // though only the entries of General are kept.
        if (!DecodeValue(Trim(line.substr(eq + 1)), value, read.damaged)) {
            read.damaged = true;
            continue;
        }
        if (section == "General") read.entries.emplace_back(Trim(line.substr(0, eq)), value);
    }
    return read;
}

std::vector<std::pair<std::string, std::string>> EntriesToKeep(const SettingsText& read) {
    std::map<int, std::string> history;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [name, value] : read.entries) {
        int index = -1;
        if (name.size() == 6 && name.starts_with("HIST") && std::isdigit(name[4]) &&
            std::isdigit(name[5]))
            index = (name[4] - '0') * 10 + (name[5] - '0');
        // HIST30 and above, or a name such as HIST5, count as ordinary entries and pass through
        // unchanged.
        if (index < 0 || index >= kHistoryValues) {
            kept.emplace_back(name, value);
        } else if (!value.empty()) {
            history.emplace(index, value);  // the first of a name, as the store reads it
        }
    }
    int next = 0;
    for (const auto& entry : history) {
        // The map is sorted by number, so HIST07 and HIST03 come out as HIST01 and HIST00 whatever
        // their order in the file. It holds at most 30 entries, so the number has one or two
        // digits and the padding length cannot go below zero.
        const std::string number = std::to_string(next++);
        kept.emplace_back("HIST" + std::string(2 - number.size(), '0') + number, entry.second);
    }
    return kept;
}

std::string DamagedCopyName(const std::string& path, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return path + ".damaged-" + stamp;
}

std::optional<RescuedSettings> RescueDamagedSettings(const std::string& path, std::time_t now) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    const SettingsText read = ReadSettingsText(text);
    if (!read.damaged) return std::nullopt;
    RescuedSettings rescued{EntriesToKeep(read), DamagedCopyName(path, now)};
    // The entries were read before the move, so they are returned even when the move fails.
    if (std::rename(path.c_str(), rescued.keptAs.c_str()) != 0) rescued.keptAs.clear();
    return rescued;
}

}  // namespace tovak
