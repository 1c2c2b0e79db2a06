// Compiler: statuses and messages, the emitted bytes, program listings, hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regex/regexpclass.h"
#include "regex/regexpdump.h"

namespace {

struct StatusCase {
    std::string pattern;
    int status;
    const char* message;
};

TEST(RegExpCompile, StatusesAndMessages) {
    const StatusCase cases[] = {
        {"", 0, "Ok"},
        {"abc", 0, "Ok"},
        {"a**", 8, "Nested repeat"},
        {"a+?", 8, "Nested repeat"},
        {"x?*", 8, "Nested repeat"},
        {"*a", 7, "Invalid repeat"},
        {"a|*b", 7, "Invalid repeat"},
        {"(a*)*", 7, "Invalid repeat"},
        {"(a|)+", 7, "Invalid repeat"},
        {"()*", 7, "Invalid repeat"},
        {"(a*)?", 0, "Ok"},
        {"^*", 7, "Invalid repeat"},
        {"$+", 7, "Invalid repeat"},
        {"^?", 0, "Ok"},
        {"(^)*", 7, "Invalid repeat"},
        {"(^a)*", 0, "Ok"},
        {"[b-a]", 9, "Invalid range"},
        {"[a-z-9]", 9, "Invalid range"},
        {"[a-a]", 0, "Ok"},
        {"[", 10, "Unmatch end bracket"},
        {"[]", 10, "Unmatch end bracket"},
        {"[^]", 10, "Unmatch end bracket"},
        {"[a-", 10, "Unmatch end bracket"},
        {"[]]", 0, "Ok"},
        {"a\\", 11, "Trailing backslash"},
        {"\\", 11, "Trailing backslash"},
        {"[\\]", 0, "Ok"},  // backslash is an ordinary member inside brackets
        {"(a", 6, "Unmatch end parents"},
        {"a)", 6, "Unmatch end parents"},
        {"a(b", 6, "Unmatch end parents"},
        {"(a))", 6, "Unmatch end parents"},
        {"{}]", 0, "Ok"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)", 0, "Ok"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)(r)", 5, "Too many subexpressions"},
        {std::string(17, '(') + std::string(17, ')'), 0, "Ok"},
        {std::string(18, '(') + std::string(18, ')'), 5, "Too many subexpressions"},
        // The first error met wins.
        {"(a**", 8, "Nested repeat"},
        {"[b-a", 9, "Invalid range"},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern.c_str());
        EXPECT_EQ(re.status(), c.status) << c.pattern;
        EXPECT_STREQ(re.ErrorText(), c.message) << c.pattern;
        EXPECT_EQ(re.program() == nullptr, c.status != 0) << c.pattern;
    }
}

// Where the compiler stopped: the offending character, or the pattern's end
// when something was left open.
TEST(RegExpCompile, ErrorPositions) {
    const struct {
        std::string pattern;
        int position;
    } cases[] = {
        {"abc", -1},
        {"ab**", 3},   // the second repeat
        {"x|*b", 2},   // a repeat with nothing before it
        {"(a*)*", 4},  // a repeat of something that can be empty
        {"[b-a]", 3},  // the range's end
        {"ab)c", 2},   // the ')' without its '('
        {"a(b", 3},    // the end: ')' is missing
        {"x[ab", 4},   // the end: ']' is missing
        {"ab\\", 2},   // the trailing backslash
        {std::string(18, '(') + std::string(18, ')'), 17},  // the '(' of group 18
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern.c_str());
        EXPECT_EQ(re.ErrorPosition(), c.position) << c.pattern;
    }
    EXPECT_EQ(TRegExp(nullptr).ErrorPosition(), -1);
    EXPECT_EQ(TRegExp(std::string(32756, 'q').c_str()).ErrorPosition(), -1) << "too big";
}

TEST(RegExpCompile, NullPatternIsInvalidParameter) {
    TRegExp re(nullptr);
    EXPECT_EQ(re.status(), 2);
    EXPECT_STREQ(re.ErrorText(), "Invalid parameter");
    EXPECT_EQ(re.program(), nullptr);
}

// Magic byte, branch header, text header, the run, its zero and the end node:
// 1 + 3 + 3 + n + 1 + 3 bytes, which must stay below 32767.
TEST(RegExpCompile, CodeSizeLimit) {
    TRegExp fits(std::string(32755, 'q').c_str());
    EXPECT_EQ(fits.status(), 0);
    EXPECT_EQ(fits.code_size(), 32766);
    TRegExp too_big(std::string(32756, 'q').c_str());
    EXPECT_EQ(too_big.status(), 3);
    EXPECT_STREQ(too_big.ErrorText(), "Expression too big");
    EXPECT_EQ(too_big.program(), nullptr);
    // A syntax error found anywhere in the pattern is reported before the size.
    TRegExp late_error((std::string(40000, 'q') + ")").c_str());
    EXPECT_EQ(late_error.status(), 6);
}

