// The explanation tree: what the compiler made of each piece of the dialect,
// compared as text; leaves that cover compiling patterns exactly; errors at
// the compiler's own position.
#include <gtest/gtest.h>

#include <string>

#include "regex/regexpclass.h"
#include "regex/regexpexplain.h"
#include "tests/regex/random_pattern.h"

namespace {

// One line per piece: two spaces per level, "start-end line".
std::string TreeText(const RegExpExplanation& e) {
    // Pieces are printed in the order the vector holds them, so a comparison of the text also
    // checks that a parent comes before its children and siblings run from left to right.
    std::string out;
    for (const RegExpPiece& p : e.pieces) {
        // The root has depth 0 and gets no indent, which is why the expected trees below start at
        // two spaces: their outermost pieces have depth 1.
        out.append(static_cast<std::size_t>(2 * p.depth), ' ');
        out += std::to_string(p.start) + "-" + std::to_string(p.end) + " " + p.line + "\n";
    }
    return out;
}

// The root's line and the repetitions', which many cases share.
const std::string kRoot =
    "the pattern, tried at each place in the text from the left; the first place where it "
    "matches wins";
// These texts hold neither range nor line break, so a case splices them in after its own
// "start-end " and adds the "\n" itself.
const std::string kStar =
    "zero or more times, as many as possible (gives back one at a time when the rest fails)";
const std::string kPlus =
    "one or more times, as many as possible (gives back one at a time when the rest fails)";
const std::string kOptional = "optional: once if possible, else not at all (tries once first)";
// The count is part of the wording, so this constant fits only choices with exactly two
// alternatives, such as "a|" or "(a|bc)+".
const std::string kEither2 =
    "either ... or ...: 2 alternatives, tried from the left; the first that lets the rest match "
    "wins";

// Serves both the compiling and the failing patterns. The root line is left out because it depends
// only on the pattern's length, and each loop puts it back in front.
struct ExplainCase {
    std::string pattern;
    std::string tree;  // below the root line
};

// A repetition encloses its operand and gives its own sign a leaf. In "^ab*$" the piece 2-4 holds
// 'b' at 2-3 and '*' at 3-4, so no character is left without a leaf. Signs such as '(' and '|' get
// leaves in the same way.
TEST(RegExpExplain, EveryPieceOfTheDialect) {
    const ExplainCase cases[] = {
        {"abc", "  0-3 a literal 'abc'\n"},
        {"", "  0-0 nothing (matches the empty text)\n"},
        {"a.b", "  0-1 a literal 'a'\n  1-2 any character\n  2-3 a literal 'b'\n"},
        // Anchors, and a repetition after a run taking its last character alone.
        {"^ab*$", "  0-1 the text's start\n  1-2 a literal 'a'\n  2-4 " + kStar +
                      "\n    2-3 a literal 'b'\n    3-4 '*' repeats the piece before it\n"
                      "  4-5 the text's end\n"},
        {"ab?", "  0-1 a literal 'a'\n  1-3 " + kOptional +
                    "\n    1-2 a literal 'b'\n    2-3 '?' makes the piece before it optional\n"},
        {"(a|bc)+", "  0-7 " + kPlus +
                        "\n    0-6 group 1 (\\0 in the template)\n"
                        "      0-1 start of group 1\n"
                        "      1-5 " +
                        kEither2 +
                        "\n        1-2 alternative 1\n"
                        "          1-2 a literal 'a'\n"
                        "        2-3 or\n"
                        "        3-5 alternative 2\n"
                        "          3-5 a literal 'bc'\n"
                        "      5-6 end of group 1\n"
                        "    6-7 '+' repeats the piece before it\n"},
        // An empty alternative and an empty group match nothing.
        {"a|", "  0-2 " + kEither2 +
                   "\n    0-1 alternative 1\n      0-1 a literal 'a'\n    1-2 or\n"
                   "    2-2 alternative 2\n      2-2 nothing (matches the empty text)\n"},
        {"()",
         "  0-2 group 1 (\\0 in the template)\n    0-1 start of group 1\n"
         "    1-1 nothing (matches the empty text)\n    1-2 end of group 1\n"},
        // Groups number by their '(' from the left, nested ones included.
        {"(a)(b(c))",
         "  0-3 group 1 (\\0 in the template)\n    0-1 start of group 1\n"
         "    1-2 a literal 'a'\n    2-3 end of group 1\n"
         "  3-9 group 2 (\\1 in the template)\n    3-4 start of group 2\n"
         "    4-5 a literal 'b'\n"
         "    5-8 group 3 (\\2 in the template)\n      5-6 start of group 3\n"
         "      6-7 a literal 'c'\n      7-8 end of group 3\n"
         "    8-9 end of group 2\n"},
        // Sets: ranges, '-' as a member, negation, ']' first.
        {"[a-c-]", "  0-6 one of: a to c, -\n"},
        {"[-a]", "  0-4 one of: -, a\n"},
        {"[^]a]", "  0-5 not one of: ], a\n"},
        {"[]]", "  0-3 one of: ]\n"},
        {"[a-a]", "  0-5 one of: a to a\n"},
        {"[ \t]", "  0-4 one of: space, tab\n"},
        // The dialect's surprises: a range starts at the character before its
        // '-', a backslash is ordinary in brackets, braces are literal text.
        {"[a-c-e]",
         "  0-7 one of: a to c, c to e (a range starts at the character just before "
         "its '-')\n"},
        {"[\\d]", "  0-4 one of: \\, d (a backslash is an ordinary member inside brackets)\n"},
        {"a{2}",
         "  0-4 a literal 'a{2}' ('{' and '}' are ordinary characters: there is no "
         "counted repetition)\n"},
        {"x{2,3}y",
         "  0-7 a literal 'x{2,3}y' ('{' and '}' are ordinary characters: there is "
         "no counted repetition)\n"},
        {"a{b}", "  0-4 a literal 'a{b}'\n"},
        // Escapes: control characters by name, anything else literal.
        {"\\n\\t\\e",
         "  0-2 a line feed (\\n)\n  2-4 a tab (\\t)\n  4-6 an escape character (\\e)\n"},
        {"\\.", "  0-2 a literal '.'\n"},
        {"\\\\", "  0-2 a literal '\\'\n"},
        {"\\d",
         "  0-2 a literal 'd' (\\d is no special sequence here: the backslash only makes "
         "'d' literal)\n"},
        {"\\1",
         "  0-2 a literal '1' (\\1 is no special sequence here: the backslash only makes "
         "'1' literal)\n"},
        // High bytes are characters like any other.
        {"\xE9+", "  0-2 " + kPlus +
                      "\n    0-1 a literal '\xE9'\n    1-2 '+' repeats the piece "
                      "before it\n"},
    };
    for (const ExplainCase& c : cases) {
        const RegExpExplanation e = ExplainRegExp(c.pattern.c_str());
        EXPECT_EQ(e.status, 0) << c.pattern;
        // The root always spans the whole pattern: "(a|bc)+" has 7 characters, so its expected
        // text starts with "0-7 ".
        EXPECT_EQ(TreeText(e),
                  "0-" + std::to_string(c.pattern.size()) + " " + kRoot + "\n" + c.tree)
            << c.pattern;
    }
}

// The reference is one hexadecimal digit, the group's number less one: group 10 is \9, group 11 is
// \A and group 16 is \F. That uses up the sixteen digits, so group 17, the last one the compiler
// accepts, has no name.
TEST(RegExpExplain, GroupsNameTheirTemplateReference) {
    std::string pattern;
    for (int i = 0; i < 17; ++i) pattern += "(x)";
    const RegExpExplanation e = ExplainRegExp(pattern.c_str());
    std::vector<std::string> lines;
    // Groups are collected in tree order, so lines[i] belongs to group i + 1.
    for (const RegExpPiece& p : e.pieces)
        if (p.kind == RegExpPieceKind::Group) lines.push_back(p.line);
    // This must stop the test when it fails, because the checks below index up to lines[16].
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[9], "group 10 (\\9 in the template)");
    EXPECT_EQ(lines[10], "group 11 (\\A in the template)");
    EXPECT_EQ(lines[15], "group 16 (\\F in the template)");
    EXPECT_EQ(lines[16], "group 17 (no template name)");
}

