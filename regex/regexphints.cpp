/*
 * Walks the pieces that ExplainRegExp reports for a pattern and collects advice where a spelling
 * would mean something else in another dialect. DialectHints drives it: escape letters are looked
 * up with ClassOf, and literal text is scanned by CountAt, whose numbers CountHint and Counted
 * turn into a suggested rewrite. After the walk, the compiler's status and error position show
 * whether a '?' was refused after a repeat or an opening parenthesis. Nothing is kept between
 * calls.
 */
#include "regex/regexphints.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "regex/regexpclass.h"
#include "regex/regexpexplain.h"

namespace {

// What \d, \w, \s and their capitals are elsewhere, and what to write here.
struct ClassEscape {
    char letter;
    // Both phrases are spliced into longer sentences, as in "not a digit; write [0-9]" outside
    // brackets and "for a digit write [0-9]" inside, so they carry no capital or full stop.
    const char* elsewhere;
    const char* instead;
};
constexpr ClassEscape kClassEscapes[] = {
    {'d', "a digit", "[0-9]"},
    {'D', "a non-digit", "[^0-9]"},
    {'w', "a word character", "[A-Za-z0-9_]"},
    {'W', "a non-word character", "[^A-Za-z0-9_]"},
    {'s', "white space",
     R"(( |\t|\n|\r) (inside brackets type a tab itself: \t is two characters there))"},
    {'S', "anything but white space", "[^ ] with a tab typed inside the brackets"},
};

// The match is case-sensitive because \d and \D need opposite advice. Null means the letter gets
// no hint.
const ClassEscape* ClassOf(char letter) {
    for (const ClassEscape& c : kClassEscapes)
        if (c.letter == letter) return &c;
    return nullptr;
}

std::string Escape(char letter) {
    return std::string("\\") + letter;
}

// "{n}", "{n,}" or "{n,m}" at text[at], its length; 0 when none stands there.
std::size_t CountAt(std::string_view text, std::size_t at, int& n, int& m) {
    if (text[at] != '{') return 0;
    std::size_t i = at + 1;
    // Takes at most four digits and moves i past them, so a value cannot exceed 9999 or overflow.
    // A fifth digit is left where ',' or '}' must stand, so {12345} is not a count.
    auto number = [&](int& value) {
        const std::size_t from = i;
        value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - from < 4)
            value = value * 10 + (text[i++] - '0');
        return i > from;
    };
    // The lower bound is required, so {,3} is no count. Since n and m are written along the way,
    // they mean something only when the returned length is not 0.
    if (!number(n)) return 0;
    m = n;
    if (i < text.size() && text[i] == ',') {
        ++i;
        if (!number(m)) m = -1;  // {n,}: no upper bound
    }
    if (i >= text.size() || text[i] != '}') return 0;
    return i + 1 - at;
}

// What to write for c{n,m} (m < 0: no upper bound).
std::string Counted(char c, int n, int m) {
    // For 'a', {0,} gives a*, {2,} gives aa+ and {2,4} gives aaa?a?, two plain copies and then two
    // optional ones.
    if (m < 0)
        return n == 0 ? std::string{c, '*'} : std::string(static_cast<std::size_t>(n), c) + '+';
    std::string out(static_cast<std::size_t>(n), c);
    for (int i = n; i < m; ++i) out += std::string{c, '?'};
    return out;
}

std::string CountHint(std::string_view construct, char before, int n, int m) {
    std::string text = std::string(construct) +
                       " is literal text here: there is no counted repetition; write the piece " +
                       std::to_string(n) + " times";
    if (m < 0)
        text += ", the last with '+'";
    else if (m > n)
        text += ", then " + std::to_string(m - n) + " more times each followed by '?'";
    // The example needs a letter or digit to repeat; a '\0' from the caller fails this test. The
    // limit of 8 keeps the example short, and an open upper bound (m = -1) passes it.
    if (std::isalnum(static_cast<unsigned char>(before)) && n <= 8 && m <= 8)
        text += ", as in " + Counted(before, n, m) + " for " + before + std::string(construct);
    return text;
}

}  // namespace

std::vector<RegExpHint> DialectHints(const char* pattern) {
    std::vector<RegExpHint> hints;
    // Must come first: a string_view cannot be built from a null pointer.
    if (pattern == nullptr) return hints;
    const std::string_view text(pattern);
    const RegExpExplanation e = ExplainRegExp(pattern);
    for (const RegExpPiece& p : e.pieces) {
        const auto start = static_cast<std::size_t>(p.start);
        switch (p.kind) {
            case RegExpPieceKind::Escape:
                if (const ClassEscape* c = ClassOf(text[start + 1]))
                    hints.push_back({p.start, p.end, Escape(c->letter),
                                     Escape(c->letter) + " is a literal '" + c->letter +
                                         "' here, not " + c->elsewhere + "; write " + c->instead});
                break;
            case RegExpPieceKind::Set:
                // Stops one byte early so that the pair at i and i + 1 stays inside the set. In
                // [\d] the hint spans bytes 1 to 3.
                for (std::size_t i = start; i + 1 < static_cast<std::size_t>(p.end); ++i) {
                    const ClassEscape* c = text[i] == '\\' ? ClassOf(text[i + 1]) : nullptr;
                    if (c == nullptr) continue;
                    hints.push_back(
                        {static_cast<int>(i), static_cast<int>(i + 2), Escape(c->letter),
                         "inside brackets " + Escape(c->letter) + " is a backslash and a '" +
                             c->letter + "' (a backslash is ordinary there); for " + c->elsewhere +
                             " write " + c->instead});
                }
                break;
            case RegExpPieceKind::Text:
                for (std::size_t i = start; i < static_cast<std::size_t>(p.end); ++i) {
                    int n = 0, m = 0;
                    // A count may run on past a text cut short before a repetition.
                    // The example repeats the character before it, when that is
                    // a literal of the same text.
                    const std::size_t length = CountAt(text, i, n, m);
                    if (length == 0) continue;
                    const std::string_view construct = text.substr(i, length);
                    hints.push_back({static_cast<int>(i), static_cast<int>(i + length),
                                     std::string(construct),
                                     CountHint(construct, i > start ? text[i - 1] : '\0', n, m)});
                    // Together with the loop's ++i this resumes just after the '}', so a{2}{3}
                    // yields two hints.
                    i += length - 1;
                }
                break;
            default: break;
        }
    }
    // The compiler's error at a '?' can be a lazy repetition or a group with options.
    const int at = e.error_position;
    // Excludes -1 (no error) and 0, where no character stands before the '?'.
    if (at > 0 && text[static_cast<std::size_t>(at)] == '?') {
        const char before = text[static_cast<std::size_t>(at) - 1];
        // For a*? the error is at byte 2, so the hint spans bytes 1 to 3.
        if (e.status == TRegExp::kNestedRepeat && (before == '*' || before == '+' || before == '?'))
            hints.push_back({at - 1, at + 1, std::string{before, '?'},
                             std::string{before, '?'} +
                                 " is no lazy repetition here: a repeat right after a repeat is an "
                                 "error; write " +
                                 before +
                                 " alone (it always takes as many as possible) and narrow what it "
                                 "may take, as in [^x]* before an x"});
        if (e.status == TRegExp::kInvalidRepeat && before == '(')
            hints.push_back({at - 1, at + 1, "(?",
                             "(? starts nothing special here: there are no (?:...), (?=...) or "
                             "options, and '?' right after '(' has nothing to repeat; write a "
                             "plain group (...)"});
    }
    return hints;
}
