// INI files in the format of Windows' private-profile files: lines «[section]»
// and «key=value», anything else kept as it stands.
//
// An ini::file holds a whole file in memory: it loads the file once, answers
// reads, takes writes and saves the whole file again. Only the lines that are
// written change; comments, unknown sections and damaged lines survive a save.
//
// Format and semantics:
// - A line whose first non-blank character is '[' starts a section; its name is the
//   text up to the first ']' (or the line's end). Lines before the first section
//   belong to none. A line starting with ';' is a comment. Any other line with a
//   '=' is a key: its name is the text before the first '=', its value the rest.
// - Section and key names are compared without regard to ASCII case, after
//   stripping surrounding blanks (space, tab, CR, VT, FF). When a name occurs twice,
//   the first occurrence is the one read and written.
// - A value is read with surrounding blanks stripped and then one pair of enclosing
//   double quotes stripped. The writer quotes a value that begins or ends with a
//   blank or a quote (single or double), so every value without line breaks
//   round-trips exactly; line breaks inside a value are written as spaces.
// - Lines end with LF. When the first line ends with CR LF, so do all (a missing CR is
//   supplied on saving); otherwise every CR is part of its line. A file is saved with a
//   final line end, and text() parsed again gives the same text.
// - Files are bytes: no encoding is assumed, NUL and other binary bytes are kept.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ini {

// Thrown by file::save; what() is "Unable to write to <path>", with the path as it
// was given to the file, ready to show to the user.
class write_error : public std::runtime_error {
  public:
    explicit write_error(const std::string& path);
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class file {
  public:
    // Loads the file at path; a missing or unreadable file reads as empty.
    explicit file(std::string path);
    // Takes contents as the text of the file at path, without reading the disk.
    file(std::string path, std::string_view contents);

    const std::string& path() const { return path_; }

    // The value of key in section, cut to at most max_length bytes; default_value
    // (cut alike) when the section or the key is absent. A key that is present with
    // an empty value reads as empty, not as the default.
    std::string read_string(std::string_view section, std::string_view key,
                            std::string_view default_value, std::size_t max_length) const;
    // The value read as a 32-bit integer: an optional sign, then decimal digits or
    // "0x" and up to 32 bits of hexadecimal digits (taken as a two's-complement
    // pattern, so "0xFFFFFFFF" is -1). Any other value, an empty one, or a decimal
    // value out of range gives default_value.
    int read_integer(std::string_view section, std::string_view key, int default_value) const;
    // read_integer(...) != 0, with the default given as 1 or 0.
    bool read_bool(std::string_view section, std::string_view key, bool default_value) const;

    // Names must not hold '=', ']' or line breaks, nor begin with '[' or ';'.
    // Replaces the key's value in place, or appends the key after the last non-blank
    // line of its section, or appends a new section at the end of the file.
    void write_string(std::string_view section, std::string_view key, std::string_view value);
    void write_integer(std::string_view section, std::string_view key, int value);  // decimal
    void write_bool(std::string_view section, std::string_view key, bool value);    // "1" or "0"

    // The whole file as save() writes it.
    std::string text() const;
    // Writes text() to a new file in the same folder and renames it over the old
    // one, so the file on disk is always either the old or the new one whole.
    // A symbolic link is followed, a new file is made with the mode 0666 less the
    // umask, an existing one keeps its mode; an existing file that the process may
    // not write (its own permission) is a failure. Throws write_error on any failure,
    // leaving the old file and the loaded state as they were.
    void save() const;

  private:
    struct section_lines {
        std::string header;  // the «[name]» line as it stands; empty for the lines before any
        std::vector<std::string> lines;
        std::unordered_map<std::string, std::size_t> keys;  // folded name -> first line
    };

    void parse(std::string_view contents);
    void add_line(std::string line);
    const std::string* find_value_line(std::string_view section, std::string_view key) const;

    std::string path_;
    std::string newline_ = "\n";
    std::vector<section_lines> sections_;                 // sections_[0]: lines before any
    std::unordered_map<std::string, std::size_t> index_;  // folded name -> first section
};

}  // namespace ini
