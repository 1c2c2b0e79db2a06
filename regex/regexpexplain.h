// A pattern read back piece by piece: the tree of what the TRegExp compiler
// made of it, each piece with its place in the pattern and a plain-English
// line in this engine's own terms. The tree is built from the compiler's own
// reports (RegExpRecorder), so it always agrees with what is matched.
#pragma once

#include <string>
#include <vector>

enum class RegExpPieceKind {
    Pattern,         // the whole pattern (the root)
    Alternation,     // alternatives separated by '|'
    Alternative,     // one of them
    Bar,             // a '|'
    Group,           // ( ... )
    GroupOpen,       // its '('
    GroupClose,      // its ')'
    Repetition,      // a piece and its '*', '+' or '?'
    RepeatOperator,  // the '*', '+' or '?'
    Text,            // a run of ordinary characters
    Escape,          // '\' and a character
    Any,             // '.'
    Set,             // [ ... ] or [^ ... ]
    StartAnchor,     // '^'
    EndAnchor,       // '$'
    Empty,           // nothing: an empty alternative or group, or the empty pattern
    Error,           // where the compiler stopped, and why
};

struct RegExpPiece {
    RegExpPieceKind kind = RegExpPieceKind::Pattern;
    // Byte offsets in the pattern, end one past the last byte. Empty pieces
    // have start == end; an error at the pattern's end too.
    int start = 0;
    int end = 0;
    int depth = 0;    // 0 for the root
    int parent = -1;  // index of the parent piece, -1 for the root
    int group = 0;    // Group, GroupOpen, GroupClose: the group's number
    // The plain-English line, in the pattern's 8-bit code page (pattern
    // characters appear as they are, control characters by name).
    std::string line;
};

struct RegExpExplanation {
    // The tree in pre-order: every piece comes before its children, which
    // follow it in pattern order. The root is nodes[0], spanning the pattern.
    // The leaves' spans cover the pattern exactly, in order, when it compiled.
    std::vector<RegExpPiece> pieces;
    int status = 0;           // the compiler's status (0: compiled)
    int error_position = -1;  // the compiler's error position, -1 for none
};

// Compiles pattern (zero-terminated) and reads back what the compiler made of
// it. A pattern that does not compile gives the pieces read up to the error,
// with pieces still open ending at the error, and an Error piece at the
// compiler's position as the root's last child.
RegExpExplanation ExplainRegExp(const char* pattern);

// A character as explanation lines show it: itself when printable, else a
// name ("space", "tab", "line feed", ...) or \xNN.
std::string RegExpCharName(unsigned char c);
