// Exec with the subject's length given: the same matches as the zero-terminated
// Exec, no byte read past the subject (each subject sits in a block of exactly
// its size, so the sanitizer build catches a stray read), and a zero byte inside
// a counted subject treated by the start filters as the plain search treats it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "regex/regexpclass.h"
#include "tests/regex/random_pattern.h"
#include "tests/regex/regex_test_util.h"

namespace {

// A copy of text in a block of exactly its size: no terminator after it.
std::unique_ptr<char[]> Exact(const std::string& text) {
    std::unique_ptr<char[]> block(new char[text.size()]);
    std::memcpy(block.get(), text.data(), text.size());
    return block;
}

std::string Counted(const char* pattern, const std::string& subject, bool filters = true) {
    TRegExp re(pattern);
    re.SetStartFilters(filters);
    const auto block = Exact(subject);
    return MatchText(re, block.get(), subject.size());
}

TEST(RegExpSubjectLength, SameAsZeroTerminatedOnRandomPatterns) {
    RandomPattern random(2024);
    RandomPattern subjects(77, "abcd");
    for (int i = 0; i < 4000; ++i) {
        const std::string pattern = random.Pattern();
        if (TRegExp(pattern.c_str()).status() != 0) continue;
        for (int k = 0; k < 3; ++k) {
            const std::string subject = subjects.Subject(k == 0 ? 6 : 40);
            TRegExp plain(pattern.c_str());
            const std::string expected = MatchText(plain, subject.c_str());
            for (bool filters : {true, false})
                ASSERT_EQ(Counted(pattern.c_str(), subject, filters), expected)
                    << "pattern " << pattern << " subject " << subject;
        }
    }
}

// The bytes after the given length are not part of the subject, whatever they are.
TEST(RegExpSubjectLength, BytesPastTheLengthDoNotCount) {
    const std::string buffer = "abc\ndef";
    struct Case {
        const char* pattern;
        std::size_t length;
        const char* expected;
    };
    const Case cases[] = {
        {"c$", 3, "[2,3]"},      {"c\n", 3, "none"},
        {"c.", 3, "none"},       {"^.*$", 3, "[0,3]"},
        {"^.*$", 0, "[0,0]"},    {"[a-z]*$", 3, "[0,3]"},
        {"[^\n]*", 7, "[0,3]"},  {"[^\n]*$", 7, "[4,7]"},
        {"[^\n]+$", 3, "[0,3]"}, {"d", 4, "none"},
        {"d", 5, "[4,5]"},       {"abc\nd", 5, "[0,5]"},
        {"abc\nd", 4, "none"},   {"e*f", 6, "none"},
        {"x*$", 2, "[2,2]"},     {"(b|c)+$", 3, "[1,3] g1[2,3]"},
    };
    for (const Case& c : cases) {
        TRegExp re(c.pattern);
        const auto block = Exact(buffer.substr(0, c.length));
        EXPECT_EQ(MatchText(re, block.get(), c.length), c.expected)
            << c.pattern << " over " << c.length << " bytes";
        // The longer buffer must not be read past the length either.
        TRegExp again(c.pattern);
        EXPECT_EQ(MatchText(again, buffer.data(), c.length), c.expected) << c.pattern;
    }
}

// Long runs of a simple repetition are screened many bytes at a time: the run
// must end at the first byte its class does not take, or at the subject end,
// at every run length around the screen's width and for classes of one, three
// and four ranges (the last tested byte by byte).
TEST(RegExpSubjectLength, RunsEndAtTheFirstByteOutsideTheClass) {
    struct Class {
        const char* pattern;  // anchored run: the match is the run itself
        const char* taken;    // the bytes the class takes
    };
    const Class classes[] = {
        {"^a*", "a"},
        {"^[^\n]*", nullptr},  // every byte but the line feed
        {"^[0-9a-fx]*", "0123456789abcdefx"},
        {"^[0-9a-fxz]+", "0123456789abcdefxz"},
    };
    std::mt19937 rng(99);
    for (const Class& c : classes) {
        const std::string taken = c.taken ? c.taken : "abcxyz019 \t";
        for (std::size_t run = 0; run <= 200; ++run) {
            std::string subject;
            for (std::size_t i = 0; i < run; ++i) subject += taken[rng() % taken.size()];
            const std::size_t stop = subject.size();
            if (run % 3 != 0) subject += c.taken ? "\nwa" : "\nab";  // a stop byte, then more
            const std::size_t end =
                c.taken ? subject.find_first_not_of(c.taken) : subject.find('\n');
            const std::size_t expected_end = end == std::string::npos ? subject.size() : end;
            ASSERT_EQ(expected_end, stop);
            const bool empty_fails = c.pattern[std::strlen(c.pattern) - 1] == '+' && stop == 0;
            const std::string expected =
                empty_fails ? "none" : "[0," + std::to_string(expected_end) + "]";
            for (bool filters : {true, false})
                ASSERT_EQ(Counted(c.pattern, subject, filters), expected)
                    << c.pattern << " run " << run;
        }
    }
}

// A zero byte inside a counted subject: `.` and `[^...]` take it, nothing else
// does, and every filter agrees with the plain search.
TEST(RegExpSubjectLength, ZeroBytesInsideAreOrdinaryCharacters) {
    using namespace std::string_literals;
    EXPECT_EQ(Counted("a.c", "xa\0c"s), "[1,4]");
    EXPECT_EQ(Counted("a[^b]c", "a\0c"s), "[0,3]");
    EXPECT_EQ(Counted("a[a-c]c", "a\0c"s), "none");
    EXPECT_EQ(Counted("b$", "ab\0"s), "none");
    EXPECT_EQ(Counted(".*c", "\0\0c\0"s), "[0,3]");
    EXPECT_EQ(Counted("[^x]+y", "a\0\0y"s), "[0,4]");
    EXPECT_EQ(Counted("c", "\0\0\0c"s), "[3,4]");
    RandomPattern random(555, "ab");
    RandomPattern subjects(556, "ab");
    for (int i = 0; i < 3000; ++i) {
        const std::string pattern = random.Pattern();
        if (TRegExp(pattern.c_str()).status() != 0) continue;
        std::string subject = subjects.Subject(30);
        // Letters and zero bytes in turn, as the alphabet string cannot hold a zero.
        for (std::size_t k = 0; k < subject.size(); k += 3) subject[k] = '\0';
        ASSERT_EQ(Counted(pattern.c_str(), subject), Counted(pattern.c_str(), subject, false))
            << "pattern " << pattern;
    }
}

}  // namespace