std::vector<int> CodeOf(const TRegExp& re) {
    const unsigned char* code = re.program()->code;
    return std::vector<int>(code, code + re.code_size());
}

// Each expected program is worked out by hand from the compile rules; the
// comments give the node offsets and where each next link points.
TEST(RegExpCompile, EmittedBytes) {
    struct Case {
        const char* pattern;
        std::vector<int> code;
    } cases[] = {
        {"", {0x9C, /*1 ALT->7*/ 6, 0, 6, /*4 EMPTY->7*/ 9, 0, 3, /*7 END*/ 0, 0, 0}},
        {"ab*",
         {0x9C,
          /*1 ALT->17*/ 6,
          0,
          16,
          /*4 TEXT a->9*/ 8,
          0,
          5,
          'a',
          0,
          /*9 STAR->17*/ 10,
          0,
          8,
          /*12 TEXT b*/ 8,
          0,
          0,
          'b',
          0,
          /*17 END*/ 0,
          0,
          0}},
        {"(a|b)*c",
         {0x9C,
          /*1 ALT->43*/ 6,
          0,
          42,
          /*4 ALT->32*/ 6,
          0,
          28,
          /*7 OPEN1->10*/ 21,
          0,
          3,
          /*10 ALT->18*/ 6,
          0,
          8,
          /*13 TEXT a->26*/ 8,
          0,
          13,
          'a',
          0,
          /*18 ALT->26*/ 6,
          0,
          8,
          /*21 TEXT b->26*/ 8,
          0,
          5,
          'b',
          0,
          /*26 CLOSE1->29*/ 71,
          0,
          3,
          /*29 LOOP->4*/ 7,
          0,
          25,
          /*32 ALT->35*/ 6,
          0,
          3,
          /*35 EMPTY->38*/ 9,
          0,
          3,
          /*38 TEXT c->43*/ 8,
          0,
          5,
          'c',
          0,
          /*43 END*/ 0,
          0,
          0}},
        {"(ab)+",
         {0x9C,
          /*1 ALT->31*/ 6,
          0,
          30,
          /*4 OPEN1->7*/ 21,
          0,
          3,
          /*7 ALT->16*/ 6,
          0,
          9,
          /*10 TEXT ab->16*/ 8,
          0,
          6,
          'a',
          'b',
          0,
          /*16 CLOSE1->19*/ 71,
          0,
          3,
          /*19 ALT->25*/ 6,
          0,
          6,
          /*22 LOOP->4*/ 7,
          0,
          18,
          /*25 ALT->28*/ 6,
          0,
          3,
          /*28 EMPTY->31*/ 9,
          0,
          3,
          /*31 END*/ 0,
          0,
          0}},
        {"a?b|[^x-z]",
         {0x9C,
          /*1 ALT->23*/ 6,
          0,
          22,
          /*4 ALT->12*/ 6,
          0,
          8,
          /*7 TEXT a->15*/ 8,
          0,
          8,
          'a',
          0,
          /*12 ALT->15*/ 6,
          0,
          3,
          /*15 EMPTY->18*/ 9,
          0,
          3,
          /*18 TEXT b->33*/ 8,
          0,
          15,
          'b',
          0,
          /*23 ALT->33*/ 6,
          0,
          10,
          /*26 NOT_IN_SET xyz->33*/ 5,
          0,
          7,
          'x',
          'y',
          'z',
          0,
          /*33 END*/ 0,
          0,
          0}},
        {"^\\n.+$",
         {0x9C,
          /*1 ALT->21*/ 6,
          0,
          20,
          /*4 AT_START->7*/ 1,
          0,
          3,
          /*7 TEXT \n->12*/ 8,
          0,
          5,
          10,
          0,
          /*12 PLUS->18*/ 11,
          0,
          6,
          /*15 ANY*/ 3,
          0,
          0,
          /*18 AT_END->21*/ 2,
          0,
          3,
          /*21 END*/ 0,
          0,
          0}},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_EQ(re.status(), 0) << c.pattern;
        EXPECT_EQ(CodeOf(re), c.code) << c.pattern;
    }
}

