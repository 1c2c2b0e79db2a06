#include "apps/pemrix/print_scan.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/calculator.h"
#include "formats/safe_printf.h"

// The scanner must read "%a" as a conversion, never as the old GNU allocation
// flag: the ISO variants of the scanf family must be the ones linked.
#if __GLIBC_USE(DEPRECATED_SCANF)
#error "the scanf family must be the ISO one: %a must not allocate"
#endif

namespace {

constexpr size_t kResultLimit = 4095;

// ---------------------------------------------------------------- Printf ---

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

bool IsPrintLetter(char c) {
    return c != '\0' && std::strchr("diuxXocfeEgGsnp", c) != nullptr;
}

struct PrintPiece {
    std::string_view text;
    PrintKind kind = kLiteral;
    char letter = '\0';
};

// Takes the next piece from the format at `f` and moves `f` past it.
PrintPiece NextPrintPiece(const char*& f) {
    PrintPiece piece;
    const char* start = f;
    bool inside = false;
    char before = '\0';
    while (*f != '\0') {
        const char c = *f++;
        if (!inside) {
            inside = c == '%';
        } else if (c == '%') {
            inside = false;
        } else if (IsPrintLetter(c)) {
            piece.kind = PrintKindOf(c, before);
            piece.letter = c;
            break;
        }
        before = c;
    }
    piece.text = std::string_view(start, static_cast<size_t>(f - start));
    return piece;
}

// The parameters, cut at commas outside double quotes; the quotes are dropped.
class ParameterList {
  public:
    explicit ParameterList(const char* list) : p_(list) {}

    // The next parameter; once the list is used up, the empty one. False when the
    // list ends inside quotes.
    bool Next(std::string& parameter) {
        parameter.clear();
        bool quoted = false;
        while (*p_ != '\0') {
            const char c = *p_++;
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                return true;
            } else {
                parameter += c;
            }
        }
        return !quoted;
    }

