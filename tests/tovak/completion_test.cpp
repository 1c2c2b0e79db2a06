// Completion of the name at the caret and the call around it.
#include "apps/tovak/completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/tovak/window_functions.h"
#include "engine/calculator.h"

namespace tovak {
namespace {

std::vector<std::string> NamesOf(const std::vector<CompletionCandidate>& found) {
    std::vector<std::string> names;
    for (const CompletionCandidate& c : found) names.push_back(c.name);
    return names;
}

// The caret at the end of the text.
std::vector<std::string> Completions(const std::string& text, bool caseSensitive,
                                     const std::vector<VariableValue>& variables = {}) {
    return NamesOf(CompletionsAt(text, text.size(), caseSensitive, variables));
}

using Names = std::vector<std::string>;

TEST(Completion, OffersEveryKnownNameThatBeginsWithTheTypedOneSortedByName) {
    const struct {
        const char* text;
        bool caseSensitive;
        Names expected;
    } cases[] = {
        {"at", true, {"atan", "atan2"}},
        {"1+ata", true, {"atan", "atan2"}},
        {"atan2", true, {"atan2"}},
        {"sq", true, {"sqrt"}},
        {"arc", true, {"arccos", "arch", "arcsin", "arctg", "arcth"}},
        {"max",
         true,
         {"max", "max32", "max64", "maxint", "maxlong", "maxu32", "maxu64", "maxuint", "maxulong"}},
        {"ti", true, {"timezone"}},
        {"t", true, {"tan", "tanh", "tg", "tgg", "th", "timezone", "tz"}},
        // tovak's own functions are known names too.
        {"bi", true, {"binwide"}},
        {"he", true, {"help"}},
        // The case setting: off, the typed case does not matter.
        {"AT", true, {}},
        {"AT", false, {"atan", "atan2"}},
        {"Sq", false, {"sqrt"}},
        {"zz", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Completions(c.text, c.caseSensitive), c.expected) << c.text;
}

TEST(Completion, OnlyANameTheCalculatorWouldReadIsCompleted) {
    const char* noName[] = {
        "",                  // nothing typed
        "1+",                // the caret after an operator
        "12",                // digits are a number
        "4k7",               // a number with a scale letter
        "0xab",              // hexadecimal
        "$ab",               // hexadecimal in the other style
        "1.5e",              // a number's exponent
        "\"at",              // inside a text
        "'a",                // inside a character literal
        "atan ",             // a blank ends the name
        "\"x\"+'\\''+\"at",  // inside a text after an escaped apostrophe
    };
    for (const char* text : noName) EXPECT_EQ(Completions(text, true), Names{}) << text;
    // A closed text or a degree mark does not hide what follows.
    EXPECT_EQ(Completions("\"x\"+at", true), (Names{"atan", "atan2"}));
    EXPECT_EQ(Completions("12'30+at", true), (Names{"atan", "atan2"}));
}

TEST(Completion, NameEndingAtTheCaretIsTheRunBeforeIt) {
    const std::string text = "2*atan2(1, sq)";
    std::optional<TextSpan> name = NameEndingAt(text, 6);  // after "atan"
    ASSERT_TRUE(name);
    EXPECT_EQ(name->start, 2u);
    EXPECT_EQ(name->length, 4u);
    name = NameEndingAt(text, 13);  // after "sq"
    ASSERT_TRUE(name);
    EXPECT_EQ(text.substr(name->start, name->length), "sq");
    EXPECT_FALSE(NameEndingAt(text, 8));  // after "("
    EXPECT_EQ(NamesOf(CompletionsAt(text, 13, true, {})), Names{"sqrt"});
    // A caret beyond the end is taken as the end.
    EXPECT_EQ(NamesOf(CompletionsAt("pi", 99, true, {})), Names{"pi"});
}

TEST(Completion, CandidatesCarrySignatureDescriptionValueAndAnchor) {
    const std::vector<VariableValue> variables = {{"pi", "3.141592654"}, {"pivot", "12"}};
    const std::vector<CompletionCandidate> found = CompletionsAt("pi", 2, true, variables);
    ASSERT_EQ(NamesOf(found), (Names{"pi", "pivot"}));

    EXPECT_EQ(found[0].kind, CompletionKind::PredefinedVariable);
    EXPECT_EQ(found[0].value, "3.141592654");
    EXPECT_EQ(found[0].helpAnchor, "var-pi");
    EXPECT_FALSE(found[0].description.empty());
    EXPECT_EQ(found[0].Insertion(), "pi");

    // A user variable shadows nothing: it is listed beside the built-ins, with
    // its value and no description.
    EXPECT_EQ(found[1].kind, CompletionKind::UserVariable);
    EXPECT_EQ(found[1].value, "12");
    EXPECT_EQ(found[1].description, "");
    EXPECT_EQ(found[1].helpAnchor, "");
    EXPECT_EQ(found[1].Insertion(), "pivot");

    const std::vector<CompletionCandidate> atan = CompletionsAt("atan2", 5, true, {});
    ASSERT_EQ(atan.size(), 1u);
    EXPECT_EQ(atan[0].kind, CompletionKind::Function);
    EXPECT_EQ(atan[0].signature, "atan2(y, x)");
    EXPECT_EQ(atan[0].value, "");
    EXPECT_EQ(atan[0].helpAnchor, "fn-atan2");
    EXPECT_EQ(atan[0].Insertion(), "atan2(");
}

TEST(Completion, UserVariablesFollowTheCaseSetting) {
    const std::vector<VariableValue> variables = {{"Atx", "5"}, {"atom", "1"}, {"b", "2"}};
    EXPECT_EQ(Completions("at", true, variables), (Names{"atan", "atan2", "atom"}));
    EXPECT_EQ(Completions("at", false, variables), (Names{"atan", "atan2", "atom", "Atx"}));
    EXPECT_EQ(Completions("At", true, variables), Names{"Atx"});
}

TEST(Completion, VariablesOfARealCalculatorCompleteWithTheirValues) {
    calculator calc(7);
    calc.evaluate("width:=42");
    const std::vector<VariableValue> variables = CurrentVariables(calc);
    const std::vector<CompletionCandidate> found = CompletionsAt("wi", 2, false, variables);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "width");
    EXPECT_EQ(found[0].kind, CompletionKind::UserVariable);
    EXPECT_EQ(found[0].value, "42");
    const std::vector<CompletionCandidate> e = CompletionsAt("max32", 5, false, variables);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].value, "2147483647");
}

