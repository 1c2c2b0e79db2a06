/*
 * Renders a compiled program as text, one line per node. The walk follows the code's linear
 * layout, not the next links, so nodes inside an alternative or a simple repetition get lines of
 * their own. Each line is put together from the node's offset, its opcode name, the quoted text or
 * set if it has one, and the target of its link.
 */
#include "regex/regexpdump.h"

#include <cstdio>

#include "regex/regexpcode.h"

using namespace regexp_code;

namespace {

std::string Quoted(const unsigned char* text) {
    std::string out = "\"";
    for (; *text != 0; ++text) {
        if (*text == '"' || *text == '\\') {
            out += '\\';
            out += static_cast<char>(*text);
        } else if (*text < 0x20 || *text >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", *text);
            out += hex;
        } else {
            out += static_cast<char>(*text);
        }
    }
    return out + "\"";
}

std::string OpName(unsigned char op) {
    static const char* const names[] = {"END",    "AT_START",   "AT_END",      "ANY",
                                        "IN_SET", "NOT_IN_SET", "ALT",         "LOOP",
                                        "TEXT",   "EMPTY",      "STAR_SIMPLE", "PLUS_SIMPLE"};
    // The table is indexed by opcode, so its order must match the enum from RX_END = 0 to
    // RX_PLUS_SIMPLE = 11.
    if (op <= RX_PLUS_SIMPLE) return names[op];
    // Appending, not "literal" + std::string: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about the insert at the front that the latter does.
    if (IsOpen(op)) return std::string("OPEN ").append(std::to_string(op - RX_OPEN));
    if (IsClose(op)) return std::string("CLOSE ").append(std::to_string(op - RX_CLOSE));
    return std::string("?").append(std::to_string(op));
}

}  // namespace

std::string DumpRegExp(const TRegExp& re) {
    const RegProgram* p = re.program();
    if (p == nullptr) return "(no program)\n";
    const unsigned char* code = p->code;
    std::string out;
    // Offset 0 holds the magic byte, so nodes begin at 1. A text "ab" takes 3 + 2 + 1 = 6 bytes,
    // which puts the next node 6 further on.
    for (int at = 1; at < re.code_size(); at += LayoutSize(code, at)) {
        out += std::to_string(at);
        out += ": ";
        out += OpName(code[at]);
        if (code[at] == RX_IN_SET || code[at] == RX_NOT_IN_SET || code[at] == RX_TEXT)
            out.append(" ").append(Quoted(code + at + kHeader));
        if (NextOffset(code + at) != 0) out.append(" -> ").append(std::to_string(NextAt(code, at)));
        out += "\n";
    }
    return out;
}
