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
    // RegExp mode: the rows start below CBReplace, captions under RBRegExp and
    // values under RBPrintf. Otherwise row 0 alone starts below CBExpr, its
    // caption at the left edge and its value right after the caption.
    bool rowGrid = false;
    std::array<ResultRow, kRowCount> rows;
};

// The result of one recomputation. The texts are taken as UTF-8, converted to the
// engine's code page (codepage::utf8_to_ansi_strict: stray bytes pass unchanged, a
// character the page lacks becomes '?') and cut to kMaxText characters; the row
// values come back as UTF-8.
// - RegExp: compiles expr; a failure shows its message in row 0 and leaves every
//   other row empty. Otherwise searches source: on a match row 0 shows replace
//   expanded and rows 1..17 their templates expanded (each into a 4096-byte
//   buffer); no match leaves all rows empty.
// - Printf: row 0 is PrintValues(source, expr, the calculator when calc is set).
// - Scanf: row 0 is ScanValues(source, expr).
RecomputeView Recompute(const RecomputeInput& input);

}  // namespace pemrix
