// TRegExp compiler: one recursive-descent parser over the pattern, which
// writes the code while it fits the buffer it was given and from there on
// only counts bytes (the emit position is then the sizing sentinel).
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "regex/regexpclass.h"
#include "regex/regexpcode.h"
#include "regex/regexprecord.h"

using namespace regexp_code;

namespace {

// Properties every parse step reports about what it parsed.
constexpr unsigned kNonEmpty = 1;   // cannot match the empty string
constexpr unsigned kSimple = 2;     // always matches exactly one character
constexpr unsigned kStartsRep = 4;  // its first piece is a * or ? repetition

// Keeps the sizing count from overflowing on absurdly long patterns; any count
// this large is far past the code limit anyway.
constexpr int kSizeCeiling = 1 << 30;

// Code bytes a pattern may take to be compiled in a single pass.
constexpr std::size_t kScratchCode = 1024;

// The message of each status code, in code order.
struct StatusMessage {
    TRegExp::Status code;
    const char* text;
};
constexpr StatusMessage kMessages[] = {
    {TRegExp::kOk, "Ok"},
    {TRegExp::kNotFound, "Not found"},
    {TRegExp::kInvalidParameter, "Invalid parameter"},
    {TRegExp::kTooBig, "Expression too big"},
    {TRegExp::kOutOfMemory, "Out of memory"},
    {TRegExp::kTooManyGroups, "Too many subexpressions"},
    {TRegExp::kUnmatchedParen, "Unmatch end parents"},
    {TRegExp::kInvalidRepeat, "Invalid repeat"},
    {TRegExp::kNestedRepeat, "Nested repeat"},
    {TRegExp::kInvalidRange, "Invalid range"},
    {TRegExp::kUnmatchedBracket, "Unmatch end bracket"},
    {TRegExp::kTrailingBackslash, "Trailing backslash"},
    {TRegExp::kInternal, "Internal"},
};
static_assert(std::size(kMessages) == TRegExp::kStatusCount, "one message per status code");
static_assert(
    [] {
        for (int i = 0; i < TRegExp::kStatusCount; ++i)
            if (kMessages[i].code != i) return false;
        return true;
    }(),
    "messages in code order");

bool IsMeta(char c) {
    switch (c) {
        case '^':
        case '$':
        case '.':
        case '[':
        case '(':
        case ')':
        case '|':
        case '?':
        case '+':
        case '*':
        case '\\': return true;
        default: return false;
    }
}
bool IsRepeat(char c) {
    return c == '*' || c == '+' || c == '?';
}

// The character a backslash escape stands for in a pattern.
unsigned char Unescape(unsigned char c) {
    switch (c) {
        case 'b': return 0x08;
        case 't': return 0x09;
        case 'n': return 0x0A;
        case 'v': return 0x0B;
        case 'f': return 0x0C;
        case 'r': return 0x0D;
        case 'e': return 0x1B;
        default: return c;
    }
}

}  // namespace

struct TRegExp::Parsed {
    unsigned char* node;  // first node of what was parsed
    unsigned flags;       // kNonEmpty | kSimple | kStartsRep
};

TRegExp::TRegExp(const char* pattern) : TRegExp(pattern, nullptr) {}

TRegExp::TRegExp(const char* pattern, RegExpRecorder* recorder) : recorder_(recorder) {
    Compile(pattern);
    recorder_ = nullptr;
    if (program_ == nullptr) return;
    try {
        PrepareMatcher();
    } catch (const std::bad_alloc&) {  // scratch for the start analysis
        std::free(program_);
        program_ = nullptr;
        status_ = kOutOfMemory;
    }
}

TRegExp::~TRegExp() {
    std::free(program_);
}

const char* TRegExp::ErrorText() const {
    return kMessages[status_ >= 0 && status_ < kStatusCount ? status_ : kInternal].text;
}

