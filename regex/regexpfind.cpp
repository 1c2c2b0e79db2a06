// FindText looks for the first byte of the text with memchr, which is fastest
// while that byte is rare. Once it has led to more false starts than about
// one per 64 bytes searched, the last byte is looked for in the same way (its
// absence settles the search) and the rest is screened 16 positions at a time by
// comparing the first and the last byte of the text (a pair that rarely
// occurs together by chance), and only the survivors are compared in full.
// A plain byte loop finishes the tail and serves targets without SSE2.
#include "regex/regexpfind.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace regexp_find {

const unsigned char* FindText(const unsigned char* hay, std::size_t length,
                              const unsigned char* needle, std::size_t n) {
    if (n == 0 || n > length) return nullptr;
    const std::size_t starts = length - n + 1;  // positions where the text fits
    const std::size_t last = n - 1;
    std::size_t i = 0;
    for (std::size_t false_starts = 0; false_starts <= 4 + (i >> 6); ++false_starts) {
        const void* hit = std::memchr(hay + i, needle[0], starts - i);
        if (hit == nullptr) return nullptr;
        i = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - hay);
        if (std::memcmp(hay + i + 1, needle + 1, last) == 0) return hay + i;
        ++i;
    }
    // Dense first bytes: no text without its last byte after them, and none
    // can start before the first place that byte could close it.
    const void* close = std::memchr(hay + i + last, needle[last], length - i - last);
    if (close == nullptr) return nullptr;
    i = static_cast<std::size_t>(static_cast<const unsigned char*>(close) - hay) - last;
#if defined(__SSE2__)
    const __m128i first_byte = _mm_set1_epi8(static_cast<char>(needle[0]));
    const __m128i last_byte = _mm_set1_epi8(static_cast<char>(needle[last]));
    // Both 16-byte loads stay inside the hay: i + 16 <= starts.
    for (; i + 16 <= starts; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + last));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(a, first_byte), _mm_cmpeq_epi8(b, last_byte))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (std::memcmp(hay + at + 1, needle + 1, last) == 0) return hay + at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < starts; ++i)
        if (hay[i] == needle[0] && hay[i + last] == needle[last] &&
            std::memcmp(hay + i + 1, needle + 1, last) == 0)
            return hay + i;
    return nullptr;
}

}  // namespace regexp_find
