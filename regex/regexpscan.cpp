/*
 * Finds where a run of bytes of one class ends, quickly for long runs. RunEnd turns the class
 * bitmap into a few byte ranges, lets a vector loop pass whole blocks that lie inside them, then
 * tests single bytes from there for the exact end. The screen only saves time: a class with too
 * many ranges or a short input goes straight to the byte loop.
 */
#include "regex/regexpscan.h"

#include <cstring>

#include "regex/regexpcpu.h"

namespace regexp_scan {
namespace {

using Bytes = unsigned char __attribute__((vector_size(32)));
using Words = unsigned long long __attribute__((vector_size(32)));

inline bool Has(const std::uint64_t* bits, unsigned c) {
    return bits[c >> 6] >> (c & 63) & 1;
}

// The first byte value from c on whose bit is `value`, or 256.
unsigned NextWith(const std::uint64_t* bits, unsigned c, bool value) {
    while (c < 256) {
        std::uint64_t word = value ? bits[c >> 6] : ~bits[c >> 6];
        // Drops the bits below c, so c = 70 looks at word 1 from bit 6 up; if nothing is left, the
        // search resumes at 128.
        word &= ~std::uint64_t{0} << (c & 63);
        if (word != 0) return (c & ~63u) + static_cast<unsigned>(__builtin_ctzll(word));
        c = (c & ~63u) + 64;
    }
    return 256;
}

// The class as ranges [lo, lo + width]; false when it has more than kMaxRanges.
bool Ranges(const std::uint64_t* take, unsigned char* lo, unsigned char* width, int& count) {
    count = 0;
    for (unsigned c = NextWith(take, 0, true); c < 256; c = NextWith(take, c, true)) {
        // Checked before the store, so a fourth range never writes past the arrays.
        if (count == kMaxRanges) return false;
        const unsigned end = NextWith(take, c, false);
        lo[count] = static_cast<unsigned char>(c);
        // Kept as a width because a full class ends at 256, which a byte cannot hold, while 255
        // fits. For '0' to '9', c is 48 and end is 58, giving 9.
        width[count] = static_cast<unsigned char>(end - 1 - c);
        ++count;
        c = end;
    }
    return true;
}

// The range screen, inlined into each of its builds below.
__attribute__((always_inline)) inline std::size_t SkipBlocksInRangesBody(
    const unsigned char* s, std::size_t i, std::size_t limit, const unsigned char* lo,
    const unsigned char* width, int count) {
    Bytes low[kMaxRanges], wide[kMaxRanges];
    for (int k = 0; k < count; ++k) {
        low[k] = Bytes{} + lo[k];
        wide[k] = Bytes{} + width[k];
    }
    for (; i + kBlock <= limit; i += kBlock) {
        Bytes x0, x1;
        std::memcpy(&x0, s + i, sizeof x0);
        std::memcpy(&x1, s + i + 32, sizeof x1);
        Bytes in0 = Bytes{}, in1 = Bytes{};
        for (int k = 0; k < count; ++k) {
            // One unsigned compare tests both bounds, since a byte below low wraps to a large
            // value: with low 48 and width 9, 53 gives 5 and passes, 47 gives 255 and fails.
            in0 |= reinterpret_cast<Bytes>(static_cast<Bytes>(x0 - low[k]) <= wide[k]);
            in1 |= reinterpret_cast<Bytes>(static_cast<Bytes>(x1 - low[k]) <= wide[k]);
        }
        const Words out = reinterpret_cast<Words>(~(in0 & in1));
        if ((out[0] | out[1] | out[2] | out[3]) != 0) break;
    }
    return i;
}

}  // namespace

std::size_t SkipBlocksInRangesDefault(const unsigned char* s, std::size_t i, std::size_t limit,
                                      const unsigned char* lo, const unsigned char* width,
                                      int count) {
    return SkipBlocksInRangesBody(s, i, limit, lo, width, count);
}

__attribute__((target("avx2"))) std::size_t SkipBlocksInRangesAvx2(const unsigned char* s,
                                                                   std::size_t i, std::size_t limit,
                                                                   const unsigned char* lo,
                                                                   const unsigned char* width,
                                                                   int count) {
    return SkipBlocksInRangesBody(s, i, limit, lo, width, count);
}

std::size_t RunEnd(const unsigned char* s, std::size_t from, std::size_t limit,
                   const std::uint64_t* take) {
    std::size_t i = from;
    unsigned char lo[kMaxRanges], width[kMaxRanges];
    int count = 0;
    // Needs from <= limit, as the unsigned difference would wrap otherwise. An empty class yields
    // no ranges and stops the screen at its first block.
    if (limit - from >= kBlock && Ranges(take, lo, width, count))
        i = regexp_cpu::HasAvx2() ? SkipBlocksInRangesAvx2(s, i, limit, lo, width, count)
                                  : SkipBlocksInRangesDefault(s, i, limit, lo, width, count);
    while (i < limit && Has(take, s[i])) ++i;
    return i;
}

}  // namespace regexp_scan
