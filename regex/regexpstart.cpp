// TRegExp start-position analysis: tables and filters worked out once after
// compiling, so that Exec attempts a match only where one can begin.
//
// Every filter here only rules out starts at which an attempt would fail, so
// the leftmost successful attempt - and with it the match and its registers -
// stays the same. Each rests on how the matcher moves through the nodes: an
// RX_ALT with a following RX_ALT is a real choice between the operands on its
// chain, an RX_ALT without one just continues with its operand, a consuming
// node reads one byte (RX_TEXT its whole text), a simple repetition reads a
// run of its operand, and every other node reads nothing.
//  - Start bytes: the bytes a match can begin with, and whether one can begin
//    at the end of the subject.
//  - Required nodes: consuming nodes that every match passes; no match starts
//    after the last place where one of them can match.
//  - Literal: an RX_TEXT node that every match passes, with the set B of bytes
//    that an attempt can consume before it first reaches that node. A match
//    from s that first reaches the text at p has read only bytes of B in
//    [s, p), so s lies between p and the last byte before p outside B.
//  - Lead repetition: a simple repetition that every attempt meets first
//    (the matcher uses it to skip starts inside a failed run).
//  - Key byte: the last byte of the literal (or else first_char); a subject
//    without it holds no match.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "regex/regexpclass.h"
#include "regex/regexpcode.h"
#include "regex/regexpscan.h"
#include "regex/regexpsteps.h"

using namespace regexp_code;
using namespace regexp_steps;

namespace {

inline bool TestBit(const std::uint64_t* bits, unsigned c) {
    return bits[c >> 6] >> (c & 63) & 1;
}
inline void SetBit(std::uint64_t* bits, unsigned c) {
    bits[c >> 6] |= std::uint64_t{1} << (c & 63);
}

// Every byte. A zero byte can stand inside a subject whose length is given, and
// then `.` and `[^...]` take it like any other.
constexpr std::uint64_t kAnyByte[4] = {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0},
                                       ~std::uint64_t{0}};

// Scratch for a walk over the nodes from the first one: a to-do stack and the
// nodes already seen, on the machine stack for small programs. Every node is
// visited once and pushes at most two more, so 2 * nodes + 1 entries suffice.
class NodeWalk {
  public:
    explicit NodeWalk(int nodes) {
        const std::size_t n = static_cast<std::size_t>(nodes);
        if (n > kSmall) {
            heap_seen_.assign(n, 0);
            heap_todo_.resize(2 * n + 1);
            seen_ = heap_seen_.data();
            todo_ = heap_todo_.data();
        } else {
            std::memset(small_seen_, 0, n);
        }
        todo_[size_++] = 1;
    }
    bool Empty() const { return size_ == 0; }
    int Pop() { return todo_[--size_]; }
    void Push(int at) { todo_[size_++] = at; }
    // True the first time a node number is seen.
    bool FirstVisit(int index) {
        if (seen_[index]) return false;
        seen_[index] = 1;
        return true;
    }

  private:
    static constexpr std::size_t kSmall = 64;
    char small_seen_[kSmall];
    int small_todo_[2 * kSmall + 1];
    std::vector<char> heap_seen_;
    std::vector<int> heap_todo_;
    char* seen_ = small_seen_;
    int* todo_ = small_todo_;
    std::size_t size_ = 0;
};

}  // namespace

// Numbers the nodes, turns every set into a bitmap (in the tables that the
// compiler sized by its count of nodes and sets, and cleared), and works out
// the filters. Throws std::bad_alloc when scratch for the analysis cannot be
// allocated.
void TRegExp::PrepareMatcher() {
    const unsigned char* code = program_->code;
    int node = 0;
    int slot = 0;
    for (int at = 1; at < code_size_; at += LayoutSize(code, at)) {
        node_index_[at] = static_cast<std::uint16_t>(node++);
        if (code[at] != RX_IN_SET && code[at] != RX_NOT_IN_SET) continue;
        std::uint64_t* bits = set_bits_ + static_cast<std::size_t>(slot) * 4;
        for (const unsigned char* m = code + at + kHeader; *m != 0; ++m) SetBit(bits, *m);
        set_slot_[node_index_[at]] = static_cast<std::uint16_t>(++slot);
    }
    FindLeadRepetition();
    FindLiteral();
    FindRequiredNodes();
    key_byte_ = program_->first_char;
    if (literal_node_ != 0) key_byte_ = code[literal_node_ + kHeader + literal_length_ - 1];
}

