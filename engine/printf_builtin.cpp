// The printf-style built-in: the format is consumed piece by piece, one argument
// slot per piece.
//
//   piece       := { literal | "%" { modifier } "%" } [ "%" { modifier } letter ]
//   letter      := d i u x X o c f e E g G s n p | B S N t D b C F
//
// A piece ends after its conversion letter, at the end of the format, or after
// 256 characters (which also ends the output). The user's text never reaches the
// C library as a format: standard conversions are rebuilt by the safe printf
// helpers with exactly the argument type passed; what they cannot rebuild is
// printed as literal text.
#include "engine/printf_builtin.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "engine/calculator.h"
#include "engine/value_conversions.h"
#include "formats/printf_piece.h"
#include "formats/safe_printf.h"
#include "formats/sfmts.h"

namespace {

constexpr size_t kOutputSize = calculator::text_size;  // 255 characters and the terminator
constexpr size_t kPieceLimit = 256;

constexpr std::string_view kConversionLetters = "diuxXocfeEgGsnpBSNtDbCF";

int CopyText(char* buffer, size_t size, std::string_view text) {
    if (size == 0) return 0;
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// The digit count of %F: the modifier read as atol reads a number (leading
// blanks, a sign, digits), held to the 32-bit range as a 32-bit long saturates.
int32_t DigitCount(const char* modifier) {
    const char* p = modifier;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        if (n > int64_t{INT32_MAX} + 1) n = int64_t{INT32_MAX} + 1;
    }
    if (negative) return static_cast<int32_t>(-n);
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

long double RoundedToDouble(long double x) {
    return static_cast<double>(x);
}

// The program's own conversions: the literal text up to the piece's first '%',
// then one of the number formatters.
int WriteOwnConversion(char* buffer, size_t size, const PrintfPiece& piece, const value& arg) {
    const size_t percent = piece.text.find('%');
    const int n = CopyText(buffer, size, piece.text.substr(0, percent));
    char* rest = buffer + n;
    const size_t room = size - static_cast<size_t>(n);
    switch (piece.letter) {
        case 'B': return n + ComputingSizeText(rest, room, as_float(arg));
        case 'S': return n + EngineeringText(rest, room, RoundedToDouble(as_float(arg)));
        case 'N': return n + ExponentText(rest, room, RoundedToDouble(as_float(arg)));
        case 't': return n + TimeSpanText(rest, room, as_integer(arg));
        case 'D': return n + DegreesText(rest, room, RoundedToDouble(as_float(arg)));
        case 'C': return n + CharText(rest, room, static_cast<unsigned char>(as_integer(arg)));
        case 'F':
            return n + FractionText(rest, room, RoundedToDouble(as_float(arg)),
                                    DigitCount(piece.modifier));
        case 'c':  // after 'l': a wide character
            return n + WideCharText(rest, room, static_cast<char16_t>(as_integer(arg)));
        case 'b': {
            // The rest of the piece, from its first '%', is the binary pattern.
            char pattern[kPieceLimit + 1];
            const std::string_view tail = piece.text.substr(percent);
            std::memcpy(pattern, tail.data(), tail.size());
            pattern[tail.size()] = '\0';
            return n + BinaryText(rest, room, pattern, as_integer(arg));
        }
        default: return n;
    }
}

// A standard conversion with the argument read at this language's widths.
int WriteConversion(char* buffer, size_t size, const PrintfModifier& parsed,
                    const PrintfPiece& piece, const value& arg) {
    const char letter = piece.letter;
    switch (letter) {
        case 'c':  // the low 8 bits as a char
            return FormatPrintfConversion(
                buffer, size, parsed, letter,
                static_cast<int>(static_cast<signed char>(as_integer(arg))));
        case 's': return FormatPrintfConversion(buffer, size, parsed, letter, arg.text);
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            if (piece.length == 'L') {
                return FormatPrintfConversion(buffer, size, parsed, letter, as_float(arg));
            }
            return FormatPrintfConversion(buffer, size, parsed, letter,
                                          static_cast<double>(as_float(arg)));
        default: break;
    }
    const int64_t v = as_integer(arg);
    switch (piece.length) {
        case 'L':
            return FormatPrintfConversion(buffer, size, parsed, letter, static_cast<long long>(v));
        case 'h':
            return FormatPrintfConversion(buffer, size, parsed, letter,
                                          static_cast<int>(static_cast<int16_t>(v)));
        default:  // 'l' and every other character: the low 32 bits
            return FormatPrintfConversion(buffer, size, parsed, letter,
                                          static_cast<int>(static_cast<int32_t>(v)));
    }
}

// One piece with its argument.
int WritePiece(char* buffer, size_t size, const PrintfPiece& piece, const value& arg) {
    switch (piece.letter) {
        case '\0': return WritePrintfLiteral(buffer, size, piece.text);
        case 'n':
        case 'p': return CopyText(buffer, size, piece.text);  // copied, %% and all
        case 'B':
        case 'S':
        case 'N':
        case 't':
        case 'D':
        case 'b':
        case 'C':
        case 'F': return WriteOwnConversion(buffer, size, piece, arg);
        case 'c':
            if (piece.length == 'l') return WriteOwnConversion(buffer, size, piece, arg);
            break;
        default: break;
    }
    std::string_view literal;
    PrintfModifier parsed;
    if (!SplitPrintfPiece(piece.text, literal, parsed)) {
        return WritePrintfLiteral(buffer, size, piece.text);
    }
    const int n = WritePrintfLiteral(buffer, size, literal);
    return n + WriteConversion(buffer + n, size - static_cast<size_t>(n), parsed, piece, arg);
}

}  // namespace

int64_t PrintfBuiltin(char* out, const char* format, int count, const value* args) {
    size_t length = 0;
    out[0] = '\0';
    if (format == nullptr) return 0;
    const char* f = format;
    for (int j = 0; j < count; ++j) {
        const PrintfPiece piece = NextPrintfPiece(f, kConversionLetters, kPieceLimit);
        length +=
            static_cast<size_t>(WritePiece(out + length, kOutputSize - length, piece, args[j]));
        if (*f == '\0' || piece.text.size() >= kPieceLimit) break;
    }
    out[length] = '\0';
    return static_cast<int64_t>(length);
}
