// Readable listing of a compiled TRegExp program, for tests and debugging.
#pragma once

#include <string>

#include "regex/regexpclass.h"

// One line per node in code order: "offset: OPCODE operand -> next", where
// next is the offset of the following node (omitted when there is none) and
// texts and sets are quoted with \xNN for bytes outside printable ASCII.
// "(no program)" when compilation failed.
std::string DumpRegExp(const TRegExp& re);
