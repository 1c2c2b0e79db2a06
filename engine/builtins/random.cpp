// rnd(x) and the process-wide 15-bit generator behind it.
#include <cstdint>

#include "engine/builtins/builtins.h"

namespace {

// A 64-bit linear congruential generator (Knuth's MMIX constants); its top 15
// bits are uniform over 0..32767. One state for the whole process, reseeded by
// every new calculator, as the standard library's generator used to be.
uint64_t random_state = 1;

}  // namespace

void seed_random15(uint64_t seed) {
    random_state = seed;
}

int next_random15() {
    random_state = random_state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>(random_state >> 49);
}

// x r / 32767 for the next r: from 0 to x, both ends included.
long double builtin_rnd(long double x) {
    constexpr long double one_32767th = 1.0L / 32767;
    return x * next_random15() * one_32767th;
}
