// Node format of a compiled TRegExp program (internal to the engine).
//
// Every node is a 3-byte header - opcode, then the next offset as an unsigned
// 16-bit big-endian number - followed by its operand. The next node lies at
// this node + offset, except for RX_LOOP where it lies at this node - offset;
// offset 0 means there is no next node.
#pragma once

namespace regexp_code {

constexpr unsigned char kMagic = 0x9C;
constexpr int kHeader = 3;
constexpr int kMaxCode = 32767;  // the code must stay below this many bytes
constexpr int kGroups = 18;      // register 0 and groups 1..17

enum Opcode : unsigned char {
    RX_END = 0,           // success
    RX_AT_START = 1,      // position is the subject start
    RX_AT_END = 2,        // position is the subject end
    RX_ANY = 3,           // any one character
    RX_IN_SET = 4,        // operand: zero-terminated members
    RX_NOT_IN_SET = 5,    // operand: zero-terminated excluded characters
    RX_ALT = 6,           // operand: the nodes of one alternative
    RX_LOOP = 7,          // backward next closes a loop
    RX_TEXT = 8,          // operand: zero-terminated literal, at least one character
    RX_EMPTY = 9,         // matches the empty string
    RX_STAR_SIMPLE = 10,  // operand: one one-character node, 0 or more times
    RX_PLUS_SIMPLE = 11,  // operand: one one-character node, 1 or more times
    RX_OPEN = 20,         // RX_OPEN + n starts group n (1..17)
    RX_CLOSE = 70,        // RX_CLOSE + n ends group n (1..17)
};

inline bool IsOpen(unsigned char op) {
    return op > RX_OPEN && op < RX_OPEN + kGroups;
}
inline bool IsClose(unsigned char op) {
    return op > RX_CLOSE && op < RX_CLOSE + kGroups;
}

inline int NextOffset(const unsigned char* node) {
    return node[1] << 8 | node[2];
}

// Code offset of the node after the node at offset at, or 0 for none (offset 0
// holds the magic byte, so no node ever lives there).
inline int NextAt(const unsigned char* code, int at) {
    int offset = NextOffset(code + at);
    if (offset == 0) return 0;
    return code[at] == RX_LOOP ? at - offset : at + offset;
}

// Bytes from the start of the node at offset at to the next node in the code's
// linear layout: its header plus any zero-terminated operand. RX_ALT and the
// simple repetitions own no operand bytes of their own: their operand nodes
// follow in the layout.
inline int LayoutSize(const unsigned char* code, int at) {
    unsigned char op = code[at];
    if (op != RX_IN_SET && op != RX_NOT_IN_SET && op != RX_TEXT) return kHeader;
    int n = kHeader;
    while (code[at + n] != 0) ++n;
    return n + 1;
}

}  // namespace regexp_code