// Short code is written in one pass; longer code is counted and written in a
// second. A long literal in front moves the point where the first pass runs
// out of room across every node of the tail (a set's members, an inserted
// repetition, a group, a choice): the tail's nodes, whose links are relative,
// must come out byte for byte as they do after a short literal, and match.
TEST(RegExpCompile, LongCodeComesOutAsShortCodeDoes) {
    const std::string tail = "[a-c]+(ab|c)*d?x*[^q]e";
    auto tail_code = [&](int literal) {
        TRegExp re((std::string(static_cast<std::size_t>(literal), 'q') + tail).c_str());
        EXPECT_EQ(re.status(), 0) << literal;
        if (re.program() == nullptr) return std::vector<int>();
        EXPECT_TRUE(
            re.Exec((std::string(static_cast<std::size_t>(literal), 'q') + "abcabcxxze").c_str()))
            << literal;
        const std::vector<int> code = CodeOf(re);
        // magic, branch, the text's header, its bytes and terminator
        return std::vector<int>(code.begin() + 1 + 3 + 3 + literal + 1, code.end());
    };
    const std::vector<int> expected = tail_code(5);
    for (int literal = 900; literal <= 1030; ++literal)
        EXPECT_EQ(tail_code(literal), expected) << literal;
}

TEST(RegExpCompile, Listings) {
    struct Case {
        const char* pattern;
        const char* listing;
    } cases[] = {
        {"x*[]a-c]",
         "1: ALT -> 20\n"
         "4: STAR_SIMPLE -> 12\n"
         "7: TEXT \"x\"\n"
         "12: IN_SET \"]abc\" -> 20\n"
         "20: END\n"},
        {"(a)|\\e",
         "1: ALT -> 18\n"
         "4: OPEN 1 -> 7\n"
         "7: ALT -> 15\n"
         "10: TEXT \"a\" -> 15\n"
         "15: CLOSE 1 -> 26\n"
         "18: ALT -> 26\n"
         "21: TEXT \"\\x1B\" -> 26\n"
         "26: END\n"},
        // A range starts at the character before its '-': c-e adds d and e.
        {"[a-c-e]", "1: ALT -> 13\n4: IN_SET \"abcde\" -> 13\n13: END\n"},
        {"[-a][a-][^]a]",
         "1: ALT -> 22\n4: IN_SET \"-a\" -> 10\n10: IN_SET \"a-\" -> 16\n"
         "16: NOT_IN_SET \"]a\" -> 22\n22: END\n"},
        {"[a-a]", "1: ALT -> 9\n4: IN_SET \"a\" -> 9\n9: END\n"},
        // Escapes are one-character texts of their own; the run before a
        // repetition gives up its last character.
        {"a\\q", "1: ALT -> 14\n4: TEXT \"a\" -> 9\n9: TEXT \"q\" -> 14\n14: END\n"},
        {"abc+",
         "1: ALT -> 18\n4: TEXT \"ab\" -> 10\n10: PLUS_SIMPLE -> 18\n13: TEXT \"c\"\n18: END\n"},
        {"[\\]", "1: ALT -> 9\n4: IN_SET \"\\\\\" -> 9\n9: END\n"},
        {"(", "(no program)\n"},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        EXPECT_EQ(DumpRegExp(re), c.listing) << c.pattern;
    }
}

TEST(RegExpCompile, Hints) {
    struct Case {
        const char* pattern;
        char first_char;
        bool anchored;
        const char* required;  // null: none
    } cases[] = {
        {"x*abc", 0, false, "abc"},
        {"xa|b", 0, false, nullptr},
        {"abc", 'a', false, nullptr},
        {"a.*", 'a', false, nullptr},
        {"^a", 0, true, nullptr},
        {"^a|b", 0, false, nullptr},
        {"(a|b)*c", 0, false, "c"},
        {"a?bc(def)g", 0, false, "bc"},  // texts inside groups are
                                         // not on the chain
        {"x*ab.cd", 0, false, "cd"},     // equal lengths: the later text wins
        {"x?a+b", 0, false, "b"},        // a+ is a repetition node, not a text
        {"(ab)*", 0, false, nullptr},    // nothing on the chain
        {"\\.x", '.', false, nullptr},
        {"(a)b", 0, false, nullptr},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_EQ(re.status(), 0) << c.pattern;
        const RegProgram& p = *re.program();
        EXPECT_EQ(p.first_char, static_cast<unsigned char>(c.first_char)) << c.pattern;
        EXPECT_EQ(p.anchored != 0, c.anchored) << c.pattern;
        if (c.required == nullptr) {
            EXPECT_EQ(p.required_text, nullptr) << c.pattern;
            EXPECT_EQ(p.required_length, 0) << c.pattern;
        } else {
            ASSERT_NE(p.required_text, nullptr) << c.pattern;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.required_text),
                                  static_cast<std::size_t>(p.required_length)),
                      c.required)
                << c.pattern;
        }
    }
}

}  // namespace
