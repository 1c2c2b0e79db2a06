// The window's texts from the completion logic: rows, accepting, the signature
// line and the help entry under the caret.
#include <gtest/gtest.h>

#include "apps/tovak/completion_texts.h"
#include "engine/builtin_catalog.h"

namespace {

using tovak::AcceptCompletion;
using tovak::AcceptedText;
using tovak::CompletionCandidate;
using tovak::CompletionKind;

// The name must be one that KnownFunction finds in its exact case, since info is read right after
// the check. The value stays empty, as a function has none to show.
CompletionCandidate Function(const char* name) {
    const builtin_info* info = tovak::KnownFunction(name, true);
    EXPECT_NE(info, nullptr) << name;
    return {name,         std::string(info->signature), std::string(info->description), "",
            info->anchor, CompletionKind::Function};
}

// NameToComplete is stricter than a search for the run before the caret: the character after the
// caret must not continue the name. In "2*at" the name covers offsets 2 and 3, so only caret 4
// qualifies.
TEST(CompletionTexts, OnlyANameThatEndsAtTheCaretIsCompleted) {
    EXPECT_EQ(tovak::NameToComplete("2*at", 4)->start, 2u);
    // The "+" behind the caret cannot belong to a name, so it ends "at" just as the end of the
    // text does.
    EXPECT_EQ(tovak::NameToComplete("2*at+1", 4)->length, 2u);
    EXPECT_FALSE(tovak::NameToComplete("2*at", 3)) << "inside the name";
    EXPECT_FALSE(tovak::NameToComplete("2*at", 2)) << "before it";
    EXPECT_FALSE(tovak::NameToComplete("12", 2));
}

// A function row starts with its signature, a variable row with "name = value". Two blanks and the
// description follow, and both are left out when the description is empty, as for rate.
TEST(CompletionTexts, RowsShowSignatureAndDescriptionOrNameAndValue) {
    const CompletionCandidate atan2 = Function("atan2");
    EXPECT_EQ(tovak::CompletionRow(atan2), "atan2(y, x)  " + atan2.description);
    const builtin_info* pi = find_builtin("pi", false);
    ASSERT_NE(pi, nullptr);
    const CompletionCandidate piVariable{
        "pi",          "pi",       std::string(pi->description),
        "3.141592654", pi->anchor, CompletionKind::PredefinedVariable};
    EXPECT_EQ(tovak::CompletionRow(piVariable), "pi = 3.141592654  " + piVariable.description);
    EXPECT_EQ(tovak::CompletionRow({"rate", "rate", "", "0.25", "", CompletionKind::UserVariable}),
              "rate = 0.25");
}

// The expected caret is counted in the new text and stands right behind the inserted part. For
// "2*at+1" the two characters "2*" stay, "atan2(" adds six, and the caret lands at 8 in front of
// "+1".
TEST(CompletionTexts, AcceptingReplacesTheNameAtTheCaret) {
    struct Case {
        std::string text;
        size_t caret;
        CompletionCandidate candidate;
        AcceptedText expected;
    };
    const CompletionCandidate rate{"rate", "rate", "", "0.25", "", CompletionKind::UserVariable};
    // A function brings its opening parenthesis along, but in "at(1)" the one already there is
    // used, so the result is "atan(1)" and not "atan((1)". The caret still ends up behind the
    // parenthesis, at 5.
    const Case cases[] = {
        {"at", 2, Function("atan"), {"atan(", 5}},
        {"2*at+1", 4, Function("atan2"), {"2*atan2(+1", 8}},
        {"AT", 2, Function("atan"), {"atan(", 5}},  // the name as it is known
        {"at(1)", 2, Function("atan"), {"atan(1)", 5}},
        {"r*3", 1, rate, {"rate*3", 4}},
        {"sin(ra", 6, rate, {"sin(rate", 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AcceptCompletion(c.text, c.caret, c.candidate), c.expected);
    }
    EXPECT_EQ(AcceptCompletion("1+", 2, rate), std::nullopt) << "no name at the caret";
}

// PlainText puts brackets around the marked argument. No value in plain means that no line is
// shown at all, which differs from a line without a mark: a third argument to atan2 still shows
// the signature, but nothing in it is bracketed.
TEST(CompletionTexts, SignatureLineMarksTheArgumentAtTheCaret) {
    struct Case {
        std::string text;
        size_t caret;
        bool caseSensitive;
        std::optional<std::string> plain;
    };
    const Case cases[] = {
        {"atan2(", 6, true, "atan2([y], x)"},
        {"atan2(1, ", 9, true, "atan2(y, [x])"},
        {"atan2(1, 2)", 10, true, "atan2(y, [x])"},
        {"atan2(1, 2)", 11, true, std::nullopt},     // after the call
        {"atan2(1, 2, 3", 13, true, "atan2(y, x)"},  // no third argument
        {"atan2(sin(1), ", 14, true, "atan2(y, [x])"},
        {"atan2(sin(1", 11, true, "sin([x])"},  // the innermost call
        {"ATAN2(1, ", 9, false, "atan2(y, [x])"},
        {"ATAN2(1, ", 9, true, std::nullopt},  // no such function then
        {"rate(1", 6, true, std::nullopt},     // not a known function
        {"printf(\"%d %d\", 1, ", 19, true, "printf(format, [...])"},
        {"help(", 5, true, "help([x])"},  // tovak's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.caret));
        const auto line = tovak::SignatureAt(c.text, c.caret, c.caseSensitive);
        // A mismatch ends the test here, so c.plain is known to hold a text when it is read below.
        ASSERT_EQ(line.has_value(), c.plain.has_value());
        if (line) {
            EXPECT_EQ(line->PlainText(), *c.plain);
        }
    }
    EXPECT_EQ(tovak::SignatureAt("atan2(1, ", 9, true)->description, Function("atan2").description);
}

// Unlike completion, help accepts the caret anywhere in the name, both edges included. For "swg"
// these are the carets 0 to 3.
TEST(CompletionTexts, HelpAnchorOfTheNameUnderTheCaret) {
    const std::string swg = find_builtin("swg", false)->anchor;
    // An empty anchor is also the answer for "nothing found", so the comparisons below would prove
    // little if swg had none.
    ASSERT_FALSE(swg.empty());
    for (size_t caret = 0; caret <= 3; ++caret)
        EXPECT_EQ(tovak::HelpAnchorAt("swg", caret, true), swg);
    EXPECT_EQ(tovak::HelpAnchorAt("2*swg(10)", 4, true), swg);
    EXPECT_EQ(tovak::HelpAnchorAt("2*SWG(10)", 5, false), swg);
    EXPECT_EQ(tovak::HelpAnchorAt("2*SWG(10)", 5, true), "");
    // Offset 7 lies between the digits of 10. The call around the caret does not count here, only
    // the name that the caret touches.
    EXPECT_EQ(tovak::HelpAnchorAt("2*swg(10)", 7, true), "") << "on the argument";
    EXPECT_EQ(tovak::HelpAnchorAt("rate", 2, true), "");
    EXPECT_EQ(tovak::HelpAnchorAt("pi", 2, true), find_builtin("pi", false)->anchor);
}

// The value alone does not decide: at and daylight are both "0", yet only at is dropped. The "nan"
// of gone is dropped too, and the rest keep their order.
TEST(CompletionTexts, OfferedVariablesLeaveOutTheUsersZeroes) {
    const std::vector<tovak::VariableValue> variables = {
        {"at", "0"}, {"rate", "0.25"}, {"gone", "nan"}, {"daylight", "0"}, {"pi", "3.141592654"}};
    std::vector<std::string> names;
    for (const auto& v : tovak::OfferedVariables(variables)) names.push_back(v.name);
    EXPECT_EQ(names, (std::vector<std::string>{"rate", "daylight", "pi"}));
}

}  // namespace
