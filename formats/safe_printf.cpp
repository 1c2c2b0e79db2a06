/*
 * Parses a piece's modifiers into numbers and flags, then builds a fresh format string from them
 * for the C library. Splitting, literal copying and conversion share one modifier parser, so they
 * agree on which groups are readable. The conversion overloads differ in the letters they accept
 * and the length prefix they force, which keeps the format in step with the argument's type.
 */
#include "formats/safe_printf.h"

#include <cstring>

#include "formats/bounded_text.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFlag(char c) {
    // strchr also finds the terminator, so '\0' has to be ruled out first.
    return c != '\0' && std::strchr("-+ #0'", c) != nullptr;
}

bool IsLengthLetter(char c) {
    return c != '\0' && std::strchr("hlLqjzt", c) != nullptr;
}

// Reads a run of digits at text[i], saturating at `cap`.
int ReadCapped(std::string_view text, size_t& i, int cap) {
    int n = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        n = n * 10 + (text[i] - '0');
        // Capping at every digit keeps n * 10 + 9 far inside int, while the loop still consumes
        // the whole run.
        if (n > cap) n = cap;
    }
    return n;
}

bool TypeTakes(const char* letters, char letter) {
    return letter != '\0' && std::strchr(letters, letter) != nullptr;
}

// "%<flags><width>.<precision><length><letter>": at most 1 + 6 + 5 + 1 + 5 + 2 + 1
// characters and the terminator.
struct RebuiltFormat {
    char text[32];

    RebuiltFormat(const PrintfModifier& modifier, const char* length, char letter) {
        BoundedText f(text, sizeof text);
        f.Append('%');
        f.Append(modifier.flags);
        if (modifier.width >= 0) f.Format("%d", modifier.width);
        // A precision of 0 is written as ".0", which printf treats differently from none.
        if (modifier.precision >= 0) f.Format(".%d", modifier.precision);
        f.Append(length);
        f.Append(letter);
    }
};

int Empty(char* buffer, size_t size) {
    if (size > 0) buffer[0] = '\0';
    return 0;
}

}  // namespace

bool ParsePrintfModifier(std::string_view text, PrintfModifier& parsed) {
    parsed = PrintfModifier{};
    size_t i = 0;
    size_t flag_count = 0;
    for (; i < text.size() && IsFlag(text[i]); ++i) {
        // Dropping repeats limits the flags to six, so the zero-filled array of seven stays
        // terminated for strchr.
        if (std::strchr(parsed.flags, text[i]) == nullptr) parsed.flags[flag_count++] = text[i];
    }
    if (i < text.size() && IsDigit(text[i])) {
        parsed.width = ReadCapped(text, i, kPrintfMaxWidth);
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        parsed.precision = ReadCapped(text, i, kPrintfMaxPrecision);
    }
    const size_t length_start = i;
    while (i < text.size() && IsLengthLetter(text[i])) ++i;
    const std::string_view length = text.substr(length_start, i - length_start);
    // "hh" is tested first because it also ends with 'h'. "lh" keeps "h", while "hl" keeps
    // nothing.
    if (length.ends_with("hh")) {
        std::memcpy(parsed.short_length, "hh", 3);
    } else if (length.ends_with('h')) {
        std::memcpy(parsed.short_length, "h", 2);
    }
    // Anything left over, such as '*' or a second '.', makes the modifier unreadable.
    return i == text.size();
}

bool SplitPrintfPiece(std::string_view piece, std::string_view& literal, PrintfModifier& parsed) {
    if (piece.empty()) return false;
    bool inside = false;
    size_t open = 0;
    // The last character is the conversion letter, so the scan stops before it.
    for (size_t i = 0; i + 1 < piece.size(); ++i) {
        if (piece[i] != '%') continue;
        if (!inside) {
            inside = true;
            open = i;
            continue;
        }
        inside = false;
        // Here `parsed` is only scratch space; the final conversion overwrites it.
        if (!ParsePrintfModifier(piece.substr(open + 1, i - open - 1), parsed)) return false;
    }
    if (!inside) return false;
    literal = piece.substr(0, open);
    // The 2 leaves out the '%' and the letter: "ab%5d" has size 5 and open 2, so one character,
    // "5", is parsed.
    return ParsePrintfModifier(piece.substr(open + 1, piece.size() - open - 2), parsed);
}

int WritePrintfLiteral(char* buffer, size_t size, std::string_view text) {
    BoundedText out(buffer, size);
    bool inside = false;
    size_t open = 0;
    PrintfModifier unused;
    for (size_t i = 0; i < text.size() && !out.Full(); ++i) {
        const char c = text[i];
        if (!inside) {
            if (c == '%') {
                inside = true;
                open = i;
            } else {
                out.Append(c);
            }
            continue;
        }
        if (c != '%') continue;
        inside = false;
        const std::string_view group = text.substr(open, i - open + 1);
        // "%5%" becomes "%", but "%*%" does not parse and is copied whole.
        if (ParsePrintfModifier(group.substr(1, group.size() - 2), unused)) {
            out.Append('%');
        } else {
            for (char g : group) out.Append(g);
        }
    }
    // Characters after an unclosed '%' were held back by the loop, so they are written now.
    if (inside) {
        for (char g : text.substr(open)) out.Append(g);
    }
    return out.Length();
}

int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           int value) {
    // 'c' drops "h" and "hh", which apply only to the integer letters.
    if (letter == 'c') {
        return FormatBounded(buffer, size, RebuiltFormat(modifier, "", letter).text, value);
    }
    if (!TypeTakes("diuxXo", letter)) return Empty(buffer, size);
    return FormatBounded(buffer, size, RebuiltFormat(modifier, modifier.short_length, letter).text,
                         value);
}

int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           long long value) {
    if (!TypeTakes("diuxXo", letter)) return Empty(buffer, size);
    // The modifier's own length is ignored: "%hd" with a long long is rebuilt as "%lld".
    return FormatBounded(buffer, size, RebuiltFormat(modifier, "ll", letter).text, value);
}

int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           double value) {
    if (!TypeTakes("feEgG", letter)) return Empty(buffer, size);
    return FormatBounded(buffer, size, RebuiltFormat(modifier, "", letter).text, value);
}

int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           long double value) {
    if (!TypeTakes("feEgG", letter)) return Empty(buffer, size);
    // Without "L", printf would read the argument as a double.
    return FormatBounded(buffer, size, RebuiltFormat(modifier, "L", letter).text, value);
}

int FormatPrintfConversion(char* buffer, size_t size, const PrintfModifier& modifier, char letter,
                           const char* text) {
    if (letter != 's') return Empty(buffer, size);
    return FormatBounded(buffer, size, RebuiltFormat(modifier, "", letter).text,
                         text != nullptr ? text : "");
}
