#include "apps/pemrix/print_values.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/calculator.h"
#include "formats/printf_piece.h"
#include "formats/safe_printf.h"

namespace {

constexpr size_t kResultLimit = 4095;

//   piece := { literal | "%" { other } "%" } ( "%" { other } letter | end )
//   letter: d i u x X o c (integers), f e E g G (floats), s (text), n p (copied)
//
// Kinds by letter and the character before it:
//   1 integer 'h': 16 bits   2 integer: 32 bits   3 integer 'l': 32 bits
//   4 integer 'L': 64 bits   5 float: single      6 float 'l': double
//   7 float 'L': extended    8 text               9 n, p: the piece as it stands
//   0 no letter: the piece as literal text
enum PrintKind {
    kLiteral = 0,
    kShort = 1,
    kInt = 2,
    kLong = 3,
    kLongLong = 4,
    kFloat = 5,
    kDouble = 6,
    kExtended = 7,
    kText = 8,
    kCopied = 9,
};

PrintKind PrintKindOf(char letter, char before) {
    if (std::strchr("diuxXoc", letter) != nullptr) {
        if (before == 'h') return kShort;
        if (before == 'l') return kLong;
        if (before == 'L') return kLongLong;
        return kInt;
    }
    if (std::strchr("feEgG", letter) != nullptr) {
        if (before == 'l') return kDouble;
        if (before == 'L') return kExtended;
        return kFloat;
    }
    return letter == 's' ? kText : kCopied;
}

constexpr std::string_view kPrintLetters = "diuxXocfeEgGsnp";

struct PrintPiece {
    std::string_view text;
    PrintKind kind = kLiteral;
    char letter = '\0';
    char before = '\0';
};

// Takes the next piece from the format at `f` and moves `f` past it.
PrintPiece NextPrintPiece(const char*& f) {
    const PrintfPiece cut = NextPrintfPiece(f, kPrintLetters);
    PrintPiece piece;
    piece.text = cut.text;
    piece.letter = cut.letter;
    piece.before = cut.length;
    if (cut.letter != '\0') piece.kind = PrintKindOf(cut.letter, cut.length);
    return piece;
}

// The parameters, cut at commas outside double quotes; the quotes are dropped.
class ParameterList {
  public:
    explicit ParameterList(const char* list) : list_(list), p_(list) {}

    // The next parameter; once the list is used up, the empty one. False when the
    // list ends inside quotes.
    bool Next(std::string& parameter) {
        parameter.clear();
        origins_.clear();
        bool quoted = false;
        while (*p_ != '\0') {
            const char c = *p_++;
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                end_ = Offset(p_ - 1);
                return true;
            } else {
                origins_.push_back(Offset(p_ - 1));
                parameter += c;
            }
        }
        end_ = Offset(p_);
        return !quoted;
    }

    // Where character i of the last parameter stands in the list; its end for
    // an i at or past the parameter's length.
    size_t ListOffset(size_t i) const { return i < origins_.size() ? origins_[i] : end_; }

  private:
    size_t Offset(const char* at) const { return static_cast<size_t>(at - list_); }

    const char* list_;
    const char* p_;
    std::vector<size_t> origins_;  // of each character of the last parameter
    size_t end_ = 0;               // of the comma or the end that closed it
};

// Text to long as a C library with a 32-bit long reads it: decimal, leading
// blanks and a sign allowed, saturated at the 32-bit limits, 0 without digits.
int32_t Long32Of(const std::string& text) {
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(n);
}

long double FloatOf(const std::string& text, PrintKind kind, calculator* calc) {
    if (calc != nullptr) return calc->evaluate(text.c_str());
    if (kind == kExtended) return std::strtold(text.c_str(), nullptr);
    return std::strtod(text.c_str(), nullptr);
}

bool IsFloatKind(PrintKind kind) {
    return kind == kFloat || kind == kDouble || kind == kExtended;
}

