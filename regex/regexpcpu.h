// What the processor offers beyond the baseline the engine is built for
// (internal to the engine). The screens have a body for each; the engine
// picks one at run time, and tests call each directly.
#pragma once

namespace regexp_cpu {

// Whether the processor runs AVX2 instructions; asked once.
inline bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

}  // namespace regexp_cpu
