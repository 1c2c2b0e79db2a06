// What the TRegExp compiler read, piece by piece, for tools that show a pattern
// back to its author (the explanation tree, the pattern's colouring). The
// compiler itself reports each piece as it parses it, so a reader of these
// reports can never disagree with what was compiled.
#pragma once

#include <string_view>

// Receives the compiler's reports in pattern order. Offsets are byte offsets
// into the pattern; an end offset is one past the last byte. Only the first
// parse of a pattern reports (a long pattern may be parsed twice).
class RegExpRecorder {
  public:
    enum class Atom {
        AtStart,  // '^'
        AtEnd,    // '$'
        Any,      // '.'
        Escape,   // '\' and one character; operand: the one character it stands for
        Text,     // a run of ordinary characters; operand: the run
    };

    virtual ~RegExpRecorder() = default;

    // A group's '(' at `at`, numbered `group`.
    virtual void GroupOpened(int group, int at) = 0;
    // The group's ')' at `at`.
    virtual void GroupClosed(int group, int at) = 0;
    // A '|' at `at`, between two alternatives of the innermost open group (or
    // of the whole pattern).
    virtual void BarRead(int at) = 0;
    // A one-node atom over [start, end).
    virtual void AtomRead(Atom kind, int start, int end, std::string_view operand) = 0;
    // A bracket set: SetOpened at its '[', then its members in order, then
    // SetClosed at its ']' (not reported when the pattern ends first).
    virtual void SetOpened(bool negated, int at) = 0;
    // One member character at `at`.
    virtual void SetMember(unsigned char c, int at) = 0;
    // A range [first, last] written at [start, end) (its first character's
    // offset to the last's, inclusive of both); first was reported as a member
    // already.
    virtual void SetRange(unsigned char first, unsigned char last, int start, int end) = 0;
    virtual void SetClosed(int at) = 0;
    // A repetition operator ('*', '+' or '?') at `at`, applying to the atom
    // read just before it.
    virtual void RepeatRead(char op, int at) = 0;
    // The compilation failed with this status at this offset (-1: no one place).
    virtual void Failed(int status, int at) = 0;
};