// The conversion rebuilt for the argument of the piece's kind: the parameter as
// an integer of the kind's width, the floating value `x`, or the text.
int WriteConversion(char* buffer, size_t size, const PrintfModifier& parsed,
                    const PrintPiece& piece, const std::string& parameter, long double x) {
    const char letter = piece.letter;
    switch (piece.kind) {
        case kShort:
            return FormatPrintfConversion(
                buffer, size, parsed, letter,
                static_cast<int>(static_cast<int16_t>(Long32Of(parameter))));
        case kInt:
        case kLong:
            return FormatPrintfConversion(buffer, size, parsed, letter,
                                          static_cast<int>(Long32Of(parameter)));
        case kLongLong: {
            const long long n = std::strtoll(parameter.c_str(), nullptr, 10);
            if (letter == 'c') {  // a character takes an int whatever its width
                return FormatPrintfConversion(buffer, size, parsed, letter,
                                              static_cast<int>(static_cast<int32_t>(n)));
            }
            return FormatPrintfConversion(buffer, size, parsed, letter, n);
        }
        case kFloat:
            return FormatPrintfConversion(buffer, size, parsed, letter,
                                          static_cast<double>(static_cast<float>(x)));
        case kDouble:
            return FormatPrintfConversion(buffer, size, parsed, letter, static_cast<double>(x));
        case kExtended: return FormatPrintfConversion(buffer, size, parsed, letter, x);
        case kText: return FormatPrintfConversion(buffer, size, parsed, letter, parameter.c_str());
        default: return 0;
    }
}

// One piece with its parameter (and, for the floating kinds, its value x), as
// one unit: the literal text, then the rebuilt conversion; a piece that cannot be
// rebuilt is shown as literal text.
int WritePrintPiece(char* buffer, size_t size, const PrintPiece& piece,
                    const std::string& parameter, long double x) {
    if (piece.kind == kLiteral) return WritePrintfLiteral(buffer, size, piece.text);
    if (piece.kind == kCopied) {
        const size_t n = piece.text.size() < size - 1 ? piece.text.size() : size - 1;
        std::memcpy(buffer, piece.text.data(), n);
        buffer[n] = '\0';
        return static_cast<int>(n);
    }
    std::string_view literal;
    PrintfModifier parsed;
    if (!SplitPrintfPiece(piece.text, literal, parsed)) {
        return WritePrintfLiteral(buffer, size, piece.text);
    }
    const int n = WritePrintfLiteral(buffer, size, literal);
    return n +
           WriteConversion(buffer + n, size - static_cast<size_t>(n), parsed, piece, parameter, x);
}

}  // namespace

std::string PrintValues(const char* format, const char* parameters, calculator* calc,
                        ParameterError* error, std::vector<PrintedPiece>* pieces) {
    if (error != nullptr) *error = ParameterError();
    char result[kResultLimit + 1] = {};
    size_t length = 0;
    ParameterList list(parameters != nullptr ? parameters : "");
    std::string parameter;
    const char* f = format != nullptr ? format : "";
    if (pieces != nullptr) pieces->clear();
    for (int index = 0; *f != '\0'; ++index) {
        const char* const piece_start = f;
        const PrintPiece piece = NextPrintPiece(f);
        PrintedPiece* report = nullptr;
        if (pieces != nullptr) {
            report = &pieces->emplace_back();
            report->start = static_cast<size_t>(piece_start - format);
            report->end = static_cast<size_t>(f - format);
            report->letter = piece.letter;
            report->before = piece.before;
            report->kind = piece.kind;
        }
        if (!list.Next(parameter)) continue;  // the list ended inside quotes
        if (report != nullptr) {
            report->parameter = index;
            report->parameterText = parameter;
            std::string_view literal;
            PrintfModifier parsed;
            report->read = piece.kind == kLiteral || piece.kind == kCopied ||
                           SplitPrintfPiece(piece.text, literal, parsed);
        }
        // A floating parameter is evaluated whatever the piece makes of it, so
        // that its assignments always take place.
        const long double x = IsFloatKind(piece.kind) ? FloatOf(parameter, piece.kind, calc) : 0;
        if (calc != nullptr && IsFloatKind(piece.kind) && error != nullptr && error->index < 0 &&
            calc->error_text[0] != '\0') {
            error->index = index;
            error->offset = list.ListOffset(static_cast<size_t>(std::max(0, calc->error_position)));
            error->message.assign(calc->error_text, strcspn(calc->error_text, "\n"));
        }
        const int n = WritePrintPiece(result + length, sizeof result - length, piece, parameter, x);
        // Pieces are zero-terminated texts: a %c of 0 ends this one.
        const size_t added = strnlen(result + length, static_cast<size_t>(n));
        if (report != nullptr) report->output.assign(result + length, added);
        length += added;
    }
    return std::string(result, length);
}
