// Random expressions for comparing the engine's short ways with its general
// ones: every literal form, operator and call kind, with the texts, characters
// and variables they meet, put together at random, now and then with a stray
// character. Most of them are well formed, so that values are compared more
// often than messages.
//
// `Choices` is anything with `unsigned below(unsigned n)` giving a number under
// n: a seeded generator in the tests, the fuzzer's bytes in the fuzz target. A
// source that has run dry may give 0 for ever: every choice 0 leads to the
// shortest expression, so the expression still ends.
#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace random_expression {

// Literals the decimal maker below does not make: prefixes, escapes,
// characters, texts, degrees, times, wire gauges and the edges of the readers.
inline constexpr std::string_view kOtherLiterals[] = {
    "0",
    "00",
    "017",
    "09",
    "0x1F",
    "0X1f",
    "0x",
    "0x1.8p1",
    "0x1.E",
    "0xE",
    "0x1p-1080",
    "$1F",
    "$",
    "$FFFFFFFFFFFFFFFF",
    "0b101",
    "0B1",
    "0b",
    "0o17",
    "0O",
    "\\n",
    "\\x41",
    "\\101",
    "\\q",
    "'A'",
    "'\\n'",
    "'\\x41'",
    "'\\101'",
    "'A'W",
    "L'A'",
    "L'\\x263A'",
    "'''",
    "'ab'",
    "''",
    "\"cd\"",
    "\"\"",
    "#24",
    "# 3",
    "#",
    "1e400",
    "1e-400",
    ".1e400",
    "99999999999999999999",
    "9223372036854775807",
    "9007199254740993.",
    "900719925474099.35",
    "1234567890123456789",
    "12345678901234567890",
    "0.1234567890123456789",
    "30`15'10\"",
    "1`30",
    "5'",
    "2\"",
    "1:h30:m",
    "12:30",
    "1:d2:h3:m4:s",
    "2:c",
    "1.5:m",
    "1:",
    "1.5.3",
    "1..2",
    ".",
    "..5",
    "1e",
    "1E",
    "1e+",
    "2E+",
    "1e3k",
    "4k7",
    "1\"5",
    "2.5e-3",
    "1E3",
    "0.0",
    "1.0e0",
};

// Scale letters, binary sizes and what else may follow the digits of a number.
inline constexpr std::string_view kNumberTails[] = {
    "k", "K", "M",  "G",  "T",  "P", "E", "Z",  "Y",   "h",  "D",  "da", "d",  "c",
    "m", "u", "n",  "p",  "f",  "a", "z", "y",  "R",   "KB", "MB", "EB", "YB", "\"",
    "`", "'", ":h", ":m", ":s", ":", "%", "e5", "E-2", ".",  "x",  "B",  "_",  "@",
};

// Binary operators in every spelling, the short way's "+", "-" and "*" more
// often than the others.
inline constexpr std::string_view kBinaryOperators[] = {
    "+",  "+",   "+",   "-",    "-",   "-",  "*",  "*",  "*",   "/",  "%",  "**",
    "%%", "//",  "<<",  ">>",   ">>>", ">",  ">=", "<",  "<=",  "==", "!=", "<>",
    "&",  "&&",  "^",   "#",    "|",   "||", "=",  ":=", "+=",  "-=", "*=", "/=",
    "%=", "<<=", ">>=", ">>>=", "&=",  "^=", "#=", "|=", "**=", ";",  ",",
};

inline constexpr std::string_view kPrefixOperators[] = {"-", "+", "!", "~", "++", "--"};
inline constexpr std::string_view kPostfixOperators[] = {"++", "--", "!"};

// Variables the expressions share (x, y, n, t and c are given values by
// kPreparation; v and w start as new names), and any name at all.
inline constexpr std::string_view kVariables[] = {"x", "y", "n", "t", "c", "v", "w", "X", "@1"};

// Evaluated first in each calculator: a real, an integer, a NaN, a text and a
// character in variables.
inline constexpr const char* kPreparation = "x = 1.5; y = 7; n = sqrt(-1); t = 'ab'; c = 'A'";

// Functions of the test library with the argument counts they take, the wrong
// counts too now and then.
struct function {
    std::string_view name;
    unsigned arguments;
};
inline constexpr function kFunctions[] = {
    {"twice", 1},   {"isub", 2},  {"half", 1}, {"sqrt", 1}, {"fsub", 2},   {"max", 2},
    {"digits3", 3}, {"dpick", 3}, {"len", 1},  {"fmt", 3},  {"fields", 2}, {"scaled", 1},
};

