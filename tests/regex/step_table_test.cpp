// The step tables let the matcher and the replay pass over the nodes that do
// nothing (group boundaries, empty nodes, loop ends, branches without an
// alternative) in one step. They may change only the time a search takes:
// compare Execs with the tables and with every node walked, with the failure
// memory off, from the start and at its default, with the start filters on
// and off, on random patterns and on patterns made of such nodes.
#include <gtest/gtest.h>

#include <string>

#include "regex/regexpclass.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

struct Setting {
    bool filters;
    long threshold;
};
constexpr Setting kSettings[] = {{true, -2}, {true, 0}, {false, -1}, {true, -1}};

std::string RunWith(const std::string& pattern, const std::string& subject, bool tables,
                    Setting setting) {
    TRegExp re(pattern.c_str());
    re.SetStepTables(tables);
    re.SetStartFilters(setting.filters);
    re.SetMemoThreshold(setting.threshold);
    std::string result = MatchText(re, subject.c_str());
    result.append(" / ").append(MatchText(re, subject.data(), subject.size()));
    return result + " status " + std::to_string(re.status());
}

void ExpectSameWithAndWithoutTables(const std::string& pattern, const std::string& subject) {
    for (const Setting setting : kSettings)
        ASSERT_EQ(RunWith(pattern, subject, false, setting),
                  RunWith(pattern, subject, true, setting))
            << "pattern " << pattern << " subject " << subject << " filters " << setting.filters
            << " threshold " << setting.threshold;
}

TEST(RegExpStepTables, RandomPatterns) {
    RandomPattern random(8128);
    RandomPattern subjects(496, "abcd");
    int matched = 0;
    int with_groups = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string pattern = random.Pattern();
        if (TRegExp(pattern.c_str()).status() != 0) continue;
        with_groups += pattern.find('(') != std::string::npos;
        for (int k = 0; k < 3; ++k) {
            const std::string subject = subjects.Subject(k == 0 ? 10 : 40);
            ExpectSameWithAndWithoutTables(pattern, subject);
            TRegExp re(pattern.c_str());
            matched += re.Exec(subject.c_str());
        }
    }
    // The generator must keep producing matches and the groups that the
    // tables pass over.
    EXPECT_GT(matched, 3000);
    EXPECT_GT(with_groups, 500);
}

// Nested groups, empty branches and empty groups, repeated groups (loop
// ends), groups of one branch before a simple repetition (the lead
// repetition and the lookahead character are found through them) and choices
// between groups; with subjects over the pattern's letters and one other.
TEST(RegExpStepTables, PatternsOfNodesThatDoNothing) {
    const char* patterns[] = {
        "((((a|b))))*",  "(|a)b",     "(a|)+c",     "()a()",        "(((a)))(b)",
        "((a*))(b)",     "(ab)*c",    "x(a|aa)*y",  "((a)|b)*c",    "((a|a)|(a|a))*b",
        "(a*b)*x",       "((b))+a",   "(((a*)))ab", "(a)((b)|())c", "^(()a|b())*$",
        "(a|b)(c|)(|d)", "((x)*)*ab", "(a(b)?)+",   "(()|a)(b|())",
    };
    RandomPattern subjects(1729, "abcdx");
    for (const char* pattern : patterns) {
        if (TRegExp(pattern).status() != 0) continue;  // some nest repetitions the engine refuses
        for (int k = 0; k < 200; ++k) ExpectSameWithAndWithoutTables(pattern, subjects.Subject(30));
    }
    for (const char* pattern : {"((((a|b))))*", "(|a)b", "(ab)*c", "(a)((b)|())c"})
        ASSERT_EQ(TRegExp(pattern).status(), 0) << pattern;
}

// The hook may be switched between searches of one compiled pattern: the
// tables are worked out again for the next search.
TEST(RegExpStepTables, SwitchedBetweenSearches) {
    TRegExp re("((a)|(b))*(c)");
    const char* subject = "xxbabac";
    const std::string with_tables = MatchText(re, subject);
    EXPECT_EQ(with_tables, "[2,7] g1[5,6] g2[5,6] g3[4,5] g4[6,7]");
    re.SetStepTables(false);
    EXPECT_EQ(MatchText(re, subject), with_tables);
    re.SetStepTables(true);
    EXPECT_EQ(MatchText(re, subject), with_tables);
}

}  // namespace