// Short patterns take one pass, writing into a buffer on the stack that is
// then copied into the program. A pattern whose code outgrows the buffer is
// only counted from there to its end, and parsed again into a block of
// exactly the size counted.
void TRegExp::Compile(const char* pattern) {
    if (pattern == nullptr) {
        status_ = kInvalidParameter;
        return;
    }
    pattern_ = pattern;
    unsigned char scratch[kScratchCode];
    Parsed top;
    if (!Pass(scratch, scratch + sizeof scratch, top)) return;
    RegExpRecorder* const recorder = recorder_;
    recorder_ = nullptr;  // a second parse reports nothing new
    if (code_size_ >= kMaxCode) {
        status_ = kTooBig;
        if (recorder) recorder->Failed(status_, -1);
        return;
    }
    const bool written = !Sizing();
    if (!AllocateProgram()) {
        if (recorder) recorder->Failed(status_, -1);
        return;
    }
    if (written)
        std::memcpy(program_->code, scratch, static_cast<std::size_t>(code_size_));
    else
        Pass(program_->code, program_->code + code_size_, top);  // the same parse again
    FindHints(top.flags & kStartsRep);
}

// One parse of the whole pattern, writing the code at `code` up to limit and
// counting its bytes, nodes and sets.
bool TRegExp::Pass(unsigned char* code, unsigned char* limit, Parsed& top) {
    parse_ = pattern_;
    group_counter_ = 1;
    code_size_ = 0;
    node_count_ = 0;
    set_count_ = 0;
    emit_ = code;
    emit_limit_ = limit;
    EmitByte(kMagic);
    return ParseExpression(false, top);
}

// One block for the program (registers, hints, code) and, after the code,
// the matcher's tables: node numbers and the matcher's next steps by code offset
// and set slots by node number (all 16-bit), then a 256-bit map per set.
bool TRegExp::AllocateProgram() {
    const auto round = [](std::size_t n) { return (n + 7) / 8 * 8; };
    const std::size_t index_at = round(offsetof(RegProgram, code) + std::size_t(code_size_));
    const std::size_t bits_at = round(index_at + std::size_t(3 * code_size_ + node_count_) * 2);
    const std::size_t bytes = bits_at + std::size_t(set_count_) * 32;
    void* block = std::malloc(std::max(bytes, sizeof(RegProgram)));
    if (block == nullptr) {
        status_ = kOutOfMemory;
        return false;
    }
    program_ = new (block) RegProgram{};
    unsigned char* base = static_cast<unsigned char*>(block);
    std::memset(base + index_at, 0, bytes - index_at);
    node_index_ = reinterpret_cast<std::uint16_t*>(base + index_at);
    step_after_ = node_index_ + code_size_;
    replay_step_after_ = step_after_ + code_size_;
    set_slot_ = replay_step_after_ + code_size_;
    set_bits_ = reinterpret_cast<std::uint64_t*>(base + bits_at);
    return true;
}

bool TRegExp::Fail(Status code, const char* at) {
    status_ = code;
    error_position_ = Offset(at != nullptr ? at : parse_);
    if (recorder_) recorder_->Failed(code, error_position_);
    return false;
}

// --- Emission primitives: size counts while sizing, writes otherwise. ---

void TRegExp::Grow(int bytes) {
    code_size_ = std::min(code_size_ + bytes, kSizeCeiling);
}

// True when bytes more fit before the limit; otherwise the pass goes on
// counting only.
bool TRegExp::Room(int bytes) {
    if (Sizing()) return false;
    if (emit_limit_ - emit_ >= bytes) return true;
    emit_ = &sizing_sentinel_;
    return false;
}

unsigned char* TRegExp::EmitNode(unsigned char op) {
    Grow(kHeader);
    node_count_ = std::min(node_count_ + 1, kSizeCeiling);
    unsigned char* node = emit_;
    if (!Room(kHeader)) return &sizing_sentinel_;
    node[0] = op;
    node[1] = 0;
    node[2] = 0;
    emit_ += kHeader;
    return node;
}

void TRegExp::EmitByte(unsigned char c) {
    Grow(1);
    if (Room(1)) *emit_++ = c;
}

