// TRegExp: a small backtracking regular-expression engine.
//
// Constructing a TRegExp compiles a pattern into a byte-coded RegProgram;
// Exec finds the leftmost match in a subject and fills the program's
// registers; Substitute expands a replacement template from those registers.
// Patterns, subjects and templates are zero-terminated byte strings compared
// byte for byte (unsigned, no case folding, no locale).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "regex/regexpframes.h"
#include "regex/regexprecord.h"

// The compiled program: registers, search hints and the node code, in one
// block allocated with exactly the size the compiler counted.
struct RegProgram {
    // Register 0 is the whole match, 1..17 the groups. Each pointer points into
    // the subject of the last successful Exec, or is null when the register did
    // not take part in the match. group_end points one past the last character.
    const char* group_start[18];
    const char* group_end[18];
    unsigned char first_char;            // every match begins with it; 0 = none
    unsigned char anchored;              // nonzero: matches only at the subject start
    const unsigned char* required_text;  // literal every match contains, or null
    int required_length;                 // length of required_text
    // The code: magic byte 0x9C, then the nodes. The block holds as many code
    // bytes as the compiler counted (TRegExp::code_size()), not just one.
    unsigned char code[1];
};

class TRegExp {
  public:
    // Compiles pattern (may be null: kInvalidParameter). On success program() is
    // set and status() is kOk; on failure program() is null and status() holds
    // the code.
    explicit TRegExp(const char* pattern);
    // The same, reporting to recorder each piece the compiler reads and the
    // failure, if any (recorder may be null; it is not kept past construction).
    TRegExp(const char* pattern, RegExpRecorder* recorder);
    ~TRegExp();
    TRegExp(const TRegExp&) = delete;
    TRegExp& operator=(const TRegExp&) = delete;

    // Status codes; status() gives one as an int.
    enum Status : int {
        kOk = 0,
        kNotFound = 1,  // reserved: a failed search is told by Exec's result
        kInvalidParameter = 2,
        kTooBig = 3,
        kOutOfMemory = 4,
        kTooManyGroups = 5,
        kUnmatchedParen = 6,
        kInvalidRepeat = 7,
        kNestedRepeat = 8,
        kInvalidRange = 9,
        kUnmatchedBracket = 10,
        kTrailingBackslash = 11,
        kInternal = 12,
        kStatusCount
    };
    int status() const { return status_; }
    // The constant message of status().
    const char* ErrorText() const;
    // Where a syntax error was found, as an offset into the pattern: the
    // character that cannot stand where it does (a repeat, a ')', a range's end,
    // the '(' of a group too many, a trailing backslash), or the pattern's length
    // when the pattern ended while something was still open ('(' or '['). -1
    // when compiling succeeded or failed for no one place (statuses 2, 3, 4).
    int ErrorPosition() const { return error_position_; }

    // The compiled program (null after a failed compilation). After an Exec that
    // returned true, group_start/group_end describe the match and its groups.
    const RegProgram* program() const { return program_; }
    // Number of code bytes in program()->code, magic byte included; 0 without a program.
    int code_size() const { return program_ ? code_size_ : 0; }

    // Searches subject (zero-terminated) for the leftmost match. True: the
    // registers describe it. False: no match, or no usable program / null
    // subject (then status() becomes kInvalidParameter). The registers point into subject,
    // which must stay unchanged while they are used.
    bool Exec(const char* subject);
    // The same search over the length bytes at subject, which need not be
    // followed by a zero byte (nothing past them is read). For callers that
    // know the length: no pass over the subject is spent on finding it. A zero
    // byte among them is a character like any other, which only `.` and
    // `[^...]` match.
    bool Exec(const char* subject, std::size_t length);
    // The same search, trying only starts from offset `from` (at most length)
    // on; '^' and '$' still mean the subject's own start and end, and the
    // registers point into subject as for Exec. For finding every match: the
    // next search begins where the last match ended.
    bool ExecFrom(const char* subject, std::size_t length, std::size_t from);
    // Number of groups the pattern has (0 to 17); 0 without a program.
    int GroupCount() const { return program_ ? group_counter_ - 1 : 0; }

