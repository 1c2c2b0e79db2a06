// Character classes of the scanner and the number readers: those of the C
// locale, whatever locale the process has set.
#pragma once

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

// Characters of a name: ASCII letters and digits, "@", "_" and "?".
inline constexpr bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '@' ||
           c == '_' || c == '?';
}
