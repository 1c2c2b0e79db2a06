// Pemrix's history: the mode, the Calc box, the three box texts and their
// drop-down lists, and the window's place, kept in an INI file between runs.
//
// File layout (texts in the engine's 8-bit code page, or marked UTF-8 when the
// code page cannot hold them: see platform/ini_text.h):
//   [TYPE]      RegExp, Scanf, Printf, Calc   "1" or "0"
//   [REC_SRC]   Text, Item_0..Item_9          CBSrc
//   [REC_FIND]  Text, Item_0..Item_9          CBExpr
//   [REC_RPLS]  Text, Item_0..Item_9          CBReplace
//   [WINDOW]    Left, Top, Width              the window's client area, in pixels
//               Panel, PanelView              the panel under the rows: "1" or "0",
//                                             and its view by name
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/pemrix/recompute.h"

namespace pemrix {

// One combo box: its text and its drop-down list, top entry first (UTF-8).
struct HistoryBox {
    std::string text;
    std::vector<std::string> items;
};

// Where the window stands: the top-left corner of its client area (inside the
// window manager's frame) and its width (its height follows from its mode).
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    bool operator==(const WindowPlacement&) const = default;
};

// The panel under the result rows and the view it shows.
enum class PanelView { Matches, Explanation, Replaced };

struct PanelState {
    bool shown = false;
    PanelView view = PanelView::Matches;
    bool operator==(const PanelState&) const = default;
};

// The name a view is kept under: "Matches", "Explanation", "Replaced".
const char* PanelViewName(PanelView view);

// The part of the window that the history keeps.
struct HistoryState {
    Mode mode = Mode::None;  // the checked radio button, None when none is
    bool calc = false;
    HistoryBox source;                         // CBSrc
    HistoryBox expr;                           // CBExpr
    HistoryBox replace;                        // CBReplace
    std::optional<WindowPlacement> placement;  // none: where the window comes up
    std::optional<PanelState> panel;           // none: as the window has it
};

// Leaving a box: when no entry of items equals text exactly, text becomes the new
// first entry (returns true). Nothing is ever removed.
bool RememberText(const std::string& text, std::vector<std::string>& items);

// The entries a drop-down list shows: the non-empty ones, in their order. The
// list itself keeps its empty entries, which stand for positions of the file.
std::vector<std::string> ListedItems(const std::vector<std::string>& items);

// Reads the file at path (a missing file reads as empty) into state:
// - the mode from "RegExp", "Printf", "Scanf" (defaults 1, 0, 0; nonzero is
//   checked): checking a button unchecks the others, so the last one set in this
//   order wins, and none set gives Mode::None;
// - calc from "Calc" (default 1);
// - each box's text from "Text" (default empty), then the ten items "Item_0" to
//   "Item_9" appended to its list, an absent one as an empty entry.
// - the placement from "Left", "Top" and "Width" of "WINDOW", when all three are
//   integers and the width is positive; otherwise it stays as it was.
// - the panel from "Panel" (default 0) and "PanelView" of "WINDOW" (a view's
//   name; another text keeps the view as it was), when either key is there.
// Texts are read with at most 2047 characters.
void LoadHistory(const std::string& path, HistoryState& state);

// Writes state into the file at path, keeping every line it does not write:
// "RegExp", "Scanf", "Printf", "Calc" in this order, then for each box its "Text"
// (also when empty) and, for the first 10 entries, every non-empty one as
// "Item_<i>" (an empty entry leaves its key as the file has it), then the
// placement and the panel, when there are, under "WINDOW". The file is
// replaced whole; throws ini::write_error ("Unable to write to <path>") when it
// cannot be written, leaving the old file.
void SaveHistory(const HistoryState& state, const std::string& path);

}  // namespace pemrix
