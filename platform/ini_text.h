// How a text is stored as an INI value so that any text reads back exactly,
// while files written in the code page alone keep reading as they always have.
//
// The rule:
// - A text whose every character the ANSI code page holds is stored in the code
//   page, byte for byte as before;
// - any other text is stored as the mark EF BB BF (the bytes of the UTF-8
//   byte-order mark) followed by its UTF-8 form. A code-page text whose bytes
//   begin with the mark (in Windows-1252 the text "ï»¿") is stored this way too.
// - a text with a line break (CR or LF), which an INI line cannot hold, is
//   stored as the escape mark EF BB BF FF followed by its UTF-8 form with each
//   backslash doubled and each control character (below 0x20, and 0x7F) written
//   as \n, \r, \t or \xHH. No earlier file holds this mark: after the UTF-8
//   mark they always held valid UTF-8, in which the byte FF never occurs.
// - Reading: a value that begins with the escape mark is escaped UTF-8 after it;
//   one that begins with the UTF-8 mark is UTF-8 after it; any other value is
//   code-page text.
// So every text written by this rule reads back unchanged, and an older file
// reads as before, unless a value of it begins with the characters "ï»¿".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ini_text {

// The value that stores the UTF-8 text.
std::string encode(std::string_view utf8);

// The UTF-8 text of a stored value, cut to at most max_characters characters.
std::string decode(std::string_view stored, std::size_t max_characters);

// How many characters the stored value's text holds (decode's result uncut).
std::size_t character_count(std::string_view stored);

// How many bytes of a value to read so that decode can give max_characters.
std::size_t stored_size(std::size_t max_characters);

}  // namespace ini_text
