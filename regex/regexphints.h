// Constructs that other regular-expression dialects read differently, found
// in a pattern, each with what it means to this engine and what to write
// instead: \d \w \s (and capitals), counted repetitions {n} {n,m} {n,}, lazy
// repetitions *? +? ??, and groups with options (? ... ).
#pragma once

#include <string>
#include <vector>

struct RegExpHint {
    int start = 0;  // byte offsets of the construct in the pattern
    int end = 0;
    std::string construct;  // as written, e.g. "\d" or "{3}"
    std::string text;       // one line: what it means here, what to write instead
};

// The hints for pattern (zero-terminated), in pattern order. Found from what
// the compiler read (ExplainRegExp): a "\d" inside brackets is told apart from
// one outside, and a '{' inside brackets is no count.
std::vector<RegExpHint> DialectHints(const char* pattern);