  private:
    const char* p_;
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

// One piece with its parameter, as one unit: the literal text, then the rebuilt
// conversion; a piece that cannot be rebuilt is shown as literal text. A floating
// parameter is evaluated either way, so that its assignments always take place.
int WritePrintPiece(char* buffer, size_t size, const PrintPiece& piece,
                    const std::string& parameter, calculator* calc) {
    const long double x = IsFloatKind(piece.kind) ? FloatOf(parameter, piece.kind, calc) : 0;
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

// ----------------------------------------------------------------- Scanf ---

// The scanner is always given exactly this many pointers: the entries' storage in
// order, then spare blocks. A format the classification misreads (%n, a scan set
// glibc reads otherwise, ...) only makes the scanner store into another zero-filled
// block, never outside one.
constexpr int kScanPointers = 128;
constexpr size_t kScanEntryLimit = kScanPointers - 1;
constexpr size_t kScanDataLimit = 4095;
// Room for anything the scanner can store from 4095 data characters: a wide
// string of them and its terminator (%ls, %l[, %lc) is the largest; a %c without
// terminator still leaves zeros after it.
constexpr size_t kScanBlockSize = (kScanDataLimit + 1) * sizeof(wchar_t) + 4096;

// The blocks of one scan: a fresh anonymous mapping, zero-filled by the system,
// whose pages are touched only where the scan writes (so its 2.5 MB cost next to
// nothing), followed by an inaccessible guard page.
class ScanArena {
  public:
    ScanArena() {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t blocks = (kScanPointers * kScanBlockSize + page - 1) / page * page;
        size_ = blocks + page;
        void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        base_ = static_cast<char*>(p);
        mprotect(base_ + blocks, page, PROT_NONE);
    }
    ~ScanArena() {
        if (base_ != nullptr) munmap(base_, size_);
    }
    ScanArena(const ScanArena&) = delete;
    ScanArena& operator=(const ScanArena&) = delete;

    bool Ready() const { return base_ != nullptr; }
    char* Block(size_t k) const { return base_ + k * kScanBlockSize; }

  private:
    char* base_ = nullptr;
    size_t size_ = 0;
};

// Characters that may stand between a directive's '%' and its conversion letter:
// a position "n$", the flags * ' I, the width, the allocation flag m and the length
// letters. None of them is a conversion letter.
bool IsDirectiveRun(char c) {
    return (c >= '0' && c <= '9') || (c != '\0' && std::strchr("$*'ImhlLqjzZt", c) != nullptr);
}

// Where the scan set that opens at f[i] ('[' the conversion letter) is closed, as
// the scanner reads it: a ']' right after the '[' or "[^" is a member; npos when
// the set never closes.
size_t ScanSetEnd(std::string_view f, size_t i) {
    size_t k = i + 1;
    if (k < f.size() && f[k] == '^') ++k;
    if (k < f.size() && f[k] == ']') ++k;
    return f.find(']', k);
}

// Appends a directive's run of modifiers with every number above 4095 written as
// 4095. A width only limits what one conversion reads, and the data never holds
// more than 4095 characters, so this changes no result (glibc itself reads an
// overflowing width as unlimited); it keeps every width within what a block
// holds, also for format checkers that take a width as the count written.
void AppendCappedRun(std::string& out, std::string_view run) {
    for (size_t k = 0; k < run.size();) {
        if (run[k] < '0' || run[k] > '9') {
            out += run[k++];
            continue;
        }
        const size_t start = k;
        size_t n = 0;
        for (; k < run.size() && run[k] >= '0' && run[k] <= '9'; ++k) {
            n = n * 10 + static_cast<size_t>(run[k] - '0');
            if (n > kScanDataLimit) n = kScanDataLimit + 1;
        }
        if (n > kScanDataLimit) {
            out += std::to_string(kScanDataLimit);
        } else {
            out += run.substr(start, k - start);
        }
    }
}

// The format the scanner is given: the user's as written, read directive by
// directive as the scanner reads them (a "%%" is literal text; a directive's run
// of modifiers ends at its conversion letter, which may be '%' too), with widths
// held to 4095 (see AppendCappedRun); a scan set goes through whole, its members
// (a '%' among them too) being characters to match, not directives. Directives
// are counted conservatively: every other '%', of a "%5%" alike, counts as one
// that may take a pointer. The format ends
// - before the 128th such '%', so at most 127 of the 128 pointers are taken;
// - before any directive that asks the scanner to allocate (m) or to take a
//   positional argument (n$), which could reach past the pointers given;
// - before a directive left unfinished at its end (no letter, or a scan set
//   never closed): the scanner stops there anyway, so the result is the same,
//   and format checkers (the sanitizers' among them) never run off the text.
std::string SafeScanFormat(std::string_view f) {
    std::string out;
    int directives = 0;
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] != '%') {
            out += f[i++];
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '%') {
            out += "%%";
            i += 2;
            continue;
        }
        size_t j = i + 1;
        bool refused = false;
        for (; j < f.size() && IsDirectiveRun(f[j]); ++j) refused |= f[j] == 'm' || f[j] == '$';
        if (refused || ++directives == kScanPointers || j == f.size()) break;
        // Past the conversion letter, or past the ']' that closes a scan set.
        size_t end = j + 1;
        if (f[j] == '[') {
            const size_t close = ScanSetEnd(f, j);
            if (close == std::string_view::npos) break;
            end = close + 1;
        }
        out += '%';
        AppendCappedRun(out, f.substr(i + 1, j - i - 1));
        out += f.substr(j, end - j);
        i = end;
    }
    return out;
}

//   kind 2: 16-bit   3: int   4: 32-bit long   5: 64-bit   (d i u x X o; D I U O: 4)
//   kind 6: float    7: double    8: long double            (f e E g G)
//   kind 9: characters (c, s, a scan set)
struct ScanEntry {
    int kind;
    char letter;  // the conversion's letter, capitals D I U O in lower case
};

ScanEntry ScanEntryOf(char letter, char before) {
    if (std::strchr("DIUO", letter) != nullptr) return {4, static_cast<char>(letter - 'A' + 'a')};
    if (std::strchr("diuxXo", letter) != nullptr) {
        if (before == 'h') return {2, letter};
        if (before == 'l') return {4, letter};
        if (before == 'L') return {5, letter};
        return {3, letter};
    }
    if (std::strchr("feEgG", letter) != nullptr) {
        if (before == 'l') return {7, letter};
        if (before == 'L') return {8, letter};
        return {6, letter};
    }
    return {9, 's'};
}

bool IsScanLetter(char c) {
    return c != '\0' && std::strchr("diuxXoDIUOfeEgGcs", c) != nullptr;
}

