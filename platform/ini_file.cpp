#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace ini {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Names match without regard to ASCII case; bytes above 0x7F match only themselves.
std::string fold(std::string_view name) {
    std::string out(trim(name));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

enum class line_kind { other, section, key };

// What one line is; for a section its name, for a key its name (both untrimmed).
line_kind classify(std::string_view line, std::string_view& name) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';') return line_kind::other;
    if (t.front() == '[') {
        t.remove_prefix(1);
        name = t.substr(0, t.find(']'));
        return line_kind::section;
    }
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return line_kind::other;
    name = line.substr(0, eq);
    return line_kind::key;
}

// The value of a key line: blanks stripped, then one pair of enclosing quotes.
std::string_view value_of(std::string_view line) {
    std::string_view v = trim(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

// A line cannot hold a line break: names and values carry spaces in their place.
std::string one_line(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

// The value as written after '='. Text whose edges the reader would strip goes
// inside quotes; single quotes count too, since Windows' reader strips those as well.
std::string encode_value(std::string_view value) {
    std::string v = one_line(value);
    auto strippable = [](char c) { return is_blank(c) || c == '"' || c == '\''; };
    if (!v.empty() && (strippable(v.front()) || strippable(v.back()))) return '"' + v + '"';
    return v;
}

bool is_blank_line(std::string_view line) {
    return trim(line).empty();
}

// Digits of a 32-bit integer: [+-] (decimal | 0x hex). False for anything else.
bool parse_integer(std::string_view s, int& out) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    if (hex) s.remove_prefix(2);
    if (s.empty()) return false;
    // Decimal reaches 2^31 only as the magnitude of the lowest negative value;
    // hexadecimal spans the 32 bits of the pattern.
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    for (char c : s) {
        int digit = c >= '0' && c <= '9'          ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
        if (digit < 0) return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return false;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    out = static_cast<int>(bits);  // two's complement, defined since C++20
    return true;
}

std::string cut(std::string_view s, std::size_t max_length) {
    return std::string(s.substr(0, max_length));
}

// Reads a whole file; false when it cannot be opened or read.
bool read_all(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The mode of a new file: 0666 less the umask, which can only be read by setting it.
mode_t new_file_mode() {
    mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

write_error::write_error(const std::string& path)
    : std::runtime_error("Unable to write to " + path), path_(path) {}

file::file(std::string path) : path_(std::move(path)) {
    std::string contents;
    if (!read_all(path_, contents)) contents.clear();
    parse(contents);
}

file::file(std::string path, std::string_view contents) : path_(std::move(path)) {
    parse(contents);
}

void file::parse(std::string_view contents) {
    sections_.assign(1, section_lines{});
    // The first line decides: in a CR LF file every line loses one CR at its end, in
    // a LF file every CR stays. So text() gives back the same lines when parsed again.
    std::string_view first = contents.substr(0, contents.find('\n'));
    bool crlf = !first.empty() && first.back() == '\r';
    newline_ = crlf ? "\r\n" : "\n";
    while (!contents.empty()) {
        std::size_t end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        if (crlf && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        add_line(std::string(line));
    }
}

// Appends one line at the end of the file, indexing it when it starts a section or
// is a section's first key of its name.
void file::add_line(std::string line) {
    std::string_view name;
    switch (classify(line, name)) {
        case line_kind::section: {
            index_.try_emplace(fold(name), sections_.size());
            sections_.push_back(section_lines{std::move(line), {}, {}});
            return;
        }
        case line_kind::key: {
            section_lines& s = sections_.back();
            s.keys.try_emplace(fold(name), s.lines.size());
            break;
        }
        case line_kind::other: break;
    }
    sections_.back().lines.push_back(std::move(line));
}

const std::string* file::find_value_line(std::string_view section, std::string_view key) const {
    auto s = index_.find(fold(section));
    if (s == index_.end()) return nullptr;
    const section_lines& lines = sections_[s->second];
    auto k = lines.keys.find(fold(key));
    return k == lines.keys.end() ? nullptr : &lines.lines[k->second];
}

std::string file::read_string(std::string_view section, std::string_view key,
                              std::string_view default_value, std::size_t max_length) const {
    const std::string* line = find_value_line(section, key);
    return cut(line ? value_of(*line) : default_value, max_length);
}

int file::read_integer(std::string_view section, std::string_view key, int default_value) const {
    const std::string* line = find_value_line(section, key);
    int value;
    return line && parse_integer(value_of(*line), value) ? value : default_value;
}

bool file::read_bool(std::string_view section, std::string_view key, bool default_value) const {
    return read_integer(section, key, default_value ? 1 : 0) != 0;
}

void file::write_string(std::string_view section, std::string_view key, std::string_view value) {
    std::string folded_section = fold(section);
    auto s = index_.find(folded_section);
    if (s == index_.end()) {
        // A new section goes to the end, set off from what precedes it by a blank line.
        const section_lines& last = sections_.back();
        bool has_text = !last.lines.empty() || !last.header.empty();
        if (has_text && (last.lines.empty() || !is_blank_line(last.lines.back())))
            add_line(std::string());
        add_line('[' + one_line(trim(section)) + ']');
        add_line(one_line(trim(key)) + '=' + encode_value(value));
        return;
    }
    section_lines& lines = sections_[s->second];
    std::string folded_key = fold(key);
    auto k = lines.keys.find(folded_key);
    if (k != lines.keys.end()) {
        // In place, keeping the name as the file spells it.
        std::string& line = lines.lines[k->second];
        line = std::string(trim(line.substr(0, line.find('=')))) + '=' + encode_value(value);
        return;
    }
    // After the section's last non-blank line, so blank lines that set off the next
    // section stay where they are. Only blank lines move, and none of them is indexed.
    std::size_t at = lines.lines.size();
    while (at > 0 && is_blank_line(lines.lines[at - 1])) --at;
    lines.lines.insert(lines.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       one_line(trim(key)) + '=' + encode_value(value));
    lines.keys.emplace(std::move(folded_key), at);
}

void file::write_integer(std::string_view section, std::string_view key, int value) {
    write_string(section, key, std::to_string(value));
}

void file::write_bool(std::string_view section, std::string_view key, bool value) {
    write_string(section, key, value ? "1" : "0");
}

std::string file::text() const {
    std::size_t size = 0;
    for (const section_lines& s : sections_) {
        size += s.header.size() + newline_.size();
        for (const std::string& line : s.lines) size += line.size() + newline_.size();
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (i > 0) out.append(sections_[i].header).append(newline_);
        for (const std::string& line : sections_[i].lines) out.append(line).append(newline_);
    }
    return out;
}

void file::save() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target = path_;
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    // A file the user has write-protected stays as it is: replacing it by a new
    // one would only need the folder's permission.
    if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) throw write_error(path_);
    fs::path folder = target.parent_path();
    // A hidden sibling ".NAME.XXXXXX" for mkstemp, built by appending: GCC 12 at -O3
    // warns falsely (-Wrestrict) about "." + std::string.
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temp = ((folder.empty() ? fs::path(".") : folder) / name).string();

    struct stat old;
    mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : new_file_mode();
    std::string bytes = text();

    int fd = ::mkstemp(temp.data());
    if (fd < 0) throw write_error(path_);
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        throw write_error(path_);
    }
}

}  // namespace ini
