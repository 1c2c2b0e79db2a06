// Pemrix's history: the mode, the Calc box, the three box texts and their
// drop-down lists, kept in an INI file between runs.
//
// File layout (texts stored in the engine's 8-bit code page):
//   [TYPE]      RegExp, Scanf, Printf, Calc   "1" or "0"
//   [REC_SRC]   Text, Item_0..Item_9          CBSrc
//   [REC_FIND]  Text, Item_0..Item_9          CBExpr
//   [REC_RPLS]  Text, Item_0..Item_9          CBReplace
#pragma once

#include <string>
#include <vector>

#include "apps/pemrix/recompute.h"

namespace pemrix {

// One combo box: its text and its drop-down list, top entry first (UTF-8).
struct HistoryBox {
    std::string text;
    std::vector<std::string> items;
};

// The part of the window that the history keeps.
struct HistoryState {
    Mode mode = Mode::None;  // the checked radio button, None when none is
    bool calc = false;
    HistoryBox source;   // CBSrc
    HistoryBox expr;     // CBExpr
    HistoryBox replace;  // CBReplace
};

// Leaving a box: when no entry of items equals text exactly, text becomes the new
// first entry (returns true). Nothing is ever removed.
bool RememberText(const std::string& text, std::vector<std::string>& items);

// Reads the file at path (a missing file reads as empty) into state:
// - the mode from "RegExp", "Printf", "Scanf" (defaults 1, 0, 0; nonzero is
//   checked): checking a button unchecks the others, so the last one set in this
//   order wins, and none set gives Mode::None;
// - calc from "Calc" (default 1);
// - each box's text from "Text" (default empty), then the ten items "Item_0" to
//   "Item_9" appended to its list, an absent one as an empty entry.
// Texts are read with at most 2047 characters.
void LoadHistory(const std::string& path, HistoryState& state);

// Writes state into the file at path, keeping every line it does not write:
// "RegExp", "Scanf", "Printf", "Calc" in this order, then for each box its "Text"
// (also when empty) and, for the first 10 entries, every non-empty one as
// "Item_<i>" (an empty entry leaves its key as the file has it). The file is
// replaced whole; throws ini::write_error ("Unable to write to <path>") when it
// cannot be written, leaving the old file.
void SaveHistory(const HistoryState& state, const std::string& path);

}  // namespace pemrix