// Moves everything from at up by one header and puts a new node there; the
// node that was at `at` becomes the new node's operand. Links are relative and
// move together, so they stay valid.
void TRegExp::InsertNode(unsigned char op, unsigned char* at) {
    Grow(kHeader);
    node_count_ = std::min(node_count_ + 1, kSizeCeiling);
    if (!Room(kHeader)) return;
    std::memmove(at + kHeader, at, static_cast<std::size_t>(emit_ - at));
    at[0] = op;
    at[1] = 0;
    at[2] = 0;
    emit_ += kHeader;
}

unsigned char* TRegExp::NextNode(unsigned char* p) const {
    if (p == &sizing_sentinel_) return nullptr;
    int offset = NextOffset(p);
    if (offset == 0) return nullptr;
    return p[0] == RX_LOOP ? p - offset : p + offset;
}

// Points the last node of p's chain at target.
void TRegExp::LinkTail(unsigned char* p, unsigned char* target) {
    if (Sizing()) return;
    unsigned char* last = p;
    for (int offset = NextOffset(last); offset != 0; offset = NextOffset(last))
        last = last[0] == RX_LOOP ? last - offset : last + offset;
    long offset = last[0] == RX_LOOP ? last - target : target - last;
    last[1] = static_cast<unsigned char>(offset >> 8);
    last[2] = static_cast<unsigned char>(offset & 0xFF);
}

// Points the end of an alternative (the operand of an RX_ALT) at target.
void TRegExp::LinkOperandTail(unsigned char* p, unsigned char* target) {
    if (!Sizing() && p[0] == RX_ALT) LinkTail(p + kHeader, target);
}

// --- Parser ---

// expression := branch ('|' branch)*, inside a group wrapped in OPEN n .. CLOSE n
// and followed by ')'; at the top level followed by the end of the pattern.
bool TRegExp::ParseExpression(bool in_group, Parsed& out) {
    unsigned flags = kNonEmpty;
    int group = 0;
    unsigned char* first = nullptr;
    if (in_group) {
        if (group_counter_ > kGroups - 1) return Fail(kTooManyGroups, parse_ - 1);  // at the '('
        group = group_counter_++;
        if (recorder_) recorder_->GroupOpened(group, Offset(parse_ - 1));
        first = EmitNode(static_cast<unsigned char>(RX_OPEN + group));
    }
    for (bool more = true; more;) {
        Parsed branch;
        if (!ParseBranch(branch)) return false;
        if (first == nullptr)
            first = branch.node;
        else
            LinkTail(first, branch.node);
        if (!(branch.flags & kNonEmpty)) flags &= ~kNonEmpty;
        flags |= branch.flags & kStartsRep;
        more = *parse_ == '|';
        if (more && recorder_) recorder_->BarRead(Offset(parse_));
        if (more) ++parse_;
    }
    unsigned char* closing = EmitNode(in_group ? static_cast<unsigned char>(RX_CLOSE + group)
                                               : static_cast<unsigned char>(RX_END));
    LinkTail(first, closing);
    for (unsigned char* n = first; n != nullptr; n = NextNode(n)) LinkOperandTail(n, closing);
    if (in_group) {
        if (*parse_ != ')') return Fail(kUnmatchedParen);
        if (recorder_) recorder_->GroupClosed(group, Offset(parse_));
        ++parse_;
    } else if (*parse_ != 0) {
        return Fail(*parse_ == ')' ? kUnmatchedParen : kInternal);
    }
    out = {first, flags};
    return true;
}

// branch := piece*, an RX_ALT whose operand is the chain of pieces (or RX_EMPTY).
bool TRegExp::ParseBranch(Parsed& out) {
    out = {EmitNode(RX_ALT), 0};
    unsigned char* previous = nullptr;
    while (*parse_ != 0 && *parse_ != '|' && *parse_ != ')') {
        Parsed piece;
        if (!ParsePiece(piece)) return false;
        out.flags |= piece.flags & kNonEmpty;
        if (previous == nullptr)
            out.flags |= piece.flags & kStartsRep;
        else
            LinkTail(previous, piece.node);
        previous = piece.node;
    }
    if (previous == nullptr) EmitNode(RX_EMPTY);
    return true;
}

