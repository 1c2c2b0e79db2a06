// What Pemrix shows for its mode, its Calc box and its three texts: the boxes'
// captions, which controls and result rows are shown, and every row's caption
// and value. The window, pemrix-cli and the tests share it; nothing here knows
// about widgets.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class calculator;

namespace pemrix {

enum class Mode { None, RegExp, Printf, Scanf };

inline constexpr int kRowCount = 18;
// Box texts and row values hold at most this many characters (of the engine's
// 8-bit code page): the 4096-byte buffers less the terminator.
inline constexpr std::size_t kMaxText = 4095;

// The caption of result row 0..17 as the form holds it: "Res:", "&&:", "\0:" to
// "\9:", "\A:" to "\F:".
const char* RowCaption(int row);
// The replacement template of row 1..17 ("&", "\0".."\9", "\A".."\F"); row 0 uses
// the Replace box's text and has none (empty).
const char* RowTemplate(int row);
// A caption as a label with accelerator characters draws it: "&&" shows one '&',
// a single '&' marks the next character and is not drawn ("&&:" gives "&:").
std::string ShownCaption(std::string_view caption);

// The calculator of the Printf mode's Calc box: made with options 7, then set to
// 22 (suffix letters, names without regard to case, forced float; C operators).
std::unique_ptr<calculator> MakeCalculator();

struct RecomputeInput {
    Mode mode = Mode::None;
    bool calc = false;    // the Calc box is checked
    std::string source;   // CBSrc: source text, or the Printf / Scanf format (UTF-8)
    std::string expr;     // CBExpr: pattern, Printf parameters or Scanf data (UTF-8)
    std::string replace;  // CBReplace: replacement template (UTF-8)
    // The calculator that evaluates Printf's floating parameters when calc is set;
    // it keeps its variables from one call to the next. Not used otherwise.
    calculator* engine = nullptr;
};

// A box's text as the engine reads it: the UTF-8 text in the engine's code
// page (codepage::utf8_to_ansi_strict; a stray byte passes unchanged, a
// character the page lacks becomes '?'), cut at a zero byte and to kMaxText.
// One byte per character, so byte offsets are character offsets of the box.
std::string EngineBytes(std::string_view utf8);

// The three boxes, top to bottom.
enum class Box { Source, Expr, Replace };

// A stretch of a box's text, counted in characters (code points) from its start.
struct TextSpan {
    int start = 0;
    int length = 0;
    bool operator==(const TextSpan&) const = default;
};

// Where one register of the last match lies in the source: 0 the whole match,
// 1 to 17 the groups (rows \0 to \F show groups 1 to 16).
struct GroupSpan {
    int group = 0;
    TextSpan span;
    bool operator==(const GroupSpan&) const = default;
};

enum class MatchState {
    None,     // not RegExp mode, or the pattern did not compile
    NoMatch,  // the pattern compiled and matched nowhere in the source
    Match,
};

struct MatchView {
    MatchState state = MatchState::None;
    // On a match: the registers that took part, in register order, the whole
    // match first. An empty match or group has length 0.
    std::vector<GroupSpan> spans;
};

// What is wrong with the texts, for the window to show as an error.
enum class FaultKind {
    None,
    Pattern,        // the pattern did not compile; row 0 holds the compiler's message
    Parameter,      // Printf with Calc: a floating parameter did not evaluate
    Unconvertible,  // a text holds characters that the engine's code page lacks
};

// A character to point at in a box.
struct FaultMark {
    Box box = Box::Source;
    TextSpan span;
    bool operator==(const FaultMark&) const = default;
};

struct Fault {
    FaultKind kind = FaultKind::None;
    std::string message;  // UTF-8, one line
    // Pattern and Parameter: where the engine stopped, in characters of the
    // box's text (its length when the text ended too early); -1 when unknown.
    int position = -1;
    // The characters to point at: the one at position (the last one when the
    // engine stopped at the end), or each unconvertible character.
    std::vector<FaultMark> marks;
};

struct ResultRow {
    const char* caption = "";  // as the form holds it (see ShownCaption)
    std::string value;         // UTF-8, at most kMaxText characters of the code page
    bool shown = false;        // shown and enabled; hidden rows keep no text
};

struct RecomputeView {
    // False in no mode: the window stays exactly as it was.
    bool applies = false;
    std::string sourceCaption;  // LSrc
    std::string exprCaption;    // LRegExp
    bool replaceShown = false;  // CBReplace shown and enabled, LReplace shown
    bool calcShown = false;     // CBCalc
    // RegExp mode: all rows, below CBReplace. Otherwise row 0 alone, below CBExpr.
    bool rowGrid = false;
    std::array<ResultRow, kRowCount> rows;
    MatchView match;
    Fault fault;
};

// The result of one recomputation. The texts are taken as UTF-8, converted to the
// engine's code page (codepage::utf8_to_ansi_strict: a stray byte passes
// unchanged), cut at a zero byte and to kMaxText characters; the row values come
// back as UTF-8. When a text that the mode uses holds characters the code page
// lacks, nothing is computed: every row stays empty and the fault (Unconvertible)
// names those characters and marks each of them.
// - RegExp: compiles expr; a failure shows its message in row 0 and leaves every
//   other row empty. Otherwise searches source: on a match row 0 shows replace
//   expanded and rows 1..17 their templates expanded (each into a 4096-byte
//   buffer); no match leaves all rows empty.
//   The match view holds the match's and the groups' spans in the source; a
//   compile failure is also a Pattern fault, marking where the compiler stopped.
// - Printf: row 0 is PrintValues(source, expr, the calculator when calc is set).
//   A parameter that the calculator could not evaluate is a Parameter fault
//   with the engine's message and the place it names; row 0 keeps its result.
// - Scanf: row 0 is ScanValues(source, expr).
RecomputeView Recompute(const RecomputeInput& input);

// Row 0 as the window shows it: a fault's message in place of the result.
std::string ShownResult(const RecomputeView& view);

// One line on the match for the window, beside the rows: "No match", "Match at
// 3, 4 characters", "Empty match at 3", or "Pattern error at 5" (offsets in
// characters from 0); empty outside RegExp mode.
std::string MatchStatusText(const RecomputeView& view);

// The match as the source box colours it: stretches that do not overlap, each
// in the colour of the innermost register that covers it (the highest-numbered
// group; the whole match where no group is), in text order. Empty registers
// colour nothing.
std::vector<GroupSpan> HighlightSegments(const MatchView& match);

}  // namespace pemrix
