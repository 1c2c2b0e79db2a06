// TRegExp matcher: leftmost-first backtracking over the compiled nodes.
//
// The matching is the textbook recursive one - every real choice and every
// repetition candidate nests a match of "the rest of the pattern" - run on an
// explicit stack of frames so that long subjects cannot exhaust the machine
// stack. A nested match that succeeds ends the whole attempt.
//
// Group boundaries. The recursive formulation also nests at RX_OPEN/RX_CLOSE,
// only to write the register while a success unwinds, innermost first and only
// into a register still null - that is, the boundary met last on the
// successful path wins. A boundary has no alternative of its own, so it is
// passed straight through here (as are empty nodes, loop ends and branches
// without an alternative: a table gives for each node the first node after it
// that tests, consumes or chooses); on success the path is replayed forward from
// the frames (which record every choice taken) and each boundary overwrites its
// register, giving the same registers without a frame per boundary.
//
// Failure memory. Whether a nested match from node N at position P succeeds
// is a pure function of (N, P) within one Exec:
//  - what a node does depends only on its opcode, operand, next link, the
//    position and the fixed subject - never on how the node was reached nor on
//    the attempt's start (RX_AT_START tests the subject start, not the
//    attempt's);
//  - the registers are written only after success has been decided, and
//    nothing reads them while matching, so a failed path leaves no trace that a
//    later path could see;
//  - a simple repetition's lookahead character comes from the nodes after it,
//    and its candidates are tried in a fixed order decided by (node, start).
// So a failed (N, P) fails every time, and remembering it changes only the
// time taken: the match found and its registers are exactly those of the plain
// recursion. The same holds across attempts at different starts. A simple
// repetition at start S whose greedy run ends at E fails exactly when all its
// candidates fail; any start in [S, E] has the same run end and a subset of
// those candidates, so it fails too - kept as one interval per node.
//
// The memory costs a bitmap of nodes x positions, so it is switched on only
// once an Exec has done a good deal of work; ordinary searches never pay it.
//
// Starts. Exec tries the starts left to right but skips those where the
// filters worked out in regexpstart.cpp show that an attempt must fail (see
// Search); the first attempt that succeeds is the same as without them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "regex/regexpclass.h"
#include "regex/regexpcode.h"
#include "regex/regexpfind.h"
#include "regex/regexpscan.h"
#include "regex/regexpsteps.h"

using namespace regexp_code;
using namespace regexp_steps;

namespace {

// Subjects are indexed with 32-bit positions.
constexpr std::size_t kMaxSubject = std::numeric_limits<std::int32_t>::max() - 1;
// The failure memory is skipped rather than allocated past this size.
constexpr std::size_t kMaxMemoBytes = std::size_t{256} << 20;

inline bool TestBit(const std::uint64_t* bits, unsigned c) {
    return bits[c >> 6] >> (c & 63) & 1;
}

}  // namespace

bool TRegExp::InSet(int node, unsigned char c) const {
    return TestBit(SetBits(node), c);
}

// End of the greedy run of a simple repetition's operand from pos, looking no
// further than limit.
int TRegExp::RunEnd(int node, int pos, int limit) {
    const unsigned char* code = program_->code;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(subject_start_);
    const int operand = node + kHeader;
    std::uint64_t take[4] = {};  // the bytes the operand takes
    switch (code[operand]) {
        case RX_ANY: Spend(limit - pos); return limit;
        case RX_TEXT:
            if (code[operand + kHeader + 1] != 0) {
                status_ = kInternal;
                return pos;
            }
            take[code[operand + kHeader] >> 6] = std::uint64_t{1} << (code[operand + kHeader] & 63);
            break;
        case RX_IN_SET:
        case RX_NOT_IN_SET: {
            const std::uint64_t* bits = SetBits(operand);
            const bool in = code[operand] == RX_IN_SET;
            for (int i = 0; i < 4; ++i) take[i] = in ? bits[i] : ~bits[i];
            break;
        }
        default: status_ = kInternal; return pos;
    }
    // Short runs, the common case while backtracking, end within a few bytes.
    const int quick = std::min(limit, pos + 16);
    int end = pos;
    while (end < quick && TestBit(take, s[end])) ++end;
    if (end == quick && end < limit)
        end = static_cast<int>(regexp_scan::RunEnd(s, static_cast<std::size_t>(end),
                                                   static_cast<std::size_t>(limit), take));
    Spend(end - pos);
    return end;
}

