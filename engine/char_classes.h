// Character classes of the scanner and the number readers: those of the C
// locale, whatever locale the process has set.
#pragma once

#include <array>

// White space as isspace sees it in the C locale.
inline constexpr bool is_c_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The character with the ASCII case bit set: the lower case of a letter. Other
// characters change too, so compare the result with letters only.
inline constexpr char case_folded(char c) {
    return static_cast<char>(c | 0x20);
}

// Value of a hexadecimal digit of either case, or -1.
inline constexpr int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    const char lower = case_folded(c);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Characters of a name: ASCII letters and digits, "@", "_" and "?". Looked up
// in a table: the scanner asks for every character of every name.
inline constexpr auto kNameChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '@' || c == '_' || c == '?';
    return table;
}();
inline constexpr bool is_name_char(char c) {
    return kNameChars[static_cast<unsigned char>(c)];
}
