// Fast search for a literal text in a subject, used to skip start positions
// (internal to the engine).
#pragma once

#include <cstddef>

namespace regexp_find {

// The first occurrence of needle (n >= 1 bytes) in [hay, hay + length), or null.
const unsigned char* FindText(const unsigned char* hay, std::size_t length,
                              const unsigned char* needle, std::size_t n);

// Positions screened at once.
constexpr std::size_t kBlock = 64;

// The pair screen behind FindText: from position i, block by block of kBlock
// positions, the first block holding a position p with byte_a at p + a and
// byte_b at p + b, or the first block that does not fit below starts. Loads
// reach hay[i + max(a, b) + kBlock - 1] for every block that fits, so the
// hay must hold starts + max(a, b) bytes. Built twice, for the
// baseline processor and for AVX2; FindText picks the AVX2 build where the
// processor has it (regexp_cpu::HasAvx2), which alone may call it.
std::size_t SkipBlocksWithoutPairDefault(const unsigned char* hay, std::size_t i,
                                         std::size_t starts, std::size_t a, std::size_t b,
                                         unsigned char byte_a, unsigned char byte_b);
std::size_t SkipBlocksWithoutPairAvx2(const unsigned char* hay, std::size_t i, std::size_t starts,
                                      std::size_t a, std::size_t b, unsigned char byte_a,
                                      unsigned char byte_b);

}  // namespace regexp_find
