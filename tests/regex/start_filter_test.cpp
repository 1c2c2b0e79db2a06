// The start filters (literal ranges, start bytes, required nodes, skipping
// the run of a leading repetition) may change only how many starts Exec
// attempts, never what it finds: compare Execs with the filters on and off,
// with and without the failure memory, on random patterns and on patterns
// made for each filter, over subjects that hold bytes outside every set.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "regex/regexpclass.h"
#include "regex/regexpfind.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

std::string RunWith(const std::string& pattern, const std::string& subject, bool filters,
                    long threshold) {
    TRegExp re(pattern.c_str());
    re.SetStartFilters(filters);
    re.SetMemoThreshold(threshold);
    std::string result = MatchText(re, subject.c_str());
    return result + " status " + std::to_string(re.status());
}

void ExpectSameWithAndWithoutFilters(const std::string& pattern, const std::string& subject) {
    const std::string plain = RunWith(pattern, subject, false, -1);
    for (long threshold : {-1L, 0L, -2L})
        ASSERT_EQ(RunWith(pattern, subject, true, threshold), plain)
            << "pattern " << pattern << " subject " << subject << " threshold " << threshold;
}

TEST(RegExpStartFilters, RandomPatterns) {
    RandomPattern random(4242);
    RandomPattern subjects(99, "abcd");
    int matched = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string pattern = random.Pattern();
        if (TRegExp(pattern.c_str()).status() != 0) continue;
        for (int k = 0; k < 4; ++k) {
            std::string subject = subjects.Subject(k < 2 ? 12 : 40);
            ExpectSameWithAndWithoutFilters(pattern, subject);
            TRegExp re(pattern.c_str());
            matched += re.Exec(subject.c_str());
        }
    }
    EXPECT_GT(matched, 5000);  // the generator must keep producing useful cases
}

// Each pattern gives one of the filters something to skip: a text behind
// sets, runs, groups of one branch or repetitions of a group, a leading
// repetition inside a group, texts at the start and texts of one byte.
TEST(RegExpStartFilters, PatternsMadeForEachFilter) {
    const char* patterns[] = {
        "[a-c]+ab",     "([a-c]+)d([a-c]+)\\.b",
        "x*abc",        "(ab|ba|bb)+cab",
        "[^d]*dab",     "(a(bc)+)?cab",
        "a[bc]*cab",    "b+a",
        "(b+)a",        "([ab]*)c",
        "abc",          "a.b*c",
        "(a|b)c[ab]+d", "^?[ab]+c",
        "(c|)ab+a",     "[ab]+(c|d)a",
    };
    RandomPattern subjects(31337, "abcd.x");
    for (const char* pattern : patterns) {
        ASSERT_EQ(TRegExp(pattern).status(), 0) << pattern;
        for (int k = 0; k < 300; ++k)
            ExpectSameWithAndWithoutFilters(pattern, subjects.Subject(60));
    }
}

// The last place where a required set matches is looked for near the end of
// the subject first, then by a screen of the whole subject and a backward
// scan: long subjects whose few bytes of the set stand anywhere, or nowhere.
TEST(RegExpStartFilters, RequiredSetsInLongSubjects) {
    const char* patterns[] = {"a*[bc]", "[bc]a+", "a[^a]a", "([bc])(a|d)*d"};
    RandomPattern subjects(2718,
                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabcd");
    for (const char* pattern : patterns)
        for (int k = 0; k < 200; ++k)
            ExpectSameWithAndWithoutFilters(pattern, subjects.Subject(400));
}

// The literal search looks for the text's rarest byte, then screens 64
// positions at a time for its two rarest; compare it with a plain search at
// every length and alignment around that width, with texts whose rare bytes
// stand at the start, in the middle or at the end, in hays where candidates
// overlap (over "ab") and where common bytes make many false starts.
TEST(RegExpStartFilters, FindTextAgreesWithAPlainSearch) {
    std::mt19937 rng(7);
    const char* alphabets[] = {"ab", "e q", "eeeeeeeez\x01"};
    for (int round = 0; round < 30000; ++round) {
        const std::string alphabet = alphabets[round % 3];
        const std::size_t length = rng() % (round % 2 ? 70 : 300);
        std::string hay;
        for (std::size_t i = 0; i < length; ++i) hay += alphabet[rng() % alphabet.size()];
        std::string needle;
        for (std::size_t i = 0, n = 1 + rng() % 5; i < n; ++i)
            needle += alphabet[rng() % alphabet.size()];
        const auto* h = reinterpret_cast<const unsigned char*>(hay.data());
        const auto* found = regexp_find::FindText(
            h, hay.size(), reinterpret_cast<const unsigned char*>(needle.data()), needle.size());
        const std::size_t expected = hay.find(needle);
        ASSERT_EQ(found ? static_cast<std::size_t>(found - h) : std::string::npos, expected)
            << "hay " << hay << " needle " << needle;
    }
}

}  // namespace
