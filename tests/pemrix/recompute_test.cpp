// Recompute's logic per mode: the rows' captions and values, the shown and hidden
// controls, compile errors in "Res:", the texts' limits and the code page.
#include "apps/pemrix/recompute.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "apps/pemrix/visible_text.h"
#include "engine/calculator.h"

namespace {

using pemrix::Box;
using pemrix::FaultKind;
using pemrix::GroupSpan;
using pemrix::MatchState;
using pemrix::Mode;
using pemrix::RecomputeInput;
using pemrix::RecomputeView;

// The 18 captions as the window shows them, written out.
const char* const kShownCaptions[pemrix::kRowCount] = {
    "Res:", "&:",   "\\0:", "\\1:", "\\2:", "\\3:", "\\4:", "\\5:", "\\6:",
    "\\7:", "\\8:", "\\9:", "\\A:", "\\B:", "\\C:", "\\D:", "\\E:", "\\F:"};

RecomputeView RegExp(const std::string& source, const std::string& pattern,
                     const std::string& replace) {
    RecomputeInput input;
    input.mode = Mode::RegExp;
    input.source = source;
    input.expr = pattern;
    input.replace = replace;
    return pemrix::Recompute(input);
}

RecomputeView SingleRow(Mode mode, const std::string& format, const std::string& expr,
                        calculator* engine = nullptr) {
    RecomputeInput input;
    input.mode = mode;
    input.calc = engine != nullptr;
    input.source = format;
    input.expr = expr;
    input.replace = "ignored &";
    input.engine = engine;
    return pemrix::Recompute(input);
}

// Every row's value, the rows not named in nonEmpty expected empty.
void ExpectRows(const RecomputeView& view, const std::map<int, std::string>& nonEmpty) {
    for (int row = 0; row < pemrix::kRowCount; ++row) {
        const auto it = nonEmpty.find(row);
        EXPECT_EQ(view.rows[row].value, it == nonEmpty.end() ? "" : it->second)
            << "row " << kShownCaptions[row];
    }
}

TEST(Recompute, RegExpRowsShowReplacementMatchAndGroups) {
    struct Case {
        const char* source;
        const char* pattern;
        const char* replace;
        std::map<int, std::string> rows;
    };
    const Case cases[] = {
        {"abcd", "b(c)", "<&|\\0>", {{0, "<bc|c>"}, {1, "bc"}, {2, "c"}}},
        // An empty replacement: "Res:" empty, the match still shown.
        {"abcd", "b(c)", "", {{1, "bc"}, {2, "c"}}},
        // No match: every row empty, "Res:" included.
        {"abc", "x", "r", {}},
        // Compile errors: the message in "Res:" alone.
        {"abc", "(", "r", {{0, "Unmatch end parents"}}},
        {"abc", "a**", "r", {{0, "Nested repeat"}}},
        {"abc", "[b-a]", "", {{0, "Invalid range"}}},
        {"abc", "[", "", {{0, "Unmatch end bracket"}}},
        {"abc", "*a", "", {{0, "Invalid repeat"}}},
        {"abc", "a\\", "", {{0, "Trailing backslash"}}},
        // A group that took no part is empty; the template's escapes work.
        {"ac", "a(b)?(c)", "[\\0|\\1]\\t", {{0, "[|c]\t"}, {1, "ac"}, {3, "c"}}},
        // Groups 11 to 16 under \A..\F; group 17 has no row.
        {"abcdefghijklmnopq",
         "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)(m)(n)(o)(p)(q)",
         "\\F\\A\\9\\0",
         {{0, "pkja"},
          {1, "abcdefghijklmnopq"},
          {2, "a"},
          {3, "b"},
          {4, "c"},
          {5, "d"},
          {6, "e"},
          {7, "f"},
          {8, "g"},
          {9, "h"},
          {10, "i"},
          {11, "j"},
          {12, "k"},
          {13, "l"},
          {14, "m"},
          {15, "n"},
          {16, "o"},
          {17, "p"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " on " << c.source);
        ExpectRows(RegExp(c.source, c.pattern, c.replace), c.rows);
    }
}

TEST(Recompute, ControlsAndCaptionsFollowTheMode) {
    struct Case {
        Mode mode;
        const char* sourceCaption;
        const char* exprCaption;
        bool replaceShown, calcShown, rowGrid;
        int shownRows;
    };
    const Case cases[] = {
        {Mode::RegExp, "Source:", "RegExp:", true, false, true, 18},
        {Mode::Printf, "Format", "Parameters", false, true, false, 1},
        {Mode::Scanf, "Format", "Data", false, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exprCaption);
        const RecomputeView view = SingleRow(c.mode, "", "");
        EXPECT_TRUE(view.applies);
        EXPECT_EQ(view.sourceCaption, c.sourceCaption);
        EXPECT_EQ(view.exprCaption, c.exprCaption);
        EXPECT_EQ(view.replaceShown, c.replaceShown);
        EXPECT_EQ(view.calcShown, c.calcShown);
        EXPECT_EQ(view.rowGrid, c.rowGrid);
        for (int row = 0; row < pemrix::kRowCount; ++row) {
            EXPECT_EQ(view.rows[row].shown, row < c.shownRows) << row;
            EXPECT_EQ(pemrix::ShownCaption(view.rows[row].caption), kShownCaptions[row]);
        }
    }
    // No mode: nothing to apply, no row to show.
    const RecomputeView none = SingleRow(Mode::None, "%d", "1");
    EXPECT_FALSE(none.applies);
    for (const pemrix::ResultRow& row : none.rows) EXPECT_FALSE(row.shown);
}

TEST(Recompute, RowCaptionsAndTemplatesAsTheFormHoldsThem) {
    EXPECT_STREQ(pemrix::RowCaption(0), "Res:");
    EXPECT_STREQ(pemrix::RowTemplate(0), "");
    EXPECT_STREQ(pemrix::RowCaption(1), "&&:");
    EXPECT_STREQ(pemrix::RowTemplate(1), "&");
    const char digits[] = "0123456789ABCDEF";
    for (int row = 2; row < pemrix::kRowCount; ++row) {
        const char c = digits[row - 2];
        EXPECT_EQ(pemrix::RowCaption(row), std::string({'\\', c, ':'}));
        EXPECT_EQ(pemrix::RowTemplate(row), std::string({'\\', c}));
    }
}

TEST(Recompute, ShownCaptionDrawsAcceleratorsAsALabelDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"&&:", "&:"},    {"Res:", "Res:"}, {"&RegExp", "RegExp"},
        {"a&&&b", "a&b"}, {"end&", "end"},  {"", ""},
    };
    for (const auto& [caption, shown] : cases) EXPECT_EQ(pemrix::ShownCaption(caption), shown);
}

TEST(Recompute, PrintfAndScanfFillRowZero) {
    struct Case {
        Mode mode;
        const char* format;
        const char* expr;
        const char* result;
    };
    const Case cases[] = {
        {Mode::Printf, "%d + %d = %d", "1,2,3", "1 + 2 = 3"},
        {Mode::Printf, "%s!", "\"a,b\"", "a,b!"},
        {Mode::Printf, "100%%", "", "100%"},
        {Mode::Printf, "%g", "1/4", "1"},  // without Calc: the number the text starts with
        {Mode::Scanf, "%d %f %s", "12 3.5 abc", "12, 3.500000, abc"},
        {Mode::Scanf, "%d%d", "7", "7, 0"},
        {Mode::Scanf, "no conversions", "no conversions", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const RecomputeView view = SingleRow(c.mode, c.format, c.expr);
        ExpectRows(view, {{0, c.result}});
    }
}

TEST(Recompute, PrintfEvaluatesFloatsInTheCalculatorOnlyWithCalc) {
    const std::unique_ptr<calculator> engine = pemrix::MakeCalculator();
    EXPECT_EQ(SingleRow(Mode::Printf, "%g", "1/4", engine.get()).rows[0].value, "0.25");
    EXPECT_EQ(SingleRow(Mode::Printf, "%d", "2+3", engine.get()).rows[0].value, "2");
    // The calculator keeps its variables from one recomputation to the next.
    EXPECT_EQ(SingleRow(Mode::Printf, "%g", "x=3", engine.get()).rows[0].value, "3");
    EXPECT_EQ(SingleRow(Mode::Printf, "%g", "x*2", engine.get()).rows[0].value, "6");
    // Calc unchecked: the calculator is not used even when there is one.
    RecomputeInput input;
    input.mode = Mode::Printf;
    input.source = "%g";
    input.expr = "x*2";
    input.engine = engine.get();
    EXPECT_EQ(pemrix::Recompute(input).rows[0].value, "0");
}

TEST(Recompute, CalculatorHasTheWindowsOptions) {
    const std::unique_ptr<calculator> engine = pemrix::MakeCalculator();
    EXPECT_EQ(engine->options, 22u);
    EXPECT_EQ(engine->evaluate("4k7"), 4700.0L);  // suffix letters
    engine->evaluate("Big = 5");
    EXPECT_EQ(engine->evaluate("bIG"), 5.0L);  // names without regard to case
    EXPECT_EQ(engine->evaluate("7/2"), 3.5L);  // forced float: 7 is a real
}

TEST(Recompute, TextsAreCutTo4095Characters) {
    const std::string a4095(4095, 'a');
    // The cut drops the unmatched parenthesis at position 4095.
    ExpectRows(RegExp(a4095 + "aaaa", a4095 + "(", "R"), {{0, "R"}, {1, a4095}});
    // The source is cut before the search, the replacement before its expansion.
    ExpectRows(RegExp(std::string(5000, 'b'), "b*", std::string(4096, '-') + "&"),
               {{0, std::string(4095, '-')}, {1, std::string(4095, 'b')}});
}

TEST(Recompute, AZeroCharacterEndsATextAsTheEngineReadsIt) {
    using namespace std::string_literals;
    // The search sees only the source before the zero: "b$" matches at its end.
    ExpectRows(RegExp("ab\0cb"s, "b$", "<&>"), {{0, "<b>"}, {1, "b"}});
    ExpectRows(RegExp("ab\0c"s, "c", "&"), {});
    ExpectRows(RegExp("ab\0c"s, "[^x]*", "&"), {{0, "ab"}, {1, "ab"}});
}

TEST(Recompute, RowValuesHoldAtMost4095Characters) {
    // Twice 2048 characters would need 4096: the second register is left out whole,
    // and the later, shorter '!' still fits. Twice 2047 and '!' fill 4095 exactly.
    const std::string x2048(2048, 'x');
    ExpectRows(RegExp(x2048, "x*", "&&!"), {{0, x2048 + "!"}, {1, x2048}});
    const std::string x2047(2047, 'x');
    ExpectRows(RegExp(x2047, "x*", "&&!"), {{0, x2047 + x2047 + "!"}, {1, x2047}});
}

TEST(Recompute, TextsPassThroughTheEnginesCodePage) {
    // é and € are single bytes of Windows-1252 to the pattern.
    ExpectRows(RegExp("caf\u00e9 \u20ac5", "f(.) (.)", "\\1\\0"),
               {{0, "\u20ac\u00e9"}, {1, "f\u00e9 \u20ac"}, {2, "\u00e9"}, {3, "\u20ac"}});
}

// Characters the code page lacks cannot reach the engine: nothing is computed,
// and the fault names them and marks each one in its box.
TEST(Recompute, CharactersOutsideTheCodePageStopTheComputation) {
    const RecomputeView regExp = RegExp("\u03a9mega \u0436", ".mega", "\u03a9&");
    ExpectRows(regExp, {});
    EXPECT_EQ(regExp.match.state, MatchState::None);
    EXPECT_EQ(regExp.fault.kind, FaultKind::Unconvertible);
    EXPECT_EQ(regExp.fault.message,
              "Code page 1252 lacks \u03a9 (U+03A9) and \u0436 (U+0436): they cannot take part "
              "in matching");
    EXPECT_EQ(regExp.fault.marks,
              (std::vector<pemrix::FaultMark>{
                  {Box::Source, {0, 1}}, {Box::Source, {6, 1}}, {Box::Replace, {0, 1}}}));
    EXPECT_EQ(pemrix::ShownResult(regExp), regExp.fault.message);
    for (int row = 0; row < pemrix::kRowCount; ++row) EXPECT_TRUE(regExp.rows[row].shown);

    const RecomputeView printf = SingleRow(Mode::Printf, "%s \U0001F600", "a");
    ExpectRows(printf, {});
    EXPECT_EQ(printf.fault.message,
              "Code page 1252 lacks \U0001F600 (U+1F600): it cannot take part in formatting");
    EXPECT_EQ(printf.fault.marks, (std::vector<pemrix::FaultMark>{{Box::Source, {3, 1}}}));

    // Many: five named. The Replace box does not count outside RegExp mode.
    const RecomputeView scanf =
        SingleRow(Mode::Scanf, "%s", "\u03b1\u03b2\u03b3\u03b4\u03b5\u03b6\u03b7\u03b1");
    EXPECT_EQ(scanf.fault.message,
              "Code page 1252 lacks \u03b1 (U+03B1), \u03b2 (U+03B2), \u03b3 (U+03B3), \u03b4 "
              "(U+03B4), \u03b5 (U+03B5) and 2 more: they cannot take part in scanning");
    EXPECT_EQ(scanf.fault.marks.size(), 8u);
    EXPECT_EQ(SingleRow(Mode::Scanf, "%s", "abc").fault.kind, FaultKind::None);

    // Beyond the 4095 characters the engine reads, nothing counts.
    EXPECT_EQ(RegExp(std::string(4095, 'a') + "\u0436", "a", "").fault.kind, FaultKind::None);
}

TEST(Recompute, MatchSpansAreTheRegistersInTheSource) {
    // Offsets count characters of the box, é and € included.
    const RecomputeView view = RegExp("x café €5", "f(.) (.)(z)?", "");
    EXPECT_EQ(view.match.state, MatchState::Match);
    EXPECT_EQ(view.match.spans, (std::vector<GroupSpan>{{0, {4, 4}}, {1, {5, 1}}, {2, {7, 1}}}))
        << "group 3 took no part";
    EXPECT_EQ(pemrix::MatchStatusText(view), "Match at 4, 4 characters");
    EXPECT_EQ(view.fault.kind, FaultKind::None);

    // An empty match is a match, not "no match", though every row is empty.
    const RecomputeView empty = RegExp("abc", "x*", "");
    EXPECT_EQ(empty.match.state, MatchState::Match);
    EXPECT_EQ(empty.match.spans, (std::vector<GroupSpan>{{0, {0, 0}}}));
    EXPECT_EQ(pemrix::MatchStatusText(empty), "Empty match at 0");
    ExpectRows(empty, {});

    const RecomputeView none = RegExp("abc", "x", "r");
    EXPECT_EQ(none.match.state, MatchState::NoMatch);
    EXPECT_TRUE(none.match.spans.empty());
    EXPECT_EQ(pemrix::MatchStatusText(none), "No match");
    ExpectRows(none, {});

    EXPECT_EQ(pemrix::MatchStatusText(RegExp("abc", "b", "")), "Match at 1, 1 character");
    const RecomputeView printf = SingleRow(Mode::Printf, "%d", "1");
    EXPECT_EQ(printf.match.state, MatchState::None);
    EXPECT_EQ(pemrix::MatchStatusText(printf), "");
}

TEST(Recompute, HighlightGivesEachCharacterItsInnermostRegister) {
    pemrix::MatchView match;
    match.state = MatchState::Match;
    // "ab(c(de)f)(g)h" on "xxabcdefghyy": whole 2..12, group 1 4..8, group 2 5..7,
    // group 3 8..9, and an empty group 4 at 10.
    match.spans = {{0, {2, 10}}, {1, {4, 4}}, {2, {5, 2}}, {3, {8, 1}}, {4, {10, 0}}};
    EXPECT_EQ(pemrix::HighlightSegments(match),
              (std::vector<GroupSpan>{
                  {0, {2, 2}}, {1, {4, 1}}, {2, {5, 2}}, {1, {7, 1}}, {3, {8, 1}}, {0, {9, 3}}}));
    // Through Recompute: nested groups that start together.
    EXPECT_EQ(pemrix::HighlightSegments(RegExp("zabz", "((a)b)", "").match),
              (std::vector<GroupSpan>{{2, {1, 1}}, {1, {2, 1}}}));
    EXPECT_TRUE(pemrix::HighlightSegments(RegExp("abc", "x*", "").match).empty());
    EXPECT_TRUE(pemrix::HighlightSegments(RegExp("abc", "x", "").match).empty());
}

TEST(Recompute, PatternErrorsAreFaultsThatPointIntoThePattern) {
    struct Case {
        const char* pattern;
        const char* message;
        int position;
        pemrix::TextSpan mark;
    };
    const Case cases[] = {
        {"ab**", "Nested repeat", 3, {3, 1}},
        {"[b-a]x", "Invalid range", 3, {3, 1}},
        // Stopped at the end: the last character is marked.
        {"(ab", "Unmatch end parents", 3, {2, 1}},
        {"é[", "Unmatch end bracket", 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const RecomputeView view = RegExp("abc", c.pattern, "r");
        ExpectRows(view, {{0, c.message}});  // the row keeps its text
        EXPECT_EQ(view.fault.kind, FaultKind::Pattern);
        EXPECT_EQ(view.fault.message, c.message);
        EXPECT_EQ(view.fault.position, c.position);
        EXPECT_EQ(view.fault.marks, (std::vector<pemrix::FaultMark>{{Box::Expr, c.mark}}));
        EXPECT_EQ(view.match.state, MatchState::None);
        EXPECT_EQ(pemrix::ShownResult(view), c.message);
        EXPECT_EQ(pemrix::MatchStatusText(view), "Pattern error at " + std::to_string(c.position));
    }
}

TEST(Recompute, ParameterThatFailsToEvaluateIsAFaultWithTheEnginesMessage) {
    const std::unique_ptr<calculator> engine = pemrix::MakeCalculator();
    // Quotes are dropped from the parameter: the engine's column 2 in «2+» is
    // column 8 of the list.
    const RecomputeView view =
        SingleRow(Mode::Printf, "%g|%g|%s|%g", "1/4,\"2+\",x,)", engine.get());
    ExpectRows(view, {{0, "0.25|nan|x|nan"}});  // the row as formatted
    EXPECT_EQ(view.fault.kind, FaultKind::Parameter);
    EXPECT_EQ(view.fault.message, "Parameter 2: Error: Unexpected end of expression at 2");
    EXPECT_EQ(view.fault.position, 8);
    EXPECT_EQ(view.fault.marks, (std::vector<pemrix::FaultMark>{{Box::Expr, {8, 1}}}));
    EXPECT_EQ(pemrix::ShownResult(view), view.fault.message);
    EXPECT_EQ(pemrix::MatchStatusText(view), "");

    // Fine parameters, empty ones, integer conversions and Calc off make no fault.
    for (const RecomputeView& fine :
         {SingleRow(Mode::Printf, "%g %g", "1", engine.get()),
          SingleRow(Mode::Printf, "%d", "2+", engine.get()), SingleRow(Mode::Printf, "%g", "2+")}) {
        EXPECT_EQ(fine.fault.kind, FaultKind::None) << fine.rows[0].value;
        EXPECT_EQ(pemrix::ShownResult(fine), fine.rows[0].value);
    }
}

TEST(VisibleText, ControlCharactersShowAsTheirPictures) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\tb", "a\u2409b"},
        {"\n\r\x1b", "\u240a\u240d\u241b"},
        {"\x01\x1f\x7f", "\u2401\u241f\u2421"},
        {"caf\u00e9 \u20ac ~", "caf\u00e9 \u20ac ~"},  // multi-byte UTF-8 untouched
        {"", ""},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(pemrix::VisibleText(text), shown);
}

}  // namespace
