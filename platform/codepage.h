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
struct Unrepresentable {
    char32_t code_point;
    std::string utf8;  // the character as the text held it
    // 1-based, as people count columns: one for each character and each stray
    // byte before it, plus one. The character is byte column - 1 of
    // AnsiText::bytes, which is the position the engine's messages would give it.
    std::size_t column;
};

// The strict conversion, for text that a user typed and that must reach the
// engine as it was typed.
struct AnsiText {
    // One byte for each character, and for each byte that is not part of a valid
    // UTF-8 sequence (a stray byte): the page's byte for a character it holds, the
    // stray byte itself unchanged, and '?' for a character the page cannot hold.
    std::string bytes;
    std::vector<Unrepresentable> unrepresentable;  // in text order; empty: exact
};
AnsiText utf8_to_ansi_strict(std::string_view utf8);

// "column 1: 'Ω' (U+03A9) is not in code page 1252": how front ends report such
// a character.
std::string describe(const Unrepresentable& character);

// describe() of the first character of utf8 that the page cannot hold; "" when it
// holds them all.
std::string first_unrepresentable(std::string_view utf8);

}  // namespace codepage
