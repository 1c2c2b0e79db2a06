/*
 * Flattens pasted text into a single line while keeping the caret at the same place in it. OneLine
 * first cuts the line end before the caret, then walks the rest and replaces breaks and tabs with
 * blanks.
 */
#include "apps/tovak/one_line_input.h"

namespace tovak {
namespace {

bool IsLineEnd(char16_t c) {
    return c == u'\n' || c == u'\r';
}

// The length of the line end that ends just before position (0 when none).
int LineEndBefore(const std::u16string& text, int position) {
    if (position < 1 || !IsLineEnd(text[position - 1])) return 0;
    if (position >= 2 && text[position - 2] == u'\r' && text[position - 1] == u'\n') return 2;
    return 1;
}

}  // namespace

EditedLine OneLine(std::u16string text, int caret) {
    if (text.find_first_of(u"\r\n\t") == std::u16string::npos) return {std::move(text), caret};
    const int dropped = LineEndBefore(text, caret);
    text.erase(caret - dropped, dropped);
    caret -= dropped;

    EditedLine line;
    line.caret = caret;
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const char16_t c = text[i];
        const bool crlf =
            c == u'\r' && i + 1 < static_cast<int>(text.size()) && text[i + 1] == u'\n';
        if (crlf) {
            // Compares with the caret in the unshortened text, which i also counts in: "a\r\nb"
            // with the caret at 4 gives "a b" and 3.
            if (i + 1 < caret) --line.caret;  // two units become one
            ++i;
        }
        line.text += (IsLineEnd(c) || c == u'\t') ? u' ' : c;
    }
    return line;
}

}  // namespace tovak
