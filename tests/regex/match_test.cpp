// Matcher: leftmost-first choice, greedy give-back, registers, anchors,
// invalid calls, deep subjects and the backtracking families that would
// otherwise take exponential time.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "regex/regexpclass.h"
#include "tests/regex/regex_test_util.h"

namespace {

struct MatchCase {
    const char* pattern;
    std::string subject;
    const char* expected;  // MatchText: "[start,end] gN[start,end] ..." or "none"
};

TEST(RegExpMatch, Table) {
    const MatchCase cases[] = {
        // Leftmost-first: the first alternative that lets the rest succeed.
        {"a|ab", "ab", "[0,1]"},
        {"ab|a", "ab", "[0,2]"},
        {"(a|ab)(c|bcd)(d*)", "abcd", "[0,4] g1[0,1] g2[1,4] g3[4,4]"},
        // Greedy repetitions give back one character at a time.
        {"a*ab", "aaab", "[0,4]"},
        {".*foo", "xfooyfoo", "[0,8]"},
        {"x[ab]*b", "xabab", "[0,5]"},
        {"a+a+", "aaa", "[0,3]"},
        {"(ab)*a", "ababa", "[0,5] g1[2,4]"},
        {"(a|aa)*[bc]", "aaac", "[0,4] g1[2,3]"},
        {"x(a|aa)*y", "xaaay", "[0,5] g1[3,4]"},
        // A group in a repetition keeps its last repetition; a group that took
        // no part in it keeps the last one it had on the successful path.
        {"(a|b)*", "ab", "[0,2] g1[1,2]"},
        {"((a)|b)+", "ab", "[0,2] g1[1,2] g2[0,1]"},
        {"(a(b)?)+", "aba", "[0,3] g1[2,3] g2[1,2]"},
        {"((a)(b))*", "abab", "[0,4] g1[2,4] g2[2,3] g3[3,4]"},
        {"(a)|b", "b", "[0,1]"},
        {"(a*)?b", "b", "[0,1] g1[0,0]"},
        {"(a|)b", "b", "[0,1] g1[0,0]"},
        {"()", "x", "[0,0] g1[0,0]"},
        // Empty matches and anchors.
        {"", "abc", "[0,0]"},
        {"", "", "[0,0]"},
        {"x*", "yyy", "[0,0]"},
        {"$", "abc", "[3,3]"},
        {"^$", "", "[0,0]"},
        {"^$", "a", "none"},
        {"^b", "ab", "none"},
        {"b$", "ab", "[1,2]"},
        {"b$", "ba", "none"},
        {"(^a|b)+", "ab", "[0,2] g1[1,2]"},
        {"a^b", "ab", "none"},
        {"a?", "", "[0,0]"},
        // Attempts are skipped only where no match can start: the end still counts.
        {"(.+x)|$", "a", "[1,1]"},
        {"$|[^a]x", "a", "[1,1]"},
        // A line feed is an ordinary character for '.', '^' and '$'.
        {"a.b", "a\nb", "[0,3]"},
        {"^b", "a\nb", "none"},
        {"a$", "a\nb", "none"},
        {"\\n", "x\ny", "[1,2]"},
        // Sets.
        {"[a-c-e]+", "xdbq", "[1,3]"},
        {"[^]a]+", "]a]xyz", "[3,6]"},
        {"[a-]+", "b-a-", "[1,4]"},
        {"[]]", "a]", "[1,2]"},
        {"[\\]+", "a\\\\b", "[1,3]"},
        {"[\x80-\xff]+", "a\xC3\xA9z", "[1,3]"},
        {"[^a]", "a", "none"},
        {".", "", "none"},
        // Literals, escapes and the search hints.
        {"ab", "aab", "[1,3]"},
        {"\\.", "a.b", "[1,2]"},
        {"a\\q", "aq", "[0,2]"},
        {"\\\\", "a\\b", "[1,2]"},
        {"\\0", "x0", "[1,2]"},
        {"\\b\\t\\v\\f\\r\\e", "\b\t\v\f\r\x1B", "[0,6]"},
        {"x*abc", "xxabd", "none"},
        {"x*abc", "zzxabc", "[2,6]"},
        {"^abc", "xabc", "none"},
        {"abc", "ababc", "[2,5]"},
        {"{a}", "{a}", "[0,3]"},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_EQ(re.status(), 0) << c.pattern;
        EXPECT_EQ(MatchText(re, c.subject.c_str()), c.expected) << c.pattern << " on " << c.subject;
        EXPECT_EQ(re.status(), 0) << c.pattern;
    }
}

TEST(RegExpMatch, InvalidCallsSetStatusTwo) {
    TRegExp good("a");
    EXPECT_FALSE(good.Exec(nullptr));
    EXPECT_EQ(good.status(), 2);
    EXPECT_STREQ(good.ErrorText(), "Invalid parameter");
    // Nothing resets the status once set, not even a later match.
    EXPECT_TRUE(good.Exec("a"));
    EXPECT_EQ(good.status(), 2);

    TRegExp bad("(");
    EXPECT_EQ(bad.status(), 6);
    EXPECT_FALSE(bad.Exec("abc"));
    EXPECT_EQ(bad.status(), 2);
}

TEST(RegExpMatch, NoMatchKeepsStatus) {
    TRegExp re("q");
    EXPECT_FALSE(re.Exec("abc"));
    EXPECT_EQ(re.status(), 0);
}

TEST(RegExpMatch, RegistersPointIntoTheSubject) {
    TRegExp re("b(c)");
    const char subject[] = "abcd";
    ASSERT_TRUE(re.Exec(subject));
    EXPECT_EQ(re.program()->group_start[0], subject + 1);
    EXPECT_EQ(re.program()->group_end[0], subject + 3);
    EXPECT_EQ(re.program()->group_start[1], subject + 2);
    EXPECT_EQ(re.program()->group_start[2], nullptr);
}

// Nesting grows with the subject; the explicit stack must carry it on an
// ordinary thread's stack (and under AddressSanitizer).
TEST(RegExpMatch, LongSubjectsDoNotExhaustTheStack) {
    std::string ab;
    for (int i = 0; i < 4095; ++i) ab += i % 2 ? 'b' : 'a';
    struct Case {
        const char* pattern;
        std::string subject;
        std::string expected;
    } cases[] = {
        {"((((a|b))))*", ab, "[0,4095] g1[4094,4095] g2[4094,4095] g3[4094,4095] g4[4094,4095]"},
        {"(a|b)*$", ab, "[0,4095] g1[4094,4095]"},
        {"(a?b?)+$", ab, "none"},  // rejected: a?b? can be empty
        {"([ab]|x)*c", ab + "c", "[0,4096] g1[4094,4095]"},
        {"(a|b)+x", ab, "none"},
    };
    std::thread worker([&] {
        for (const auto& c : cases) {
            TRegExp re(c.pattern);
            if (re.status() != 0) {
                EXPECT_EQ(c.expected, "none") << c.pattern;
                continue;
            }
            EXPECT_EQ(MatchText(re, c.subject.c_str()), c.expected) << c.pattern;
        }
    });
    worker.join();
}

// Patterns whose plain backtracking takes exponential or high polynomial time
// on these subjects; they must still give the backtracking result.
TEST(RegExpMatch, PathologicalFamiliesFinish) {
    const std::string as(4093, 'a');
    struct Case {
        const char* pattern;
        std::string subject;
        std::string expected;
    } cases[] = {
        {"x(a|aa)*y", "x" + as + "z", "none"},
        {"x(a|aa)*y", "x" + as + "zy", "none"},
        {"x(a|aa)*y", "x" + as + "y", "[0,4095] g1[4093,4094]"},
        {"(a|a)*(b|b)*c", as + "xc", "[4094,4095]"},
        {"(a|aa)*[bc]", as + "x", "none"},
        {"((a|a)|(a|a))*b", as + "xb", "[4094,4095]"},
        {"(a*b)*x", as + "x", "[4093,4094]"},
        {"x.*.*.*.*y", "x" + as, "none"},
        {"x.*.*y.*.*z", "xz" + as + "y", "none"},
        {"x.*.*y.*.*z", "xz" + as + "yz", "[0,4097]"},
        {"[a-z]+ing", as, "none"},
        {"[a-z]+ing", as + "!ng", "none"},
        {"(a|b)+x", as + "yx", "none"},
        {"(a|b|ab)*c", std::string(4000, 'a') + "bxc", "[4002,4003]"},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_EQ(re.status(), 0) << c.pattern;
        EXPECT_EQ(MatchText(re, c.subject.c_str()), c.expected) << c.pattern;
    }
}

}  // namespace