// On an error, the pieces still open are closed at the point reached and the error follows as a
// child of the root. It covers the offending character, as 1-2 in "a)", or is empty at the
// pattern's end, as 2-2 in "(a". What comes after it has no piece: in "[b-a]" the final ']' is in
// no leaf.
TEST(RegExpExplain, ErrorsShowTheTreeUpToTheCompilersPosition) {
    const ExplainCase cases[] = {
        {"a**", "  0-2 " + kStar +
                    "\n    0-1 a literal 'a'\n    1-2 '*' repeats the piece before it\n"
                    "  2-3 error: Nested repeat\n"},
        {"(a",
         "  0-2 group 1 (\\0 in the template)\n    0-1 start of group 1\n"
         "    1-2 a literal 'a'\n  2-2 error: Unmatch end parents\n"},
        {"a)", "  0-1 a literal 'a'\n  1-2 error: Unmatch end parents\n"},
        {"*a", "  0-1 error: Invalid repeat\n"},
        {"a|*b", "  0-2 " + kEither2 +
                     "\n    0-1 alternative 1\n      0-1 a literal 'a'\n    1-2 or\n"
                     "    2-2 alternative 2\n  2-3 error: Invalid repeat\n"},
        {"[a-", "  0-3 one of: a, -\n  3-3 error: Unmatch end bracket\n"},
        {"[b-a]", "  0-3 one of: b\n  3-4 error: Invalid range\n"},
        {"ab\\", "  0-2 a literal 'ab'\n  2-3 error: Trailing backslash\n"},
        {"(x*)*",
         "  0-4 group 1 (\\0 in the template)\n    0-1 start of group 1\n"
         "    1-3 " +
             kStar +
             "\n      1-2 a literal 'x'\n      2-3 '*' repeats the piece before it\n"
             "    3-4 end of group 1\n  4-5 error: Invalid repeat\n"},
    };
    for (const ExplainCase& c : cases) {
        const RegExpExplanation e = ExplainRegExp(c.pattern.c_str());
        // The pattern is compiled separately so that the explanation's status is held against the
        // compiler's own, and the check for nonzero catches a case that compiles by mistake.
        const TRegExp re(c.pattern.c_str());
        EXPECT_EQ(e.status, re.status()) << c.pattern;
        EXPECT_NE(e.status, 0) << c.pattern;
        EXPECT_EQ(TreeText(e),
                  "0-" + std::to_string(c.pattern.size()) + " " + kRoot + "\n" + c.tree)
            << c.pattern;
    }
}

