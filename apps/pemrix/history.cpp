/*
 * Carries the tester's window state between memory and an INI file. Loading folds three mode flags
 * into one value, then reads the boxes through a table of sections that saving walks too, so both
 * directions agree on where a box lives. Placement and panel are optional on both sides: loading
 * overwrites them only when the file has usable keys, and saving writes them only when they are
 * set. Between the two, newly used texts go to the front of a box's list, which decides what the
 * ten saved positions hold.
 */
#include "apps/pemrix/history.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "formats/strutils.h"
#include "platform/ini_file.h"
#include "platform/ini_text.h"

namespace pemrix {
namespace {

constexpr int kSavedItems = 10;
constexpr std::size_t kMaxReadLength = 2047;

constexpr char kType[] = "TYPE";

// The three boxes with their sections, in the order they are read and written.
struct BoxSection {
    HistoryBox HistoryState::*box;
    const char* section;
};

constexpr BoxSection kBoxes[] = {
    {&HistoryState::source, "REC_SRC"},
    {&HistoryState::expr, "REC_FIND"},
    {&HistoryState::replace, "REC_RPLS"},
};

std::string ItemKey(int i) {
    return text_printf("Item_%i", i);
}

std::string ReadText(const ini::file& file, const char* section, const std::string& key) {
    // The limit counts decoded text, so the raw read asks stored_size how much room the encoded
    // form may take; decode then applies the limit itself.
    const std::string stored =
        file.read_string(section, key, "", ini_text::stored_size(kMaxReadLength));
    return ini_text::decode(stored, kMaxReadLength);
}

void WriteText(ini::file& file, const char* section, const std::string& key,
               const std::string& utf8) {
    file.write_string(section, key, ini_text::encode(utf8));
}

// The window's placement: three integers, the width positive.
constexpr char kWindow[] = "WINDOW";
// Stands for a missing key. Zero and negative numbers are possible corner positions, so neither
// could serve as the default.
constexpr int kAbsent = INT_MIN;

std::optional<WindowPlacement> ReadPlacement(const ini::file& file) {
    const WindowPlacement p{file.read_integer(kWindow, "Left", kAbsent),
                            file.read_integer(kWindow, "Top", kAbsent),
                            file.read_integer(kWindow, "Width", kAbsent)};
    // A missing width needs no test of its own: kAbsent is negative, so the check for a positive
    // width rejects it too.
    if (p.left == kAbsent || p.top == kAbsent || p.width <= 0) return std::nullopt;
    return p;
}

void WritePlacement(ini::file& file, const WindowPlacement& p) {
    file.write_integer(kWindow, "Left", p.left);
    file.write_integer(kWindow, "Top", p.top);
    file.write_integer(kWindow, "Width", p.width);
}

// ReadPanel recognises only the views listed here; one left out would still be written by
// WritePanel but ignored on the next load.
constexpr PanelView kPanelViews[] = {PanelView::Matches, PanelView::Explanation,
                                     PanelView::Replaced};

// The panel's keys, when the file has either of them, over what the window has.
void ReadPanel(const ini::file& file, std::optional<PanelState>& panel) {
    // Read as text first because a boolean read with a default cannot tell an absent key from "0".
    const std::string shown = file.read_string(kWindow, "Panel", "", 8);
    const std::string view = file.read_string(kWindow, "PanelView", "", 32);
    if (shown.empty() && view.empty()) return;
    // Starting from the present state lets a file with only "Panel" keep the view. With only
    // "PanelView=Replaced", the view changes and shown becomes false.
    PanelState state = panel.value_or(PanelState{});
    state.shown = file.read_bool(kWindow, "Panel", false);
    for (PanelView v : kPanelViews)
        if (view == PanelViewName(v)) state.view = v;
    panel = state;
}

void WritePanel(ini::file& file, const PanelState& panel) {
    file.write_bool(kWindow, "Panel", panel.shown);
    file.write_string(kWindow, "PanelView", PanelViewName(panel.view));
}

// Sets the radio buttons one after the other as the file says: checking one
// unchecks the others, unchecking one leaves the others alone.
Mode ModeAfterSetting(Mode mode, Mode button, bool checked) {
    if (checked) return button;
    return mode == button ? Mode::None : mode;
}

}  // namespace

const char* PanelViewName(PanelView view) {
    switch (view) {
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        case PanelView::Matches: break;
        case PanelView::Explanation: return "Explanation";
        case PanelView::Replaced: return "Replaced";
    }
    return "Matches";
}

std::vector<std::string> ListedItems(const std::vector<std::string>& items) {
    std::vector<std::string> listed;
    for (const std::string& item : items)
        if (!item.empty()) listed.push_back(item);
    return listed;
}

bool RememberText(const std::string& text, std::vector<std::string>& items) {
    // A text already listed stays at its place instead of moving to the front. An empty text is
    // treated like any other.
    if (std::find(items.begin(), items.end(), text) != items.end()) return false;
    items.insert(items.begin(), text);
    return true;
}

void LoadHistory(const std::string& path, HistoryState& state) {
    const ini::file file(path);
    // Each call takes the mode left by the one before, so the order matters: RegExp=1, Printf=1,
    // Scanf=0 goes RegExp, Printf, and stays Printf.
    state.mode = ModeAfterSetting(state.mode, Mode::RegExp, file.read_bool(kType, "RegExp", true));
    state.mode = ModeAfterSetting(state.mode, Mode::Printf, file.read_bool(kType, "Printf", false));
    state.mode = ModeAfterSetting(state.mode, Mode::Scanf, file.read_bool(kType, "Scanf", false));
    state.calc = file.read_bool(kType, "Calc", true);
    for (const BoxSection& b : kBoxes) {
        HistoryBox& box = state.*b.box;
        box.text = ReadText(file, b.section, "Text");
        for (int i = 0; i < kSavedItems; ++i)
            box.items.push_back(ReadText(file, b.section, ItemKey(i)));
    }
    if (const std::optional<WindowPlacement> placement = ReadPlacement(file))
        state.placement = placement;
    ReadPanel(file, state.panel);
}

void SaveHistory(const HistoryState& state, const std::string& path) {
    ini::file file(path);
    file.write_bool(kType, "RegExp", state.mode == Mode::RegExp);
    file.write_bool(kType, "Scanf", state.mode == Mode::Scanf);
    file.write_bool(kType, "Printf", state.mode == Mode::Printf);
    file.write_bool(kType, "Calc", state.calc);
    for (const BoxSection& b : kBoxes) {
        const HistoryBox& box = state.*b.box;
        WriteText(file, b.section, "Text", box.text);
        // A list of three writes Item_0 to Item_2; in a list of eleven the last entry is not
        // written.
        const int count = std::min<int>(kSavedItems, static_cast<int>(box.items.size()));
        for (int i = 0; i < count; ++i)
            if (!box.items[i].empty()) WriteText(file, b.section, ItemKey(i), box.items[i]);
    }
    if (state.placement) WritePlacement(file, *state.placement);
    if (state.panel) WritePanel(file, *state.panel);
    file.save();
}

}  // namespace pemrix