    // Expands tmpl with the registers of the last successful Exec into out
    // (capacity bytes, always zero-terminated) and returns the length, at most
    // capacity - 1. out may be null to count only. "&" is the whole match,
    // "\0".."\9" groups 1..10, "\A".."\F" groups 11..16; a register that does
    // not fit whole is left out. Never changes status().
    int Substitute(const char* tmpl, char* out, int capacity) const;

    // Tuning hook for tests and benchmarks: how much backtracking work an Exec
    // does before it starts remembering failed states (0 = from the start,
    // -2 = the default, scaled to the subject length, any other negative value =
    // never). Results never depend on it, only the time they take.
    void SetMemoThreshold(long work) { memo_threshold_ = work; }

    // Tuning hook for tests: false makes Exec attempt every start that the
    // search hints (anchored, first_char, required_text) leave, without the
    // filters that skip starts where an attempt cannot succeed. Results never
    // depend on it, only the time they take.
    void SetStartFilters(bool on) { start_filters_ = on; }

    // Tuning hook for tests: false makes the matcher and the replay walk every
    // node along the code's own links, passing the nodes that do nothing
    // themselves, instead of the step tables that skip those nodes. Results
    // never depend on it, only the time they take.
    void SetStepTables(bool on) {
        step_tables_ = on;
        steps_known_ = false;
    }

  private:
    struct Parsed;
    using Frame = regexp_frames::Frame;
    // Starts in [lo, end] from which a simple repetition is known to fail.
    struct RepFailure {
        std::int32_t lo, end;
    };

    // Compiler (regexpcompile.cpp).
    void Compile(const char* pattern);
    bool Pass(unsigned char* code, unsigned char* limit, Parsed& top);
    bool AllocateProgram();
    bool Sizing() const { return emit_ == &sizing_sentinel_; }
    bool Room(int bytes);
    void Grow(int bytes);
    unsigned char* EmitNode(unsigned char op);
    void EmitByte(unsigned char c);
    void InsertNode(unsigned char op, unsigned char* at);
    unsigned char* NextNode(unsigned char* p) const;
    void LinkTail(unsigned char* p, unsigned char* target);
    void LinkOperandTail(unsigned char* p, unsigned char* target);
    // Sets the status and the error position: `at`, or the parse position.
    bool Fail(Status code, const char* at = nullptr);
    bool ParseExpression(bool in_group, Parsed& out);
    bool ParseBranch(Parsed& out);
    bool ParsePiece(Parsed& out);
    bool ParseAtom(Parsed& out);
    bool ParseSet();
    void EmitMember();
    void Report(RegExpRecorder::Atom atom, const char* start, const char* end,
                std::string_view operand);
    void FindHints(bool starts_with_repetition);

    // Start-position analysis (regexpstart.cpp).
    void PrepareMatcher();
    const std::uint64_t* SetBits(int node) const;
    bool AddOperandBytes(int node, std::uint64_t* bits) const;
    void FindStartBytes();
    void FindLeadRepetition();
    void FindLiteral();
    void FindRequiredNodes();
    int LastOccurrence(int node) const;
    void FindSteps();
    int PassThrough(int node, bool to_groups) const;

    // Matcher (regexpmatch.cpp).
    bool Usable(const char* subject, std::size_t length);
    bool Run(const char* subject, std::size_t length, int first_start);
    bool Search(int first_start, int last_start);
    bool Attempt(int start);
    // What the steps of one attempt read, loaded once: the stores to the
    // frames could otherwise make every step load them again.
    struct AttemptView {
        const unsigned char* code;
        const unsigned char* subject;
        int length;
        int start;
    };
    int Advance(const AttemptView& v, int at, int pos);
    bool EnterAlternative(int alt, int pos);
    int EnterRepetition(const AttemptView& v, int at, int pos);
    bool Backtrack(const AttemptView& v, int& at, int& pos);
    void Replay(int start);
    int Lookahead(int next) const;
    bool InSet(int node, unsigned char c) const;
    int RunEnd(int node, int pos, int limit);
    int Candidate(int from, int lowest, int lookahead, int next);
    void Spend(long amount);
    void EnableMemo();
    bool MemoHas(int node, int pos) const;
    void MemoSet(int node, int pos);
    void NoteRepFailure(int node, int start, int end);