// piece := atom ('*' | '+' | '?')?
bool TRegExp::ParsePiece(Parsed& out) {
    Parsed atom;
    if (!ParseAtom(atom)) return false;
    const char op = *parse_;
    if (!IsRepeat(op)) {
        out = atom;
        return true;
    }
    if (!(atom.flags & kNonEmpty) && op != '?') return Fail(kInvalidRepeat);
    if (recorder_) recorder_->RepeatRead(op, Offset(parse_));
    const bool simple = atom.flags & kSimple;
    unsigned char* const choice = atom.node;  // after an insertion, the new node is here
    if (op == '*' && simple) {
        InsertNode(RX_STAR_SIMPLE, atom.node);
    } else if (op == '*') {
        // choice: [atom -> loop back to choice] | [empty -> on]
        InsertNode(RX_ALT, atom.node);
        LinkOperandTail(choice, EmitNode(RX_LOOP));
        LinkOperandTail(choice, choice);
        LinkTail(choice, EmitNode(RX_ALT));
        LinkTail(choice, EmitNode(RX_EMPTY));
    } else if (op == '+' && simple) {
        InsertNode(RX_PLUS_SIMPLE, atom.node);
    } else if (op == '+') {
        // atom, then choice: [loop back to atom] | [empty -> on]
        unsigned char* plus_choice = EmitNode(RX_ALT);
        LinkTail(atom.node, plus_choice);
        LinkTail(EmitNode(RX_LOOP), atom.node);
        LinkTail(plus_choice, EmitNode(RX_ALT));
        LinkTail(atom.node, EmitNode(RX_EMPTY));
    } else {
        // choice: [atom -> on] | [empty -> on]
        InsertNode(RX_ALT, atom.node);
        LinkTail(choice, EmitNode(RX_ALT));
        unsigned char* empty = EmitNode(RX_EMPTY);
        LinkTail(choice, empty);
        LinkOperandTail(choice, empty);
    }
    ++parse_;
    if (IsRepeat(*parse_)) return Fail(kNestedRepeat);
    out = {atom.node, op == '+' ? kNonEmpty : kStartsRep};
    return true;
}

// atom := '^' | '$' | '.' | '[' set | '(' expression | '\' char | ordinary run
bool TRegExp::ParseAtom(Parsed& out) {
    const char c = *parse_;
    if (c == 0 || c == '|' || c == ')') return Fail(kInternal);
    ++parse_;
    switch (c) {
        case '^':
            Report(RegExpRecorder::Atom::AtStart, parse_ - 1, parse_, {});
            out = {EmitNode(RX_AT_START), 0};
            return true;
        case '$':
            Report(RegExpRecorder::Atom::AtEnd, parse_ - 1, parse_, {});
            out = {EmitNode(RX_AT_END), 0};
            return true;
        case '.':
            Report(RegExpRecorder::Atom::Any, parse_ - 1, parse_, {});
            out = {EmitNode(RX_ANY), kNonEmpty | kSimple};
            return true;
        case '[': {
            unsigned char* node = emit_;
            if (!ParseSet()) return false;
            out = {node, kNonEmpty | kSimple};
            return true;
        }
        case '(': {
            Parsed inner;
            if (!ParseExpression(true, inner)) return false;
            out = {inner.node, inner.flags & (kNonEmpty | kStartsRep)};
            return true;
        }
        case '*':
        case '+':
        case '?': return Fail(kInvalidRepeat, parse_ - 1);
        case '\\': {
            if (*parse_ == 0) return Fail(kTrailingBackslash, parse_ - 1);  // at the backslash
            const char stands_for =
                static_cast<char>(Unescape(static_cast<unsigned char>(*parse_)));
            Report(RegExpRecorder::Atom::Escape, parse_ - 1, parse_ + 1, {&stands_for, 1});
            out = {EmitNode(RX_TEXT), kNonEmpty | kSimple};
            EmitByte(static_cast<unsigned char>(stands_for));
            ++parse_;
            EmitByte(0);
            return true;
        }
        default: break;
    }
    --parse_;
    std::size_t run = 0;
    while (parse_[run] != 0 && !IsMeta(parse_[run])) ++run;
    if (run == 0) return Fail(kInternal);
    // A repetition after a run applies to its last character alone.
    if (run > 1 && IsRepeat(parse_[run])) --run;
    Report(RegExpRecorder::Atom::Text, parse_, parse_ + run, {parse_, run});
    out = {EmitNode(RX_TEXT), run == 1 ? kNonEmpty | kSimple : kNonEmpty};
    for (std::size_t i = 0; i < run; ++i) EmitByte(static_cast<unsigned char>(parse_[i]));
    EmitByte(0);
    parse_ += run;
    return true;
}

