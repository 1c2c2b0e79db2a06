// Cutting a printf-style format into pieces, each with at most one conversion.
//
//   piece := { literal | "%" { modifier } "%" } [ "%" { modifier } letter ]
//
// Outside a conversion '%' opens one; inside, '%' closes it again (so "%%"
// stays in the piece as literal text), a conversion letter ends the piece, and
// any other character belongs to the conversion's modifier. The end of the
// format, or the piece reaching its length limit, ends a piece without a
// conversion letter. Which letters convert is the caller's: the printf built-in
// knows more of them than Pemrix's Printf mode.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

inline constexpr std::size_t kPrintfModifierLimit = 16;

struct PrintfPiece {
    std::string_view text;  // the piece as it stands in the format
    char letter = '\0';     // '\0': the piece ended without a conversion letter
    char length = '\0';     // the format character just before the letter
    // The first 16 characters between the conversion's '%' and its letter.
    char modifier[kPrintfModifierLimit + 1] = {};
};

// Takes the next piece of at most `limit` characters from the format at `f`
// (NUL-terminated) and moves `f` past it. `letters` are the conversion letters.
PrintfPiece NextPrintfPiece(const char*& f, std::string_view letters,
                            std::size_t limit = std::numeric_limits<std::size_t>::max());