    // Field order follows the engine's documented layout.
    RegProgram* program_ = nullptr;
    int status_ = 0;
    const char* parse_ = nullptr;  // next pattern character to read
    int group_counter_ = 1;        // after compiling: registers in use (the whole match + groups)
    unsigned char sizing_sentinel_ = 0;  // its address is the emit position while sizing
    unsigned char* emit_ = nullptr;
    int code_size_ = 0;
    const char* input_ = nullptr;          // input position reached by the last match
    const char* subject_start_ = nullptr;  // subject of the running Exec
    const char** start_registers_ = nullptr;
    const char** end_registers_ = nullptr;
    const char* pattern_ = nullptr;  // the pattern being compiled, for error positions
    int error_position_ = -1;
    RegExpRecorder* recorder_ = nullptr;  // during the first parse only, or null
    int Offset(const char* p) const { return static_cast<int>(p - pattern_); }

    // Compiler scratch: where writing the code must stop (past it the pass
    // only counts), and the nodes and sets counted so far.
    unsigned char* emit_limit_ = nullptr;
    int set_count_ = 0;

    // Matcher tables derived from the code after compiling: node numbering for
    // the failure memory, the steps of the matcher and of the replay, set
    // membership as bitmaps (all in the program's block, after the code), and
    // the bytes that can begin a match.
    std::uint16_t* node_index_ = nullptr;  // code offset -> node number
    // code offset -> the node the matcher goes on with after that node (for
    // an RX_ALT: into its operand): the first that tests, consumes or
    // chooses, past group boundaries, empty nodes, loop ends and branches
    // without an alternative, which the matcher has nothing to do at.
    std::uint16_t* step_after_ = nullptr;
    std::uint16_t* replay_step_after_ = nullptr;  // the same, stopping at group boundaries
    int first_step_ = 0;                          // where every attempt begins
    int first_replay_step_ = 0;
    bool steps_known_ = false;           // worked out on the first search that needs them
    bool step_tables_ = true;            // false: the tables hold plain successors
    std::uint16_t* set_slot_ = nullptr;  // node number -> bitmap index + 1
    std::uint64_t* set_bits_ = nullptr;  // 4 words per set
    std::uint64_t start_bits_[4] = {};   // bytes where an attempt may succeed
    bool start_at_end_ = false;          // an attempt at the subject end may succeed
    bool start_filter_ = false;
    bool start_bytes_known_ = false;  // worked out on the first search that needs them
    int node_count_ = 0;
    static constexpr int kMaxRequired = 8;
    int required_nodes_[kMaxRequired] = {};  // nodes every match must pass
    int required_count_ = 0;
    int lead_rep_ = 0;      // simple repetition every attempt begins with, or 0
    int lead_run_end_ = 0;  // end of its run in the current attempt
    // A text every match passes, and the bytes that an attempt can consume
    // before it first reaches that text.
    int literal_node_ = 0;  // its RX_TEXT node, or 0
    int literal_length_ = 0;
    std::uint64_t before_literal_[4] = {};
    bool literal_ranges_ = false;  // some byte cannot come before the text
    unsigned char key_byte_ = 0;   // a byte every match contains, or 0
    bool start_filters_ = true;

    // Matcher scratch, kept between Execs to reuse the memory.
    regexp_frames::FrameStack frames_;
    std::vector<std::uint64_t> memo_;  // failed (node, position) pairs
    std::vector<RepFailure> rep_failures_;
    bool memo_on_ = false;
    long memo_threshold_ = -2;  // -2: the default, scaled to the subject
    long work_ = 0;
    long work_limit_ = 0;
    int length_ = 0;  // subject length of the running Exec
};
