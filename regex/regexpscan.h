// Fast runs of bytes of one class, for the simple repetitions (internal to the
// engine).
#pragma once

#include <cstddef>
#include <cstdint>

namespace regexp_scan {

// The end of the run of bytes of the class `take` (a 256-bit map) in
// [from, limit): the first position whose byte is not in it, or limit. A class
// of up to three ranges of bytes is screened 64 bytes at a time; any other is
// tested byte by byte.
std::size_t RunEnd(const unsigned char* s, std::size_t from, std::size_t limit,
                   const std::uint64_t* take);

// Most ranges screened at once, and bytes per block.
constexpr int kMaxRanges = 3;
constexpr std::size_t kBlock = 64;

// The range screen behind RunEnd: from i, block by block of kBlock bytes, the
// first block holding a byte outside every range [lo[k], lo[k] + width[k]]
// (k < count <= kMaxRanges, lo[k] + width[k] <= 255), or the first block that
// does not fit below limit. Built twice, for the baseline processor and for
// AVX2; RunEnd picks the AVX2 build where the processor has it
// (regexp_cpu::HasAvx2), which alone may call it.
std::size_t SkipBlocksInRangesDefault(const unsigned char* s, std::size_t i, std::size_t limit,
                                      const unsigned char* lo, const unsigned char* width,
                                      int count);
std::size_t SkipBlocksInRangesAvx2(const unsigned char* s, std::size_t i, std::size_t limit,
                                   const unsigned char* lo, const unsigned char* width, int count);

}  // namespace regexp_scan
