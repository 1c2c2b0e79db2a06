// Fast search for a literal text in a subject, used to skip start positions
// (internal to the engine).
#pragma once

#include <cstddef>

namespace regexp_find {

// The first occurrence of needle (n >= 1 bytes) in [hay, hay + length), or null.
const unsigned char* FindText(const unsigned char* hay, std::size_t length,
                              const unsigned char* needle, std::size_t n);

}  // namespace regexp_find
