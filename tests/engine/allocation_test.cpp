// An evaluation allocates nothing once every name is known, and texts reuse the
// buffers that earlier evaluations released.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "tests/engine/engine_test_support.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// Every form of new and delete goes through malloc and free, so that the
// sanitizers see matching pairs. GCC at -O1 inlines these deletes into gtest's
// test factory and then takes the malloc behind our new for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

long allocations_of(calculator& c, const std::string& input) {
    allocations = 0;
    counting = true;
    c.evaluate(input.c_str());
    counting = false;
    return allocations;
}

TEST(Allocation, NoneWhenEveryNameIsKnown) {
    calculator c(option_suffixes, test_library);
    c.evaluate("x = 1; y = 2.5");
    codepage::oem_to_utf16('A');  // the process builds its code page table once
    for (const char* input :
         {"2+3*4", "(1+2)*(3+4)/5", "sin(0.5)*cos(0.25)+sqrt(2)", "1/(1/4700+1/10000)", "x*y+x/y",
          "4k7+2M2+100n", "x = x + 1", "0x1F | 0b1010", "1:h30:m", "1 +", "(((", "1 2", "max(1)",
          "9 / 0", "[", "'abc", "", "#24", "'\\n' + L'A'"}) {
        EXPECT_EQ(allocations_of(c, input), 0) << input;
    }
}

TEST(Allocation, TextsReuseReleasedBuffers) {
    calculator c(0, test_library);
    c.evaluate("s = 'abc'");
    for (const char* input : {"'abc' + 'def'", "s + 'x'", "s = s + 'y'", "fmt(\"%d\", 5)",
                              "'a' + 'bc'", "'ab' == 'ab'", "len('abc')", "s; 'z'"}) {
        c.evaluate(input);  // the first time may take new buffers
        EXPECT_EQ(allocations_of(c, input), 0) << input;
    }
}

}  // namespace
