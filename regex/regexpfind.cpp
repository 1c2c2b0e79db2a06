// FindText screens the hay by the two rarest bytes of the text, judged by how
// common each byte is in ordinary text (a space or an "e" is common, a "q" or a
// control character rare), and compares the whole text only where both stand.
// It first looks for the rarest byte alone with memchr, which is fastest while
// that byte is rare. Once that has led to more false starts than about one per
// 64 bytes searched, it screens 64 positions at a time for the pair (a pair of
// rare bytes at a fixed distance seldom occurs by chance).
#include "regex/regexpfind.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace regexp_find {
namespace {

// How common a byte is in ordinary text, higher for more common: the space,
// then lower-case letters in their order of frequency in English, punctuation
// that ends words, digits, upper-case letters and other punctuation; control
// characters and bytes above 127 are rarest.
struct CommonnessTable {
    unsigned char rank[256];
    constexpr CommonnessTable() : rank() {
        constexpr char kLetters[] = "etaoinshrdlcumwfgypbvkjxqz";
        for (int c = 0; c < 256; ++c) rank[c] = c > ' ' && c < 127 ? 50 : 10;
        for (int c = '0'; c <= '9'; ++c) rank[c] = 120;
        rank[static_cast<int>('.')] = rank[static_cast<int>(',')] = rank[static_cast<int>('\n')] =
            140;
        for (int i = 0; i < 26; ++i) {
            rank[static_cast<int>(kLetters[i])] = static_cast<unsigned char>(250 - 4 * i);
            rank[kLetters[i] - 'a' + 'A'] = static_cast<unsigned char>(90 - i);
        }
        rank[static_cast<int>(' ')] = 255;
    }
};
constexpr CommonnessTable kCommonness;

int Commonness(unsigned char c) {
    return kCommonness.rank[c];
}

// Positions screened at once, as two vectors of 32 bytes.
constexpr std::size_t kBlock = 64;
using Bytes = unsigned char __attribute__((vector_size(32)));
using Words = unsigned long long __attribute__((vector_size(32)));

// From position i, block by block of 64 positions, the first block in which
// byte_a at offset a and byte_b at offset b may stand together, or the last
// (short) block. Every load stays inside the hay: a, b < the text's length,
// so i + a + 64 <= length while i + 64 <= starts. Built for AVX2 as well, and
// picked at load time where the processor has it.
__attribute__((target_clones("avx2", "default"))) std::size_t SkipBlocksWithoutPair(
    const unsigned char* hay, std::size_t i, std::size_t starts, std::size_t a, std::size_t b,
    unsigned char byte_a, unsigned char byte_b) {
    const Bytes want_a = Bytes{} + byte_a;
    const Bytes want_b = Bytes{} + byte_b;
    for (; i + kBlock <= starts; i += kBlock) {
        Bytes x0, y0, x1, y1;
        std::memcpy(&x0, hay + i + a, sizeof x0);
        std::memcpy(&y0, hay + i + b, sizeof y0);
        std::memcpy(&x1, hay + i + a + 32, sizeof x1);
        std::memcpy(&y1, hay + i + b + 32, sizeof y1);
        const Words both = reinterpret_cast<Words>(((x0 == want_a) & (y0 == want_b)) |
                                                   ((x1 == want_a) & (y1 == want_b)));
        if ((both[0] | both[1] | both[2] | both[3]) != 0) break;
    }
    return i;
}

}  // namespace

const unsigned char* FindText(const unsigned char* hay, std::size_t length,
                              const unsigned char* needle, std::size_t n) {
    if (n == 0 || n > length) return nullptr;
    if (n == 1) return static_cast<const unsigned char*>(std::memchr(hay, needle[0], length));
    // The rarest byte at offset a, the next rarest (at another offset) at b.
    std::size_t a = 0;
    std::size_t b = 1;
    if (Commonness(needle[b]) < Commonness(needle[a])) std::swap(a, b);
    for (std::size_t k = 2; k < n; ++k) {
        const int c = Commonness(needle[k]);
        if (c < Commonness(needle[a])) {
            b = a;
            a = k;
        } else if (c < Commonness(needle[b])) {
            b = k;
        }
    }
    const std::size_t starts = length - n + 1;  // positions where the text fits
    std::size_t i = 0;
    for (std::size_t false_starts = 0; false_starts <= 4 + (i >> 6); ++false_starts) {
        const void* hit = std::memchr(hay + i + a, needle[a], starts - i);
        if (hit == nullptr) return nullptr;
        i = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - hay) - a;
        if (hay[i + b] == needle[b] && std::memcmp(hay + i, needle, n) == 0) return hay + i;
        if (++i == starts) return nullptr;
    }
    // The pair screen finds a block that may hold the text; a byte loop finds
    // where in the block, and goes on past it when it does not.
    for (;;) {
        i = SkipBlocksWithoutPair(hay, i, starts, a, b, needle[a], needle[b]);
        for (const std::size_t end = std::min(i + kBlock, starts); i < end; ++i)
            if (hay[i + a] == needle[a] && hay[i + b] == needle[b] &&
                std::memcmp(hay + i, needle, n) == 0)
                return hay + i;
        if (i == starts) return nullptr;
    }
}

}  // namespace regexp_find