TEST(Completion, KnownNamesAreTheCatalogThenTheWindowFunctions) {
    const std::span<const builtin_info> known = KnownNames();
    ASSERT_EQ(known.size(), builtin_catalog().size() + WindowFunctionCatalog().size());
    EXPECT_EQ(known.front().name, builtin_catalog().front().name);
    EXPECT_EQ(known.back().name, "binwide");
    EXPECT_EQ(known.back().anchor, "fn-binwide");
}

TEST(CallEnclosing, FindsTheInnermostCallAndTheArgumentUnderTheCaret) {
    const struct {
        const char* text;  // the caret at its end
        const char* name;  // none: no call holds the caret
        size_t nameStart;
        size_t argument;
    } cases[] = {
        {"atan2(", "atan2", 0, 0},
        {"atan2(1, ", "atan2", 0, 1},
        {"1+atan2 (1, 2", "atan2", 2, 1},
        {"atan2(1, sin(", "sin", 9, 0},
        {"atan2(1, sin(2), ", "atan2", 0, 2},
        {"atan2((1, 2", "atan2", 0, 0},  // a plain group inside: its commas are its own
        {"atan2((1+2)*3, ", "atan2", 0, 1},
        {"printf(\"%d, %d\", ", "printf", 0, 1},  // commas of a text do not count
        {"atan2(1, 2)", nullptr, 0, 0},           // closed
        {"(1, 2", nullptr, 0, 0},                 // a group, not a call
        {"12(", nullptr, 0, 0},                   // a number is no function name
        {"sin", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        const std::optional<EnclosingCall> call = CallEnclosing(text, text.size());
        if (c.name == nullptr) {
            EXPECT_FALSE(call) << text;
            continue;
        }
        ASSERT_TRUE(call) << text;
        EXPECT_EQ(call->name, c.name) << text;
        EXPECT_EQ(call->nameStart, c.nameStart) << text;
        EXPECT_EQ(call->argumentIndex, c.argument) << text;
    }
    // The caret in the middle: only what comes before it counts.
    EXPECT_EQ(CallEnclosing("atan2(1, 2)", 7)->argumentIndex, 0u);
    EXPECT_FALSE(CallEnclosing("atan2(1, 2)", 5));
}

TEST(SignatureArgument, MarksTheArgumentByIndex) {
    const struct {
        const char* signature;
        size_t index;
        const char* argument;  // none: no such argument
    } cases[] = {
        {"atan2(y, x)", 0, "y"},
        {"atan2(y, x)", 1, "x"},
        {"atan2(y, x)", 2, nullptr},
        {"vout(vref, r1, r2)", 2, "r2"},
        {"prime(n)", 0, "n"},
        {"printf(format, ...)", 0, "format"},
        {"printf(format, ...)", 1, "..."},
        {"printf(format, ...)", 4, "..."},
        {"pi", 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::string_view signature = c.signature;
        const std::optional<TextSpan> span = SignatureArgument(signature, c.index);
        if (c.argument == nullptr) {
            EXPECT_FALSE(span) << signature << " " << c.index;
            continue;
        }
        ASSERT_TRUE(span) << signature << " " << c.index;
        EXPECT_EQ(signature.substr(span->start, span->length), c.argument);
    }
}

}  // namespace
}  // namespace tovak
