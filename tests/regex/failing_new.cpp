// Replaces the global operator new so that a test can make allocations fail
// on purpose (kept in a file of its own so that the compiler never sees an
// allocation and its release inlined side by side).
#include <cstdlib>
#include <new>

namespace {

// Allocations still allowed before every further one fails; negative: no limit.
long allocations_left = -1;

}  // namespace

// From now on, every allocation after the next `allowed` ones fails; a
// negative count lifts the limit.
void FailAllocationsAfter(long allowed) {
    allocations_left = allowed;
}

void* operator new(std::size_t size) {
    if (allocations_left == 0) throw std::bad_alloc();
    if (allocations_left > 0) --allocations_left;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