// The error piece stands where the compiler stopped, for every kind of error.
TEST(RegExpExplain, ErrorPositionIsTheCompilers) {
    // The last pattern fails inside a group, in its third alternative, which shows that the error
    // does not hang from whatever was open at that point.
    const char* patterns[] = {"a**",
                              "a+?",
                              "x?*",
                              "*a",
                              "a|*b",
                              "(a*)*",
                              "^*",
                              "$+",
                              "[b-a]",
                              "[a-z-9]",
                              "[",
                              "[]",
                              "a\\",
                              "(a",
                              "a)",
                              "a(b",
                              "((((((((((((((((((a))))))))))))))))))",
                              "(a|b|(c*)+)"};
    for (const char* pattern : patterns) {
        const TRegExp re(pattern);
        // A pattern that compiles has no error to point at, so the checks below would mean nothing
        // for it.
        ASSERT_EQ(re.program(), nullptr) << pattern;
        const RegExpExplanation e = ExplainRegExp(pattern);
        EXPECT_EQ(e.status, re.status()) << pattern;
        EXPECT_EQ(e.error_position, re.ErrorPosition()) << pattern;
        // The error is expected as the final piece, after everything read before it.
        const RegExpPiece& last = e.pieces.back();
        EXPECT_EQ(last.kind, RegExpPieceKind::Error) << pattern;
        EXPECT_EQ(last.start, re.ErrorPosition()) << pattern;
        // Index 0 is the root, so the error is its direct child however deep the compiler was in
        // groups and alternatives.
        EXPECT_EQ(last.parent, 0) << pattern;
        EXPECT_EQ(last.line, std::string("error: ") + re.ErrorText()) << pattern;
    }
}

// A pattern too big for the code has no one place to point at: the error
// covers the whole pattern.
TEST(RegExpExplain, TooBigHasNoPosition) {
    // A single run of n characters takes n + 11 bytes of code, and the size must stay below 32767.
    // With n = 32756 it comes to exactly 32767, so this is the shortest run that fails.
    const std::string pattern(32756, 'a');
    const RegExpExplanation e = ExplainRegExp(pattern.c_str());
    EXPECT_EQ(e.status, TRegExp::kTooBig);
    EXPECT_EQ(e.error_position, -1);
    EXPECT_EQ(e.pieces.back().kind, RegExpPieceKind::Error);
    EXPECT_EQ(e.pieces.back().start, 0);
    EXPECT_EQ(e.pieces.back().end, 32756);
}