// The step tables: for each node, where the matcher and the replay go on
// after it. Left to the first search that gets as far as an attempt. Without
// step tables (a test hook) they hold each node's plain successor, so that the
// matcher and the replay meet every node and pass the ones that do nothing
// themselves.
void TRegExp::FindSteps() {
    const unsigned char* code = program_->code;
    steps_known_ = true;
    if (!step_tables_) {
        for (int at = 1; at < code_size_; at += LayoutSize(code, at))
            replay_step_after_[at] = step_after_[at] =
                static_cast<std::uint16_t>(Successor(code, at));
        first_replay_step_ = first_step_ = 1;
        return;
    }
    for (int at = 1; at < code_size_; at += LayoutSize(code, at)) {
        const int replay = PassThrough(Successor(code, at), true);
        replay_step_after_[at] = static_cast<std::uint16_t>(replay);
        step_after_[at] = static_cast<std::uint16_t>(PassThrough(replay, false));
    }
    first_replay_step_ = PassThrough(1, true);
    first_step_ = PassThrough(first_replay_step_, false);
}

// The first node from `node` on that does something (or, with to_groups, is
// a group boundary). Nodes that do nothing cannot form a cycle (a repetition
// needs an operand that consumes), but the walk is bounded all the same; it
// then stays at `node`.
int TRegExp::PassThrough(int node, bool to_groups) const {
    const unsigned char* code = program_->code;
    int at = node;
    for (int steps = 0; at != 0 && steps <= node_count_; ++steps) {
        if (!DoesNothing(code, at) || (to_groups && IsGroupBoundary(code[at]))) return at;
        at = Successor(code, at);
    }
    return at == 0 ? 0 : node;
}

// The membership bitmap of the set node at `node`.
const std::uint64_t* TRegExp::SetBits(int node) const {
    return &set_bits_[(set_slot_[node_index_[node]] - 1) * std::size_t{4}];
}

// Adds the bytes the one-character or text node at `node` can read to bits;
// false for any other node.
bool TRegExp::AddOperandBytes(int node, std::uint64_t* bits) const {
    const unsigned char* code = program_->code;
    switch (code[node]) {
        case RX_ANY:
            for (int i = 0; i < 4; ++i) bits[i] |= kAnyByte[i];
            return true;
        case RX_IN_SET:
        case RX_NOT_IN_SET: {
            const std::uint64_t* set = SetBits(node);
            const bool in = code[node] == RX_IN_SET;
            for (int i = 0; i < 4; ++i) bits[i] |= in ? set[i] : ~set[i];
            return true;
        }
        case RX_TEXT:
            for (const unsigned char* t = code + node + kHeader; *t != 0; ++t) SetBit(bits, *t);
            return true;
        default: return false;
    }
}

// Start bytes: walk every path from the first node up to its first consuming
// node (not needed when the hints already fix where attempts start). Left to
// the first search that gets as far as trying starts.
void TRegExp::FindStartBytes() {
    const unsigned char* code = program_->code;
    start_bytes_known_ = true;
    start_filter_ = false;
    if (program_->anchored || program_->first_char) return;
    std::uint64_t bits[4] = {};
    bool at_end = false;
    bool anything = false;
    NodeWalk walk(node_count_);
    while (!walk.Empty() && !anything) {
        const int at = walk.Pop();
        if (at <= 0 || at >= code_size_ || !walk.FirstVisit(node_index_[at])) continue;
        if (DoesNothing(code, at)) {
            walk.Push(Successor(code, at));
            continue;
        }
        const unsigned char op = code[at];
        const int next = NextAt(code, at);
        switch (op) {
            case RX_AT_END: at_end = true; break;
            case RX_ANY:
            case RX_IN_SET:
            case RX_NOT_IN_SET: AddOperandBytes(at, bits); break;
            case RX_TEXT: SetBit(bits, code[at + kHeader]); break;  // its first byte
            case RX_ALT:                                            // a choice
                walk.Push(at + kHeader);
                walk.Push(next);
                break;
            case RX_STAR_SIMPLE:
                anything |= !AddOperandBytes(at + kHeader, bits);
                walk.Push(next);
                break;
            case RX_PLUS_SIMPLE: anything |= !AddOperandBytes(at + kHeader, bits); break;
            case RX_AT_START: walk.Push(next); break;
            default: anything = true; break;  // RX_END: the empty string matches anywhere
        }
    }
    start_filter_ = !anything;
    for (int i = 0; i < 4; ++i) start_bits_[i] = bits[i];
    start_at_end_ = at_end;
}

// A simple repetition that every attempt meets first, at its start, before any
// choice or consumption: only nodes that do nothing lie on the way.
void TRegExp::FindLeadRepetition() {
    const unsigned char* code = program_->code;
    const int at = PassThrough(1, false);
    const bool repetition = at != 0 && (code[at] == RX_STAR_SIMPLE || code[at] == RX_PLUS_SIMPLE);
    lead_rep_ = repetition ? at : 0;
}

