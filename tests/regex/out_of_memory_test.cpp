// Allocation failures while a pattern is compiled or searched end in status 4
// ("Out of memory") instead of an exception. failing_new.cpp, linked into this
// program only, lets a test make allocations fail on purpose.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "regex/regexpclass.h"

void FailAllocationsAfter(long allowed);

namespace {

// Makes every allocation after the next `allowed` ones fail while it lives.
class FailingAllocations {
  public:
    explicit FailingAllocations(long allowed) { FailAllocationsAfter(allowed); }
    ~FailingAllocations() { FailAllocationsAfter(-1); }
};

// Enough nodes that the start analysis needs memory of its own, and a text
// every match passes.
std::string ManyNodes() {
    std::string pattern;
    for (int i = 0; i < 40; ++i) pattern += "a?";
    return pattern + "xyz";
}

TEST(RegExpOutOfMemory, CompilingEndsInStatusFour) {
    const std::string pattern = ManyNodes();
    for (long allowed = 0; allowed < 4; ++allowed) {
        int status = -1;
        bool has_program = true;
        bool threw = false;
        {
            // Nothing here may allocate but the code under test.
            FailingAllocations failing(allowed);
            try {
                TRegExp re(pattern.c_str());
                status = re.status();
                has_program = re.program() != nullptr;
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        }
        EXPECT_FALSE(threw) << "after " << allowed << " allocations";
        // Either the compilation had all the memory it needed, or it failed cleanly.
        if (status != 0) {
            EXPECT_EQ(status, 4) << "after " << allowed << " allocations";
            EXPECT_FALSE(has_program);
        }
    }
    TRegExp re(pattern.c_str());
    EXPECT_EQ(re.status(), 0);
    EXPECT_TRUE(re.Exec("aaxyz"));
}

TEST(RegExpOutOfMemory, SearchingEndsInStatusFour) {
    TRegExp re(ManyNodes().c_str());
    ASSERT_EQ(re.status(), 0);
    bool matched = true;
    bool threw = false;
    {
        FailingAllocations failing(0);
        try {
            matched = re.Exec("a-axyz");
        } catch (const std::bad_alloc&) {
            threw = true;
        }
    }
    EXPECT_FALSE(threw);
    EXPECT_FALSE(matched);
    EXPECT_EQ(re.status(), 4);
}

}  // namespace
