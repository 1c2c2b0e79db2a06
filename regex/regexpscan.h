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

}  // namespace regexp_scan
