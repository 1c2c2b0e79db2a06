/*
 * Scans one piece per call, advancing the caller's pointer, so repeated calls walk the whole
 * format; the returned text is a view into it.
 */
#include "formats/printf_piece.h"

PrintfPiece NextPrintfPiece(const char*& f, std::string_view letters, std::size_t limit) {
    PrintfPiece piece;
    const char* start = f;
    bool inside = false;
    std::size_t modifier_length = 0;
    char previous = '\0';
    while (*f != '\0' && static_cast<std::size_t>(f - start) < limit) {
        const char c = *f++;
        if (!inside) {
            if (c == '%') {
                inside = true;
                modifier_length = 0;
            }
        } else if (c == '%') {
            inside = false;  // "%%" and the like stay in the piece as literal text
        } else if (letters.find(c) != std::string_view::npos) {
            piece.letter = c;
            // "%ld" gives 'l' here; "%d" gives the '%' itself.
            piece.length = previous;
            break;
        } else if (modifier_length < kPrintfModifierLimit) {
            piece.modifier[modifier_length++] = c;
        }
        previous = c;
    }
    // A closed group may have left characters behind: "%05%%d" must end with an empty modifier.
    piece.modifier[modifier_length] = '\0';
    piece.text = std::string_view(start, static_cast<std::size_t>(f - start));
    return piece;
}