// Counts matching work; past the limit the failure memory is switched on.
void TRegExp::Spend(long amount) {
    work_ += amount;
    if (work_ > work_limit_ && !memo_on_) EnableMemo();
}

void TRegExp::EnableMemo() {
    if (memo_on_) return;
    std::size_t columns = static_cast<std::size_t>(length_) + 1;
    std::size_t words = (static_cast<std::size_t>(node_count_) * columns + 63) / 64;
    if (words * 8 > kMaxMemoBytes) {
        work_limit_ = std::numeric_limits<long>::max();
        return;
    }
    memo_.assign(words, 0);
    rep_failures_.assign(static_cast<std::size_t>(node_count_), RepFailure{-1, -1});
    memo_on_ = true;
}

bool TRegExp::MemoHas(int node, int pos) const {
    std::size_t bit = static_cast<std::size_t>(node_index_[node]) * (length_ + 1u) + pos;
    return memo_[bit >> 6] >> (bit & 63) & 1;
}

void TRegExp::MemoSet(int node, int pos) {
    std::size_t bit = static_cast<std::size_t>(node_index_[node]) * (length_ + 1u) + pos;
    memo_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
}

// The highest candidate position in [lowest, from] for a simple repetition
// whose next node is next: it must show the lookahead character (if any) and
// must not be a remembered failure. -1 when there is none.
int TRegExp::Candidate(int from, int lowest, int lookahead, int next) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(subject_start_);
    for (int j = from; j >= lowest; --j) {
        if (lookahead >= 0) {
            // The subject end shows no character, so no candidate stands there.
            const int top = std::min(j, length_ - 1);
            const void* hit = top < lowest ? nullptr
                                           : memrchr(s + lowest, lookahead,
                                                     static_cast<std::size_t>(top - lowest + 1));
            if (hit == nullptr) {
                Spend(j - lowest + 1);
                return -1;
            }
            int found = static_cast<int>(static_cast<const unsigned char*>(hit) - s);
            Spend(j - found + 1);
            j = found;
        } else {
            Spend(1);
        }
        if (!memo_on_ || !MemoHas(next, j)) return j;
    }
    return -1;
}

void TRegExp::NoteRepFailure(int node, int start, int end) {
    if (!memo_on_) return;
    RepFailure& f = rep_failures_[node_index_[node]];
    if (f.lo >= 0 && f.end == end && start <= f.lo)
        f.lo = start;
    else
        f = {start, end};
}

// One attempt at position start: match from the first node; on success the
// frames left on the stack record the path, which Replay turns into registers.
// Advance runs forward until the pattern ends or a node fails; Backtrack then
// resumes the innermost nested match that has another way left. Both, and the
// entries of an alternative and of a repetition, are inlined here: as calls
// they took up to half as many instructions again on patterns that backtrack
// at every position.
bool TRegExp::Attempt(int start) {
    frames_.clear();
    lead_run_end_ = start;
    const AttemptView v{program_->code, reinterpret_cast<const unsigned char*>(subject_start_),
                        length_, start};
    int at = first_step_;
    int pos = start;
    int end;
    while ((end = Advance(v, at, pos)) < 0)
        if (!Backtrack(v, at, pos)) return false;
    if (group_counter_ > 1) Replay(start);  // without groups there is nothing to replay
    start_registers_[0] = subject_start_ + start;
    end_registers_[0] = subject_start_ + end;
    input_ = subject_start_ + end;
    return true;
}