// The tree's shape: every piece lies within its parent, children in order
// and not overlapping; the leaves of a compiling pattern cover it exactly.
void CheckShape(const std::string& pattern, const RegExpExplanation& e) {
    // A failed ASSERT returns only from this function, not from the test that called it, but it
    // does prevent the reads of pieces[0] below.
    ASSERT_FALSE(e.pieces.empty());
    EXPECT_EQ(e.pieces[0].start, 0);
    EXPECT_EQ(e.pieces[0].end, static_cast<int>(pattern.size()));
    // Where the next leaf has to start. For "ab*" the leaves 0-1, 1-2 and 2-3 move it from 0 to 3,
    // the pattern's length.
    int covered = 0;
    // The start value -1 lies below every position, so a parent's first child passes the order
    // check.
    std::vector<int> last_end(e.pieces.size(), -1);  // per parent: where its last child ended
    for (std::size_t i = 0; i < e.pieces.size(); ++i) {
        const RegExpPiece& p = e.pieces[i];
        EXPECT_FALSE(p.line.empty());
        // Equality is allowed because empty pieces exist, such as the 1-1 inside "()".
        EXPECT_LE(p.start, p.end);
        // Relies on parents standing directly before their first child: if the next piece does not
        // name this one as its parent, this one has no children. The size test comes first so that
        // the last piece does not read past the vector.
        const bool leaf = i + 1 == e.pieces.size() || e.pieces[i + 1].parent != static_cast<int>(i);
        // The root has no parent to lie within, and its range was checked above.
        if (p.parent >= 0) {
            const RegExpPiece& parent = e.pieces[static_cast<std::size_t>(p.parent)];
            EXPECT_EQ(p.depth, parent.depth + 1);
            EXPECT_GE(p.start, parent.start) << pattern;
            EXPECT_LE(p.end, parent.end) << pattern;
            // Siblings may not overlap, but a gap between them passes here and is caught by the
            // leaf check below.
            EXPECT_GE(p.start, last_end[static_cast<std::size_t>(p.parent)]) << pattern;
            last_end[static_cast<std::size_t>(p.parent)] = p.end;
        }
        if (leaf) {
            // Equality rules out both gaps and overlaps. An empty leaf must stand exactly at the
            // boundary and leaves it where it was.
            EXPECT_EQ(p.start, covered) << pattern << " piece " << i;
            covered = p.end;
        }
    }
    // Without this, a tree that stopped early would pass, since the loop only compares leaves that
    // are there.
    EXPECT_EQ(covered, static_cast<int>(pattern.size())) << pattern;
}

TEST(RegExpExplain, LeavesCoverRandomPatternsInOrder) {
    int compiled = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // Odd seeds pass plain letters, even seeds a string with braces, a backslash, '-' and ']',
        // whose meaning depends on where they stand.
        RandomPattern random(seed, seed % 2 ? "ab" : "a{}\\-]x");
        std::string pattern = random.Pattern();
        // The insertion may fall inside a set or right after a backslash and change what its
        // neighbours mean. That is harmless, as patterns that no longer compile are skipped below.
        if (seed % 5 == 0) pattern.insert(pattern.size() / 2, "\\t");
        // Adds a set with an ordinary backslash and the chained ranges a to c and c to e. Seeds
        // divisible by 35 get both additions.
        if (seed % 7 == 0) pattern += "[\\a-c-e]";
        if (TRegExp(pattern.c_str()).program() == nullptr) continue;
        ++compiled;
        const RegExpExplanation e = ExplainRegExp(pattern.c_str());
        ASSERT_EQ(e.status, 0) << pattern;
        CheckShape(pattern, e);
        // Stops at the first bad seed, including when CheckShape returned early, so one fault does
        // not repeat over thousands of patterns.
        if (HasFailure()) return;
    }
    // Guards against a run in which nearly every pattern was skipped and the test passed without
    // checking much.
    EXPECT_GT(compiled, 1000);
}

// A pattern too long for one pass is parsed twice; the tree still holds each
// piece once.
TEST(RegExpExplain, LongPatternsAreReadOnce) {
    const std::string run(2000, 'a');
    // The '*' takes only the 'b' from the second run, so the texts are the group's run, the second
    // run and the 'b'.
    const std::string pattern = "(" + run + ")|" + run + "b*";
    const RegExpExplanation e = ExplainRegExp(pattern.c_str());
    ASSERT_EQ(e.status, 0);
    // Keeps the test honest: if the code became short enough for one pass, the counts below would
    // no longer show anything about the second.
    EXPECT_GT(TRegExp(pattern.c_str()).code_size(), 1024);
    int texts = 0, groups = 0;
    for (const RegExpPiece& p : e.pieces) {
        texts += p.kind == RegExpPieceKind::Text;
        groups += p.kind == RegExpPieceKind::Group;
    }
    // Pieces kept from both passes would give 6 texts and 2 groups.
    EXPECT_EQ(texts, 3);
    EXPECT_EQ(groups, 1);
    // Checks order as well as number: pieces repeated from a second pass would start again at 0
    // and break the leaves' coverage.
    CheckShape(pattern, e);
}

}  // namespace
