// The failure memory may change only how long an Exec takes, never what it
// finds: compare Execs with the memory off, on from the start, and switched on
// part-way through, on random patterns and subjects.
#include <gtest/gtest.h>

#include <string>

#include "regex/regexpclass.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

std::string RunWith(const std::string& pattern, const std::string& subject, long threshold) {
    TRegExp re(pattern.c_str());
    re.SetMemoThreshold(threshold);
    std::string result = MatchText(re, subject.c_str());
    return result + " status " + std::to_string(re.status());
}

TEST(RegExpMemo, SameResultsWithAndWithoutTheMemory) {
    RandomPattern random(12345);
    int compiled = 0;
    int matched = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string pattern = random.Pattern();
        TRegExp probe(pattern.c_str());
        if (probe.status() != 0) continue;
        ++compiled;
        for (int k = 0; k < 4; ++k) {
            std::string subject = random.Subject(14);
            std::string plain = RunWith(pattern, subject, -1);
            if (plain.rfind("none", 0) != 0) ++matched;
            for (long threshold : {0L, 3L, 20L, -2L})
                ASSERT_EQ(RunWith(pattern, subject, threshold), plain)
                    << "pattern " << pattern << " subject " << subject << " threshold "
                    << threshold;
        }
    }
    // The generator must keep producing useful cases.
    EXPECT_GT(compiled, 2000);
    EXPECT_GT(matched, 4000);
}

// Repetitions over long runs exercise the remembered failure intervals of
// simple repetitions, including runs that join an interval from below.
TEST(RegExpMemo, SimpleRepetitionIntervals) {
    const char* patterns[] = {"a*ab",    "x.*.*c", "[ab]*[bc]a", "(a|b)a*c",
                              "(a*b)*c", "b*a+c",  "(ab|a)*b*c", ".+a.*b"};
    RandomPattern random(777, "ab");
    for (const char* pattern : patterns) {
        for (int k = 0; k < 60; ++k) {
            std::string subject = random.Subject(40) + (k % 3 ? "c" : "");
            std::string plain = RunWith(pattern, subject, -1);
            for (long threshold : {0L, 7L})
                ASSERT_EQ(RunWith(pattern, subject, threshold), plain)
                    << "pattern " << pattern << " subject " << subject;
        }
    }
}

}  // namespace