// The conversions of the format as a scanf call would need storage for them: a
// "%%" and a suppressed conversion ("%*...", whose rest is then plain text) take
// none, a scan set runs to the next ']', an unfinished conversion takes none.
std::vector<ScanEntry> ClassifyScanFormat(std::string_view f) {
    std::vector<ScanEntry> entries;
    bool inside = false;
    char before = '\0';
    for (size_t i = 0; i < f.size() && entries.size() < kScanEntryLimit; ++i) {
        const char c = f[i];
        if (!inside) {
            inside = c == '%';
        } else if (c == '%' || c == '*') {
            inside = false;
        } else if (c == '[') {
            const size_t close = f.find(']', i + 1);
            if (close == std::string_view::npos) break;
            entries.push_back({9, 's'});
            inside = false;
            i = close;
        } else if (IsScanLetter(c)) {
            entries.push_back(ScanEntryOf(c, before));
            inside = false;
        }
        before = f[i];
    }
    return entries;
}

template <size_t... I>
int ScanWithPointers(const char* data, const char* format, void* const* pointers,
                     std::index_sequence<I...>) {
    return std::sscanf(data, format, pointers[I]...);
}

template <typename T>
T Stored(const char* block) {
    T v;
    std::memcpy(&v, block, sizeof v);
    return v;
}

template <typename T>
void AppendFormatted(std::string& out, const char* format, T v) {
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, v);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(n) + 1);
    std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, format, v);
    out.resize(at + static_cast<size_t>(n));
}

// The entry's value with a print template made here from its kind and letter,
// never from the user's text. Integers are read at the entry's width: a 32-bit
// long is the low 32 bits of what the scanner stored (glibc's long is 64 bits).
void AppendEntry(std::string& out, const ScanEntry& e, const char* block) {
    char format[8] = "%";
    const char letter[2] = {e.letter, '\0'};
    switch (e.kind) {
        case 2:
            std::strcat(format, "h");
            std::strcat(format, letter);
            AppendFormatted(out, format, static_cast<int>(Stored<int16_t>(block)));
            break;
        case 3:
        case 4:
            std::strcat(format, letter);
            AppendFormatted(out, format, static_cast<int>(Stored<int32_t>(block)));
            break;
        case 5:
            std::strcat(format, "ll");
            std::strcat(format, letter);
            AppendFormatted(out, format, Stored<long long>(block));
            break;
        case 6:
            std::strcat(format, letter);
            AppendFormatted(out, format, static_cast<double>(Stored<float>(block)));
            break;
        case 7:
            std::strcat(format, letter);
            AppendFormatted(out, format, Stored<double>(block));
            break;
        case 8:
            std::strcat(format, "L");
            std::strcat(format, letter);
            AppendFormatted(out, format, Stored<long double>(block));
            break;
        default: out.append(block, strnlen(block, kScanBlockSize)); break;
    }
    out += ", ";
}

}  // namespace

std::string PrintValues(const char* format, const char* parameters, calculator* calc) {
    char result[kResultLimit + 1] = {};
    size_t length = 0;
    ParameterList list(parameters != nullptr ? parameters : "");
    std::string parameter;
    const char* f = format != nullptr ? format : "";
    while (*f != '\0') {
        const PrintPiece piece = NextPrintPiece(f);
        if (!list.Next(parameter)) continue;  // the list ended inside quotes
        const int n =
            WritePrintPiece(result + length, sizeof result - length, piece, parameter, calc);
        // Pieces are zero-terminated texts: a %c of 0 ends this one.
        length += strnlen(result + length, static_cast<size_t>(n));
    }
    return std::string(result, length);
}

std::string ScanValues(const char* format, const char* data, int* assigned) {
    const std::string_view whole_format = format != nullptr ? format : "";
    const std::string safe_format = SafeScanFormat(whole_format);
    const std::string text(data != nullptr ? data : "",
                           data != nullptr ? strnlen(data, kScanDataLimit) : 0);
    const std::vector<ScanEntry> entries = ClassifyScanFormat(safe_format);

    const ScanArena arena;
    if (!arena.Ready()) {
        if (assigned != nullptr) *assigned = 0;
        return std::string();
    }
    void* pointers[kScanPointers];
    for (size_t k = 0; k < kScanPointers; ++k) pointers[k] = arena.Block(k);
    const int scanned = ScanWithPointers(text.c_str(), safe_format.c_str(), pointers,
                                         std::make_index_sequence<kScanPointers>());
    if (assigned != nullptr) *assigned = scanned;

    std::string out;
    for (size_t k = 0; k < entries.size(); ++k) AppendEntry(out, entries[k], arena.Block(k));
    if (out.size() > 2) out.resize(out.size() - 2);  // the last ", "
    if (out.size() > kResultLimit) out.resize(kResultLimit);
    return out;
}
