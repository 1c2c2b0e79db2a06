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

#include "regex/regexpcpu.h"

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

using Bytes = unsigned char __attribute__((vector_size(32)));
using Words = unsigned long long __attribute__((vector_size(32)));

// The pair screen, inlined into each of its builds below.
__attribute__((always_inline)) inline std::size_t SkipBlocksWithoutPairBody(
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

std::size_t SkipBlocksWithoutPairDefault(const unsigned char* hay, std::size_t i,
                                         std::size_t starts, std::size_t a, std::size_t b,
                                         unsigned char byte_a, unsigned char byte_b) {
    return SkipBlocksWithoutPairBody(hay, i, starts, a, b, byte_a, byte_b);
}

__attribute__((target("avx2"))) std::size_t SkipBlocksWithoutPairAvx2(
    const unsigned char* hay, std::size_t i, std::size_t starts, std::size_t a, std::size_t b,
    unsigned char byte_a, unsigned char byte_b) {
    return SkipBlocksWithoutPairBody(hay, i, starts, a, b, byte_a, byte_b);
}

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
    const bool avx2 = regexp_cpu::HasAvx2();
    for (;;) {
        i = avx2 ? SkipBlocksWithoutPairAvx2(hay, i, starts, a, b, needle[a], needle[b])
                 : SkipBlocksWithoutPairDefault(hay, i, starts, a, b, needle[a], needle[b]);
        for (const std::size_t end = std::min(i + kBlock, starts); i < end; ++i)
            if (hay[i + a] == needle[a] && hay[i + b] == needle[b] &&
                std::memcmp(hay + i, needle, n) == 0)
                return hay + i;
        if (i == starts) return nullptr;
    }
}

}  // namespace regexp_find
