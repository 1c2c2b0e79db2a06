// How the matcher moves from node to node (internal to the engine): which
// nodes are real choices, which nodes it has nothing to do at, and where it
// goes on after a node. The step tables, the start analysis and the matcher
// itself all take these from here.
#pragma once

#include "regex/regexpcode.h"

namespace regexp_steps {

using namespace regexp_code;

// A real choice: this RX_ALT is followed by another alternative.
inline bool IsChoice(const unsigned char* code, int at) {
    const int next = NextAt(code, at);
    return next != 0 && code[next] == RX_ALT;
}

inline bool IsGroupBoundary(unsigned char op) {
    return IsOpen(op) || IsClose(op);
}

// The nodes the matcher has nothing to do at: they neither test, consume nor
// choose. Empty nodes, loop ends, branches without an alternative, and group
// boundaries (whose registers are written by replaying a successful path, not
// while matching).
inline bool DoesNothing(const unsigned char* code, int at) {
    const unsigned char op = code[at];
    if (op == RX_ALT) return !IsChoice(code, at);
    return op == RX_EMPTY || op == RX_LOOP || IsGroupBoundary(op);
}

// The node the matcher goes on with after the node at `at`: into the operand
// of an RX_ALT (a choice enters its first alternative; the others are reached
// through the RX_ALT chain when it fails), else the next node.
inline int Successor(const unsigned char* code, int at) {
    return code[at] == RX_ALT ? at + kHeader : NextAt(code, at);
}

}  // namespace regexp_steps
