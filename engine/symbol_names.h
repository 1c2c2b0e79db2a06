// How the symbol table finds a name.
#pragma once

#include <cstddef>
#include <cstdint>

// PJW/ELF hash of the name's bytes, each taken as a signed 8-bit value and first
// upper-cased (C locale). The bucket always comes from the upper-cased name, so
// that entries made with one case setting are found with the other.
inline uint32_t hash_step(uint32_t h, char byte) {
    int32_t c = static_cast<signed char>(byte);
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    h = (h << 4) + static_cast<uint32_t>(c);
    uint32_t g = h & 0xF0000000u;
    if (g != 0) h ^= g >> 24;
    return h & ~g;
}

inline uint32_t hash_name(const char* name, size_t length) {
    uint32_t h = 0;
    for (size_t i = 0; i < length; ++i) h = hash_step(h, name[i]);
    return h;
}

// True when the stored zero-terminated name equals the `length` bytes of `name`,
// byte for byte or, with `ignore_case`, up to the case of ASCII letters.
inline bool same_name(const char* stored, const char* name, size_t length, bool ignore_case) {
    for (size_t i = 0; i < length; ++i) {
        unsigned char a = static_cast<unsigned char>(stored[i]);
        unsigned char b = static_cast<unsigned char>(name[i]);
        if (a == b) {
            if (a == 0) return false;  // the stored name is shorter
            continue;
        }
        if (!ignore_case) return false;
        if (a >= 'A' && a <= 'Z') a += 'a' - 'A';
        if (b >= 'A' && b <= 'Z') b += 'a' - 'A';
        if (a != b) return false;
    }
    return stored[length] == '\0';
}