// set := '^'? (']' | '-')? (char | char '-' char)* ']', read after the '['.
// A range starts at the character just before its '-', which is already a member.
bool TRegExp::ParseSet() {
    const char* const open = parse_ - 1;  // the '['
    unsigned char op = RX_IN_SET;
    if (*parse_ == '^') {
        op = RX_NOT_IN_SET;
        ++parse_;
    }
    if (recorder_) recorder_->SetOpened(op == RX_NOT_IN_SET, Offset(open));
    EmitNode(op);
    ++set_count_;
    if (*parse_ == ']' || *parse_ == '-') EmitMember();
    while (*parse_ != 0 && *parse_ != ']') {
        if (*parse_ != '-') {
            EmitMember();
            continue;
        }
        ++parse_;
        if (*parse_ == ']' || *parse_ == 0) {
            if (recorder_) recorder_->SetMember('-', Offset(parse_ - 1));
            EmitByte('-');
            continue;
        }
        int lo = static_cast<unsigned char>(parse_[-2]) + 1;
        int hi = static_cast<unsigned char>(parse_[0]);
        if (lo > hi + 1) return Fail(kInvalidRange);
        if (recorder_)
            recorder_->SetRange(static_cast<unsigned char>(lo - 1), static_cast<unsigned char>(hi),
                                Offset(parse_ - 2), Offset(parse_ + 1));
        for (int code = lo; code <= hi; ++code) EmitByte(static_cast<unsigned char>(code));
        ++parse_;
    }
    EmitByte(0);
    if (*parse_ != ']') return Fail(kUnmatchedBracket);
    if (recorder_) recorder_->SetClosed(Offset(parse_));
    ++parse_;
    return true;
}

// One set member: the character at the parse position.
void TRegExp::EmitMember() {
    if (recorder_) recorder_->SetMember(static_cast<unsigned char>(*parse_), Offset(parse_));
    EmitByte(static_cast<unsigned char>(*parse_++));
}

// Tells the recorder, if any, of an atom written at [start, end).
void TRegExp::Report(RegExpRecorder::Atom atom, const char* start, const char* end,
                     std::string_view operand) {
    if (recorder_) recorder_->AtomRead(atom, Offset(start), Offset(end), operand);
}

// Search hints, read off a pattern with a single top-level branch.
void TRegExp::FindHints(bool starts_with_repetition) {
    RegProgram& p = *program_;
    p.first_char = 0;
    p.anchored = 0;
    p.required_text = nullptr;
    p.required_length = 0;
    unsigned char* branch = p.code + 1;
    unsigned char* after = NextNode(branch);
    if (after == nullptr || after[0] != RX_END) return;
    unsigned char* first = branch + kHeader;
    if (first[0] == RX_TEXT)
        p.first_char = first[kHeader];
    else if (first[0] == RX_AT_START)
        p.anchored = 1;
    if (!starts_with_repetition) return;
    for (unsigned char* n = first; n != nullptr; n = NextNode(n)) {
        if (n[0] != RX_TEXT) continue;
        int length = static_cast<int>(std::strlen(reinterpret_cast<char*>(n + kHeader)));
        if (length >= p.required_length) {
            p.required_text = n + kHeader;
            p.required_length = length;
        }
    }
}