// Matches forward from node `at` at pos, entering the first alternative of
// each real choice and the longest candidate of each simple repetition (each
// pushes its frame): the position where RX_END is reached, or -1 when a node
// fails (a damaged node also sets the status).
[[gnu::always_inline]] inline int TRegExp::Advance(const AttemptView& v, int at, int pos) {
    const unsigned char* code = v.code;
    const unsigned char* s = v.subject;
    const int len = v.length;
    for (;;) {
        const unsigned char op = code[at];
        const int next = step_after_[at];
        switch (op) {
            case RX_END: return pos;
            case RX_AT_START:
                if (pos != 0) return -1;
                break;
            case RX_AT_END:
                if (pos != len) return -1;
                break;
            case RX_ANY:
                if (pos >= len) return -1;
                ++pos;
                break;
            case RX_IN_SET:
                if (pos >= len || !InSet(at, s[pos])) return -1;
                ++pos;
                break;
            case RX_NOT_IN_SET:
                if (pos >= len || InSet(at, s[pos])) return -1;
                ++pos;
                break;
            case RX_ALT:
                if (!IsChoice(code, at)) break;  // one alternative: nothing to do
                frames_.push_back({at, pos});
                if (!EnterAlternative(at, pos)) return -1;
                break;
            case RX_TEXT: {
                // Compared byte by byte up to its terminator: texts are short,
                // and most differ at their first byte.
                const unsigned char* text = code + at + kHeader;
                int n = 0;
                for (; text[n] != 0; ++n)
                    if (pos + n >= len || s[pos + n] != text[n]) return -1;
                pos += n;
                break;
            }
            case RX_STAR_SIMPLE:
            case RX_PLUS_SIMPLE:
                pos = EnterRepetition(v, at, pos);
                if (pos < 0) return -1;
                break;
            default:
                if (DoesNothing(code, at)) break;  // group boundaries are replayed on success
                status_ = kInvalidParameter;
                return -1;
        }
        if (next == 0) {
            status_ = kInvalidParameter;  // a chain that ends without RX_END
            return -1;
        }
        at = next;
    }
}

// Starts the nested match of the alternative `alt` (an RX_ALT on a choice's
// chain) at pos; false when it is remembered to fail.
[[gnu::always_inline]] inline bool TRegExp::EnterAlternative(int alt, int pos) {
    Spend(1);
    return !(memo_on_ && MemoHas(alt + kHeader, pos));
}

// Starts the simple repetition at node `at` from pos: finds its greedy run and
// the highest candidate where the rest of the pattern may go on, pushes its
// two frames and returns that candidate; -1 when no candidate is left (or
// the repetition is known to fail from pos).
[[gnu::always_inline]] inline int TRegExp::EnterRepetition(const AttemptView& v, int at, int pos) {
    const int next = step_after_[at];
    if (next == 0) {
        status_ = kInvalidParameter;
        return -1;
    }
    const int min = v.code[at] == RX_PLUS_SIMPLE ? 1 : 0;
    int top;
    int end;
    if (!memo_on_) {
        end = RunEnd(at, pos, v.length);
        top = end;
    } else {
        const RepFailure f = rep_failures_[node_index_[at]];
        if (f.lo >= 0 && pos >= f.lo && pos <= f.end) {
            if (at == lead_rep_ && pos == v.start) lead_run_end_ = f.end;
            return -1;
        }
        const bool before = f.lo >= 0 && pos < f.lo;
        end = RunEnd(at, pos, before ? f.lo : v.length);
        top = end;
        if (before && end == f.lo) {  // the run joins the failed interval
            end = f.end;
            top = std::min(f.end, f.lo + min - 1);
        }
    }
    if (at == lead_rep_ && pos == v.start) lead_run_end_ = end;
    const int j = Candidate(top, pos + min, Lookahead(next), next);
    if (j < 0) {
        NoteRepFailure(at, pos, end);
        return -1;
    }
    frames_.push_back({at, pos});
    frames_.push_back({-(j + 1), end});
    return j;
}

// The innermost nested match failed: resumes the frame that started it with
// its next alternative or its next lower candidate, setting where matching
// goes on; frames with no way left are dropped. False when none is left.
[[gnu::always_inline]] inline bool TRegExp::Backtrack(const AttemptView& v, int& at, int& pos) {
    const unsigned char* code = v.code;
    while (!frames_.empty()) {
        Frame& top = frames_.back();
        if (top.node >= 0) {  // a real choice
            const int next = NextAt(code, top.node);
            if (memo_on_) MemoSet(top.node + kHeader, top.pos);
            if (next != 0 && code[next] == RX_ALT) {
                top.node = next;
                if (!EnterAlternative(next, top.pos)) continue;
                at = step_after_[next];
                pos = top.pos;
                return true;
            }
            frames_.pop_back();
            continue;
        }
        // A simple repetition: {node, start} below {-(candidate + 1), run end}.
        const Frame base = frames_[frames_.size() - 2];
        const int next = step_after_[base.node];
        const int cand = -top.node - 1;
        if (memo_on_) MemoSet(next, cand);
        const int min = code[base.node] == RX_PLUS_SIMPLE ? 1 : 0;
        const int j = Candidate(cand - 1, base.pos + min, Lookahead(next), next);
        if (j >= 0) {
            top.node = -(j + 1);
            at = next;
            pos = j;
            return true;
        }
        NoteRepFailure(base.node, base.pos, top.pos);
        frames_.pop_back();
        frames_.pop_back();
    }
    return false;
}

