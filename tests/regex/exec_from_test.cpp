// ExecFrom: the search tries starts from an offset on, while '^' and '$' keep
// meaning the subject's own start and end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "regex/regexpclass.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

std::string FromText(TRegExp& re, const std::string& subject, std::size_t from) {
    return re.ExecFrom(subject.data(), subject.size(), from) ? SpansText(re, subject.data())
                                                             : "none";
}

struct FromCase {
    const char* pattern;
    const char* subject;
    std::size_t from;
    const char* expected;
};

TEST(RegExpExecFrom, Table) {
    const FromCase cases[] = {
        {"b", "abab", 0, "[1,2]"},
        {"b", "abab", 2, "[3,4]"},
        {"b", "abab", 4, "none"},
        {"x*", "abc", 3, "[3,3]"},  // the empty match at the end
        {"x*", "abc", 4, "none"},   // past the end
        // '^' is the subject's start, not the first start tried.
        {"^a", "aa", 0, "[0,1]"},
        {"^a", "aa", 1, "none"},
        {"(^|b)a", "aba", 1, "[1,3] g1[1,2]"},
        {"a$", "aa", 0, "[1,2]"},
        {"$", "ab", 1, "[2,2]"},
        // Search hints: first character, required text, anchoring.
        {"ab*c", "acxabbc", 1, "[3,7]"},
        {"x*abc", "abcxabc", 1, "[3,7]"},
        {"(a)|(b)", "ab", 1, "[1,2] g2[1,2]"},
        {"\xE9+", "\xE9x\xE9\xE9", 1, "[2,4]"},
    };
    for (const FromCase& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_NE(re.program(), nullptr) << c.pattern;
        EXPECT_EQ(FromText(re, c.subject, c.from), c.expected) << c.pattern << " from " << c.from;
        re.SetStartFilters(false);
        EXPECT_EQ(FromText(re, c.subject, c.from), c.expected) << c.pattern << " unfiltered";
    }
}

// Without '^', a search from `from` finds what a search of the rest of the
// subject finds ('$' is the same end for both), shifted by `from`.
TEST(RegExpExecFrom, AgreesWithASearchOfTheRest) {
    int matched = 0;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        RandomPattern random(seed);
        const std::string pattern = random.Pattern();
        const bool has_caret = pattern.find('^') != std::string::npos;
        TRegExp re(pattern.c_str());
        if (re.program() == nullptr) continue;
        TRegExp unfiltered(pattern.c_str());
        unfiltered.SetStartFilters(false);
        const std::string subject = random.Subject(12);
        for (std::size_t from = 0; from <= subject.size(); ++from) {
            const std::string found = FromText(re, subject, from);
            EXPECT_EQ(found, FromText(unfiltered, subject, from)) << pattern << " on " << subject;
            if (has_caret) continue;
            const std::string rest = subject.substr(from);
            TRegExp plain(pattern.c_str());
            std::string expected = "none";
            if (plain.Exec(rest.c_str())) {
                expected.clear();
                // Shift the rest's registers by `from`.
                const auto spans = Registers(plain, rest.c_str());
                for (int r = 0; r < 18; ++r) {
                    if (spans[r].first < 0) continue;
                    char span[32];
                    std::snprintf(span, sizeof span, "%s%s%s[%d,%d]", expected.empty() ? "" : " ",
                                  r > 0 ? "g" : "", r > 0 ? std::to_string(r).c_str() : "",
                                  spans[r].first + static_cast<int>(from),
                                  spans[r].second + static_cast<int>(from));
                    expected += span;
                }
                ++matched;
            }
            EXPECT_EQ(found, expected) << pattern << " on " << subject << " from " << from;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(matched, 1000);
}

}  // namespace
