// Dialect hints: constructs other dialects read differently, found where the
// compiler read them, with what they mean here and what to write instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regex/regexphints.h"

namespace {

// "construct@start-end" per hint.
std::string Places(const char* pattern) {
    std::string out;
    for (const RegExpHint& h : DialectHints(pattern)) {
        if (!out.empty()) out += " ";
        out += h.construct + "@" + std::to_string(h.start) + "-" + std::to_string(h.end);
    }
    return out;
}

TEST(RegExpHints, FoundWhereTheCompilerReadThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\d+", "\\d@0-2"},   {"a\\w\\s\\D\\W\\S", "\\w@1-3 \\s@3-5 \\D@5-7 \\W@7-9 \\S@9-11"},
        {"[\\d]", "\\d@1-3"},  {"\\\\d", ""},  // an escaped backslash, then the letter d
        {"x{3}", "{3}@1-4"},   {"x{2,4}y", "{2,4}@1-6"},
        {"x{2,}", "{2,}@1-5"}, {"x{2}*", "{2}@1-4"},  // the text before '*' is cut at the '}'
        {"[{2}]", ""},                                // braces in brackets are members
        {"x{a}", ""},          {"a*?", "*?@1-3"},
        {"a+?", "+?@1-3"},     {"(?:a)", "(?@0-2"},
        {"a??", "??@1-3"},     {"abc", ""},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(Places(pattern), expected) << pattern;
}

TEST(RegExpHints, SayWhatItMeansAndWhatToWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\d", "\\d is a literal 'd' here, not a digit; write [0-9]"},
        {"\\W", "\\W is a literal 'W' here, not a non-word character; write [^A-Za-z0-9_]"},
        {"[\\s]",
         "inside brackets \\s is a backslash and a 's' (a backslash is ordinary there); for white "
         "space write ( |\\t|\\n|\\r) (inside brackets type a tab itself: \\t is two characters "
         "there)"},
        {"a{3}",
         "{3} is literal text here: there is no counted repetition; write the piece 3 times, as "
         "in aaa for a{3}"},
        {"a{1,3}",
         "{1,3} is literal text here: there is no counted repetition; write the piece 1 times, "
         "then 2 more times each followed by '?', as in aa?a? for a{1,3}"},
        {"a{2,}",
         "{2,} is literal text here: there is no counted repetition; write the piece 2 times, the "
         "last with '+', as in aa+ for a{2,}"},
        {"(x){3}",
         "{3} is literal text here: there is no counted repetition; write the piece 3 times"},
        {"a*?",
         "*? is no lazy repetition here: a repeat right after a repeat is an error; write * alone "
         "(it always takes as many as possible) and narrow what it may take, as in [^x]* before "
         "an x"},
        {"(?=a)",
         "(? starts nothing special here: there are no (?:...), (?=...) or options, and '?' "
         "right after '(' has nothing to repeat; write a plain group (...)"},
    };
    for (const auto& [pattern, expected] : cases) {
        const std::vector<RegExpHint> hints = DialectHints(pattern);
        ASSERT_EQ(hints.size(), 1u) << pattern;
        EXPECT_EQ(hints[0].text, expected) << pattern;
    }
}

// A count after an escape gives no example: the character before it is no
// literal of the count's text.
TEST(RegExpHints, CountAfterAnEscape) {
    const std::vector<RegExpHint> hints = DialectHints("\\w{3}");
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].text, "\\w is a literal 'w' here, not a word character; write [A-Za-z0-9_]");
    EXPECT_EQ(hints[1].text,
              "{3} is literal text here: there is no counted repetition; write the piece 3 times");
}

}  // namespace
