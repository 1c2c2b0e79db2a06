// 8-bit code pages of the engine's texts, converted with the C library's iconv.
//
// Two process-wide settings, made once at start-up before any conversion:
// - the "OEM" code page (default 437): wide-character literals such as L'x' are
//   read through it, and wide characters are rendered back to it;
// - the "ANSI" code page (default 1252): the 8-bit set in which the engine sees
//   the user's text; front ends convert to and from UTF-8 with it.
// Both must be single-byte code pages that iconv knows as "CP<number>".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace codepage {

int oem_code_page();
// Returns false and keeps the old setting when iconv cannot convert the page.
bool set_oem_code_page(int cp);

// The UTF-16 code unit of one OEM byte; a byte the page leaves undefined gives '?'.
char16_t oem_to_utf16(unsigned char byte);

// Writes the OEM form of one UTF-16 code unit into out, zero-terminated, and returns
// its length (0 or 1 on a single-byte page, never more than 3). The unit 0 gives the
// empty text; a unit the page lacks gives the page's default character '?'.
int utf16_to_oem(char16_t unit, char out[4]);

int ansi_code_page();
bool set_ansi_code_page(int cp);

// Converts between UTF-8 and the ANSI code page; what the other side cannot hold
// (invalid UTF-8, characters outside the page) becomes '?'.
std::string ansi_to_utf8(std::string_view bytes);
std::string utf8_to_ansi(std::string_view utf8);

// A character of a UTF-8 text that the ANSI code page cannot hold.
struct missing_character {
    std::size_t position = 0;  // in characters from the text's start, from 0
    char32_t code_point = 0;   // U+FFFD for an invalid UTF-8 sequence
    bool operator==(const missing_character&) const = default;
};

// As utf8_to_ansi (one byte per character, '?' for each one missing), listing
// every character that became '?' without being one.
std::string utf8_to_ansi(std::string_view utf8, std::vector<missing_character>& missing);

}  // namespace codepage
