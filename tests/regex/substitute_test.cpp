// Substitute: template items, register references, capacity rules and the
// count-only mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "regex/regexpclass.h"

namespace {

struct SubstituteCase {
    const char* pattern;
    const char* subject;
    const char* tmpl;
    int capacity;
    std::string expected;
};

TEST(RegExpSubstitute, Table) {
    const char* eleven = "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)";
    const SubstituteCase cases[] = {
        {"(b)(c)", "abc", "[&|\\0|\\1]", 4096, "[bc|b|c]"},
        {"(b)(c)", "abc", "\\2", 4096, ""},
        {"x", "x", "\\b\\e\\q\\\\", 4096,
         "\x08\x1B"
         "q\\"},
        {"x", "x", "\\t\\n\\r\\v\\f\\&", 4096, "\t\n\r\v\f&"},
        {"x", "x", "a\\", 4096, "a\\"},  // a backslash at the very end stays
        {"x", "x", "", 4096, ""},
        {eleven, "abcdefghijklmnopq", "\\0\\9\\A\\F\\G", 4096, "ajkpG"},  // group 17 has no name
        {"(a)|b", "b", "<\\0>", 4096, "<>"},  // a group that took no part adds nothing
        {"()x", "x", "<\\0>", 4096, "<>"},
        // Capacity: the result stays below it; a register that does not fit is
        // left out whole while later, shorter items may still fit.
        {"abcdef", "abcdef", "&x", 4, "x"},
        {"abcdef", "abcdef", "&&", 13, "abcdefabcdef"},
        {"abcdef", "abcdef", "&&", 12, "abcdef"},
        {"abcdef", "abcdef", "&", 7, "abcdef"},
        {"abcdef", "abcdef", "&", 6, ""},
        {"abcdef", "abcdef", "xy&z", 8, "xyz"},
        {"x", "x", "abcd", 3, "ab"},
        {"x", "x", "abcd", 1, ""},
        {"(b)(c)", "abc", "\\1\\0&", 3, "cb"},
    };
    for (const auto& c : cases) {
        TRegExp re(c.pattern);
        ASSERT_EQ(re.status(), 0) << c.pattern;
        ASSERT_TRUE(re.Exec(c.subject)) << c.pattern;
        std::string out(static_cast<std::size_t>(c.capacity) + 8, '#');
        int length = re.Substitute(c.tmpl, out.data(), c.capacity);
        EXPECT_EQ(length, static_cast<int>(c.expected.size())) << c.tmpl;
        EXPECT_EQ(std::string(out.c_str()), c.expected) << c.tmpl;
        // Nothing is written past the capacity.
        EXPECT_EQ(out.substr(static_cast<std::size_t>(c.capacity)), std::string(8, '#')) << c.tmpl;
        // Counting only gives the same length.
        EXPECT_EQ(re.Substitute(c.tmpl, nullptr, c.capacity), length) << c.tmpl;
        EXPECT_EQ(re.status(), 0);
    }
}

TEST(RegExpSubstitute, WithoutAProgramOrTemplateGivesEmpty) {
    char out[8] = "junk";
    TRegExp bad("a**");
    EXPECT_EQ(bad.Substitute("&x", out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(bad.status(), 8);  // left alone

    TRegExp good("a");
    ASSERT_TRUE(good.Exec("a"));
    std::strcpy(out, "junk");
    EXPECT_EQ(good.Substitute(nullptr, out, sizeof out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(good.Substitute(nullptr, nullptr, 8), 0);
}

// Before any successful Exec the registers are null, so references add nothing.
TEST(RegExpSubstitute, BeforeExecReferencesAreEmpty) {
    TRegExp re("(a)");
    char out[16];
    EXPECT_EQ(re.Substitute("<&\\0>", out, sizeof out), 2);
    EXPECT_STREQ(out, "<>");
}

}  // namespace