// The character every candidate of a simple repetition must show: the first
// character of the text at `next` (the first node after the repetition that
// tests, consumes or chooses); -1 when it is not a text.
int TRegExp::Lookahead(int next) const {
    const unsigned char* code = program_->code;
    return next != 0 && code[next] == RX_TEXT ? code[next + kHeader] : -1;
}

// Walks the successful path again from start, taking at each real choice and
// each simple repetition what its frame records, and sets every group register
// at its boundaries; the boundary met last wins.
void TRegExp::Replay(int start) {
    const unsigned char* code = program_->code;
    std::size_t k = 0;  // the registers are clear: Exec cleared them, and only a success writes
    int pos = start;
    for (int at = first_replay_step_; at != 0 && code[at] != RX_END;) {
        const unsigned char op = code[at];
        int next = replay_step_after_[at];
        switch (op) {
            case RX_ANY:
            case RX_IN_SET:
            case RX_NOT_IN_SET: ++pos; break;
            case RX_TEXT: {
                const char* text = reinterpret_cast<const char*>(code + at + kHeader);
                pos += text[1] == 0 ? 1 : static_cast<int>(std::strlen(text));
                break;
            }
            case RX_ALT:
                if (IsChoice(code, at) && k < frames_.size())
                    next = replay_step_after_[frames_[k++].node];  // the alternative taken
                break;
            case RX_STAR_SIMPLE:
            case RX_PLUS_SIMPLE:
                if (k + 1 < frames_.size()) pos = -frames_[k + 1].node - 1;
                k += 2;
                break;
            default:
                if (IsOpen(op)) start_registers_[op - RX_OPEN] = subject_start_ + pos;
                if (IsClose(op)) end_registers_[op - RX_CLOSE] = subject_start_ + pos;
                break;
        }
        at = next;
    }
}

// Tries the starts up to last_start, left to right, skipping those where an
// attempt cannot succeed; true at the first that does.
//  - Literal ranges: a match from s first reaches the literal at some p >= s
//    with only bytes of B in [s, p). So the starts worth trying are [lo, p]
//    for each occurrence p, lo being just after the last byte outside B
//    before p; the starts from the previous range up to lo are skipped.
//  - first_char, or else the start bytes, pick the starts within a range.
//  - Lead repetition: an attempt at s that fails has tried the rest of the
//    pattern after every candidate of the repetition's run [s, e]; an attempt
//    at any s' in (s, e] would meet the same run end and a subset of those
//    candidates, so it fails as well and the search goes on after e.
bool TRegExp::Search(int first_start, int last_start) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(subject_start_);
    const unsigned char* literal = program_->code + literal_node_ + kHeader;
    const bool ranges = start_filters_ && literal_ranges_;
    const bool skip_runs = start_filters_ && lead_rep_ != 0;
    if (start_filters_ && !start_bytes_known_) FindStartBytes();
    const bool start_bytes = start_filters_ && start_filter_;
    const unsigned char first = program_->first_char;
    int from = first_start;  // every start below it has failed or been ruled out
    while (from <= last_start) {
        int to = last_start;
        if (ranges) {
            const unsigned char* hit =
                regexp_find::FindText(s + from, static_cast<std::size_t>(length_ - from), literal,
                                      static_cast<std::size_t>(literal_length_));
            if (hit == nullptr) return false;
            const int p = static_cast<int>(hit - s);
            to = std::min(to, p);
            int lo = p;
            while (lo > from && TestBit(before_literal_, s[lo - 1])) --lo;
            from = lo;
        }
        for (; from <= to; ++from) {
            if (first != 0) {
                // (the character cannot stand at the subject end)
                const int top = std::min(to, length_ - 1);
                const void* hit =
                    top < from
                        ? nullptr
                        : std::memchr(s + from, first, static_cast<std::size_t>(top - from) + 1);
                if (hit == nullptr) {
                    from = to + 1;
                    break;
                }
                from = static_cast<int>(static_cast<const unsigned char*>(hit) - s);
            } else if (start_bytes) {
                while (from <= to && from < length_ && !TestBit(start_bits_, s[from])) ++from;
                if (from == length_ && !start_at_end_) from = to + 1;
                if (from > to) break;
            }
            if (Attempt(from)) return true;
            if (skip_runs) from = std::max(from, lead_run_end_);
        }
    }
    return false;
}