template <class Choices>
class maker {
  public:
    explicit maker(Choices& choices) : choices_(choices) {}

    // An expression with operators nested at most `depth` deep.
    std::string expression(int depth) {
        std::string out;
        add_expression(out, depth);
        return out;
    }

  private:
    unsigned below(unsigned n) { return choices_.below(n); }
    bool one_in(unsigned n) { return below(n) == n - 1; }

    template <class T, std::size_t n>
    const T& pick(const T (&list)[n]) {
        return list[below(static_cast<unsigned>(n))];
    }

    void add_space(std::string& out) {
        if (one_in(4)) out += ' ';
    }

    void add_expression(std::string& out, int depth) {
        const unsigned form = depth > 0 ? below(10) : 0;
        switch (form) {
            case 0:
            case 1:
            case 2: add_operand(out); break;
            case 3:
            case 4:
            case 5:
            case 6:
                add_expression(out, depth - 1);
                add_space(out);
                out += pick(kBinaryOperators);
                add_space(out);
                add_expression(out, depth - 1);
                break;
            case 7:
                out += pick(kPrefixOperators);
                add_expression(out, depth - 1);
                break;
            case 8:
                if (one_in(2)) {
                    out += pick(kVariables);
                } else {
                    out += '(';
                    add_expression(out, depth - 1);
                    out += ')';
                }
                out += pick(kPostfixOperators);
                break;
            default:
                if (one_in(2)) {
                    out += '(';
                    add_expression(out, depth - 1);
                    out += ')';
                } else {
                    add_call(out, depth - 1);
                }
                break;
        }
        if (one_in(64)) out += static_cast<char>(' ' + below(95));  // a stray character
    }

    void add_call(std::string& out, int depth) {
        const function& f = pick(kFunctions);
        unsigned count = f.arguments;
        if (one_in(8)) count = below(4);
        out += f.name;
        out += '(';
        for (unsigned i = 0; i < count; ++i) {
            if (i > 0) out += ", ";
            add_expression(out, depth);
        }
        out += ')';
    }

    void add_operand(std::string& out) {
        switch (below(8)) {
            case 0:
            case 1:
            case 2:
            case 3: add_decimal(out); break;
            case 4:
            case 5: out += pick(kVariables); break;
            default: out += pick(kOtherLiterals); break;
        }
    }

    // Digits, "." and digits, an exponent and a tail, each part now and then;
    // from 1 to 22 digits, so that both sides of the short way's limits come up.
    void add_decimal(std::string& out) {
        const unsigned whole = one_in(8) ? 0 : 1 + below(one_in(4) ? 21 : 4);
        for (unsigned i = 0; i < whole; ++i)
            out += static_cast<char>('0' + (i == 0 ? 1 + below(9) : below(10)));
        if (whole == 0 || one_in(3)) {
            out += '.';
            const unsigned fraction = (whole == 0 ? 1 : 0) + below(one_in(4) ? 21 : 4);
            for (unsigned i = 0; i < fraction; ++i) out += static_cast<char>('0' + below(10));
        }
        if (one_in(8)) {
            out += "eE"[below(2)];
            if (one_in(2)) out += "+-"[below(2)];
            for (unsigned i = 0, n = below(4); i < n; ++i)
                out += static_cast<char>('0' + below(10));
        }
        if (one_in(6)) {
            out += '%';  // a share right after an arithmetic operator, elsewhere the remainder
        } else if (one_in(3)) {
            out += pick(kNumberTails);
            for (unsigned i = 0, n = below(5); i < n; ++i)
                out += static_cast<char>('0' + below(10));
        }
    }

    Choices& choices_;
};

// Choices from a seeded generator.
struct seeded_choices {
    explicit seeded_choices(unsigned seed) : engine(seed) {}
    unsigned below(unsigned n) { return static_cast<unsigned>(engine() % n); }
    std::mt19937 engine;
};

// Choices from a run of bytes, 0 once they are used up.
struct byte_choices {
    const unsigned char* next;
    const unsigned char* end;
    unsigned below(unsigned n) { return next < end ? *next++ % n : 0; }
};

}  // namespace random_expression