// The literal: the longest text (the later one on a tie, which leaves the
// first to the first_char hint) on the path every attempt follows - the
// top-level chain, looking into groups of a single branch. A walk over all
// that an attempt can run before reaching it then collects B and confirms
// that no path reaches RX_END around it.
void TRegExp::FindLiteral() {
    const unsigned char* code = program_->code;
    literal_node_ = 0;
    literal_length_ = 0;
    literal_ranges_ = false;
    int best = 0;
    int best_length = 0;
    int at = 1;
    for (int steps = 0; at != 0 && steps < node_count_ && code[at] != RX_END; ++steps) {
        if (code[at] == RX_ALT && !IsChoice(code, at)) {
            at += kHeader;
            continue;
        }
        if (code[at] == RX_TEXT) {
            const int length =
                static_cast<int>(std::strlen(reinterpret_cast<const char*>(code + at + kHeader)));
            if (length >= best_length) {
                best = at;
                best_length = length;
            }
        }
        at = NextAt(code, at);
    }
    if (best == 0) return;

    std::uint64_t bits[4] = {};
    NodeWalk walk(node_count_);
    while (!walk.Empty()) {
        at = walk.Pop();
        if (at == 0 || at == best) continue;  // a dead end, or the literal reached
        if (at < 0 || at >= code_size_) return;
        if (!walk.FirstVisit(node_index_[at])) continue;
        if (DoesNothing(code, at)) {
            walk.Push(Successor(code, at));
            continue;
        }
        const unsigned char op = code[at];
        const int next = NextAt(code, at);
        switch (op) {
            case RX_END: return;  // a match can avoid the text
            case RX_ANY:
            case RX_IN_SET:
            case RX_NOT_IN_SET:
            case RX_TEXT:
                AddOperandBytes(at, bits);
                walk.Push(next);
                break;
            case RX_STAR_SIMPLE:
            case RX_PLUS_SIMPLE:
                if (!AddOperandBytes(at + kHeader, bits)) return;
                walk.Push(next);
                break;
            case RX_ALT:  // a choice
                walk.Push(at + kHeader);
                walk.Push(next);
                break;
            case RX_AT_START:
            case RX_AT_END: walk.Push(next); break;
            default: return;
        }
    }
    literal_node_ = best;
    literal_length_ = best_length;
    for (int i = 0; i < 4; ++i) {
        before_literal_[i] = bits[i];
        if (bits[i] != kAnyByte[i]) literal_ranges_ = true;
    }
}

// With a single top-level branch, every consuming node on the top-level chain
// (not inside a choice, repetition or group) is part of every match. The
// literal is left out when its occurrences already bound the starts.
void TRegExp::FindRequiredNodes() {
    const unsigned char* code = program_->code;
    required_count_ = 0;
    if (code[NextAt(code, 1)] != RX_END) return;
    for (int at = 1 + kHeader; at != 0 && required_count_ < kMaxRequired; at = NextAt(code, at)) {
        const unsigned char op = code[at];
        if (at == literal_node_ && literal_ranges_) continue;
        if (op == RX_TEXT || op == RX_IN_SET || op == RX_NOT_IN_SET)
            required_nodes_[required_count_++] = at;
        else if (op == RX_PLUS_SIMPLE && code[at + kHeader] != RX_ANY)
            required_nodes_[required_count_++] = at + kHeader;
    }
}

// Start of the last place in the subject where the one-character or text node
// at `node` can match, or -1 when it can match nowhere.
int TRegExp::LastOccurrence(int node) const {
    const unsigned char* code = program_->code;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(subject_start_);
    if (code[node] == RX_TEXT) {
        const unsigned char* text = code + node + kHeader;
        const int n = static_cast<int>(std::strlen(reinterpret_cast<const char*>(text)));
        // A character of the text that the subject lacks settles it at once.
        for (int i = 0; i < n && i < 4; ++i)
            if (std::memchr(s, text[i], static_cast<std::size_t>(length_)) == nullptr) return -1;
        for (int p = length_ - n; p >= 0; --p) {
            const void* hit = memrchr(s, text[0], static_cast<std::size_t>(p) + 1);
            if (hit == nullptr) return -1;
            p = static_cast<int>(static_cast<const unsigned char*>(hit) - s);
            if (std::memcmp(s + p, text, static_cast<std::size_t>(n)) == 0) return p;
        }
        return -1;
    }
    std::uint64_t bits[4] = {};
    if (!AddOperandBytes(node, bits)) return length_;
    // The last place is usually near the end; the bytes there are looked at
    // first. Past them, a subject without any byte of the class settles it in
    // one screened pass, before the rest is looked at byte by byte.
    constexpr int kNearEnd = 64;
    int p = length_ - 1;
    for (const int near = std::max(0, length_ - kNearEnd); p >= near; --p)
        if (TestBit(bits, s[p])) return p;
    const std::uint64_t others[4] = {~bits[0], ~bits[1], ~bits[2], ~bits[3]};
    const auto rest = static_cast<std::size_t>(p + 1);
    if (regexp_scan::RunEnd(s, 0, rest, others) == rest) return -1;
    for (; p >= 0; --p)
        if (TestBit(bits, s[p])) return p;
    return -1;
}