// False, with status kInvalidParameter, when there is nothing to search with
// or the subject is null or too long; otherwise clears the registers. Only
// the whole match and the pattern's groups can have been written: the
// registers of groups the pattern lacks stay null from compiling on.
bool TRegExp::Usable(const char* subject, std::size_t length) {
    if (program_ == nullptr || subject == nullptr || program_->code[0] != kMagic ||
        length > kMaxSubject) {
        status_ = kInvalidParameter;
        return false;
    }
    for (int r = 0; r < group_counter_; ++r)
        program_->group_start[r] = program_->group_end[r] = nullptr;
    return true;
}

bool TRegExp::Exec(const char* subject) {
    if (program_ == nullptr || subject == nullptr) return Usable(subject, 0);
    // One pass finds the length and, on the way, the first key byte: a
    // subject without it holds no match, and then the pass ends there.
    const unsigned char key = start_filters_ ? key_byte_ : 0;
    const char* stop = key != 0 ? strchrnul(subject, key) : subject;
    const std::size_t length = static_cast<std::size_t>(stop - subject) + std::strlen(stop);
    if (!Usable(subject, length)) return false;
    if (key != 0 && *stop == 0) return false;
    return Run(subject, length, 0);
}

bool TRegExp::Exec(const char* subject, std::size_t length) {
    return ExecFrom(subject, length, 0);
}

// Every filter below holds for the whole subject, so it holds for the part
// from `from` on too; only the starts tried begin later.
bool TRegExp::ExecFrom(const char* subject, std::size_t length, std::size_t from) {
    if (!Usable(subject, length)) return false;
    if (from > length) return false;
    const unsigned char key = start_filters_ ? key_byte_ : 0;
    if (key != 0 && std::memchr(subject + from, key, length - from) == nullptr) return false;
    return Run(subject, length, static_cast<int>(from));
}

// The search over a subject of known length, once the key byte is known to be there.
bool TRegExp::Run(const char* subject, std::size_t length, int first_start) {
    const RegProgram& p = *program_;
    start_registers_ = program_->group_start;
    end_registers_ = program_->group_end;
    // The required text; when it is the literal, the search for the literal's
    // first occurrence settles the same question.
    const bool literal_search = start_filters_ && literal_ranges_ && !p.anchored;
    if (p.required_text != nullptr &&
        !(literal_search && p.required_text == p.code + literal_node_ + kHeader) &&
        regexp_find::FindText(reinterpret_cast<const unsigned char*>(subject), length,
                              p.required_text,
                              static_cast<std::size_t>(p.required_length)) == nullptr)
        return false;

    subject_start_ = subject;
    length_ = static_cast<int>(length);
    // No match can start after the last place where a required node matches.
    int last_start = length_;
    for (int i = 0; i < (start_filters_ ? required_count_ : 0); ++i) {
        last_start = std::min(last_start, LastOccurrence(required_nodes_[i]));
        if (last_start < 0) return false;
    }
    work_ = 0;
    memo_on_ = false;
    if (memo_threshold_ == -2)
        work_limit_ = 2L * (length_ + 1) + 512;
    else
        work_limit_ = memo_threshold_ < 0 ? std::numeric_limits<long>::max() : memo_threshold_;
    if (!steps_known_) FindSteps();
    try {
        if (work_limit_ == 0) EnableMemo();
        if (p.anchored) return first_start == 0 && Attempt(0);
        return Search(first_start, last_start);
    } catch (const std::bad_alloc&) {
        status_ = kOutOfMemory;  // the backtracking stack could not grow
        return false;
    }
}
