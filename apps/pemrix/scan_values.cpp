#include "apps/pemrix/scan_values.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

// The scanner must read "%a" as a conversion, never as the old GNU allocation
// flag: the ISO variants of the scanf family must be the ones linked.
#if __GLIBC_USE(DEPRECATED_SCANF)
#error "the scanf family must be the ISO one: %a must not allocate"
#endif

namespace {

constexpr size_t kResultLimit = 4095;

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

ScanEntryKind ScanEntryOf(char letter, char before) {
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

// The entries of the user's format, in order (see ReadScanFormat).
std::vector<ScanEntryKind> ClassifyScanFormat(std::string_view f) {
    std::vector<ScanEntryKind> entries;
    for (const ScanDirective& d : ReadScanFormat(f))
        if (d.kind == ScanDirective::Conversion) entries.push_back(d.entry);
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
void AppendEntry(std::string& out, const ScanEntryKind& e, const char* block) {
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

// The end of a suppressed directive whose '*' ends before `at`: past its
// modifiers and its letter, or past its scan set; `at` when what follows is
// not a whole directive without a '%'.
std::size_t SuppressedEnd(std::string_view f, std::size_t at) {
    std::size_t j = at;
    while (j < f.size() && IsDirectiveRun(f[j])) ++j;
    if (j == f.size()) return at;
    if (std::isalpha(static_cast<unsigned char>(f[j]))) return j + 1;
    if (f[j] != '[') return at;
    const std::size_t close = ScanSetEnd(f, j);
    if (close == std::string_view::npos ||
        f.substr(j, close - j).find('%') != std::string_view::npos)
        return at;
    return close + 1;
}

//   format     := { text | percent | suppressed | conversion } [ unfinished ]
//   percent    := "%" { other } "%"
//   suppressed := "%" { other } "*" [ modifiers letter | modifiers set ]   (no '%' in it)
//   conversion := "%" { other } ( scan-letter | "[" { char } "]" )
//   scan-letter: d i u x X o D I U O f e E g G c s
//
// The classification: "%%" and a suppressed conversion ("%*...", whose rest is
// then plain text) take no entry, a scan set runs to the next ']', an
// unfinished conversion takes none. It reads the format as written, not as the
// scanner is given it: a conversion that the scanner never reaches (after a
// directive the safe format leaves out, or one such as "%I" at the end, which
// glibc reads as a flag still waiting for its letter) keeps its entry, which
// then shows 0 or the empty text. Up to where the safe format ends it is the
// user's format, so there the entries line up with the pointers that the
// scanner fills.
std::vector<ScanDirective> ReadScanFormat(std::string_view f) {
    std::vector<ScanDirective> out;
    std::size_t entries = 0;
    std::size_t open = 0;  // the '%' of the conversion being read
    bool inside = false;
    char before = '\0';
    auto add = [&](ScanDirective::Kind kind, std::size_t start, std::size_t end,
                   ScanEntryKind entry = {}) {
        if (kind == ScanDirective::Text && !out.empty() && out.back().kind == ScanDirective::Text)
            out.back().end = end;
        else
            out.push_back({kind, start, end, entry});
    };
    std::size_t i = 0;
    for (; i < f.size(); ++i) {
        if (entries == kScanEntryLimit) break;
        const char c = f[i];
        if (!inside) {
            inside = c == '%';
            if (inside)
                open = i;
            else
                add(ScanDirective::Text, i, i + 1);
        } else if (c == '%') {
            inside = false;
            add(ScanDirective::Percent, open, i + 1);
        } else if (c == '*') {
            inside = false;
            // The classification reads on after the '*' as plain text; the rest
            // of the scanner's directive (modifiers and a letter, or a scan set)
            // belongs with it here, unless it holds a '%', which starts a
            // conversion of the classification's own.
            const std::size_t end = SuppressedEnd(f, i + 1);
            add(ScanDirective::Suppressed, open, end);
            i = end - 1;
        } else if (c == '[') {
            const std::size_t close = f.find(']', i + 1);
            if (close == std::string_view::npos) break;
            add(ScanDirective::Conversion, open, close + 1, {9, 's'});
            ++entries;
            inside = false;
            i = close;
        } else if (IsScanLetter(c)) {
            add(ScanDirective::Conversion, open, i + 1, ScanEntryOf(c, before));
            ++entries;
            inside = false;
        }
        before = f[i];
    }
    if (inside)
        add(ScanDirective::Unfinished, open, f.size());
    else if (i < f.size())
        add(ScanDirective::Beyond, i, f.size());
    return out;
}

std::string ScanValues(const char* format, const char* data, int* assigned,
                       std::vector<std::string>* values) {
    const std::string_view whole_format = format != nullptr ? format : "";
    const std::string safe_format = SafeScanFormat(whole_format);
    const std::string text(data != nullptr ? data : "",
                           data != nullptr ? strnlen(data, kScanDataLimit) : 0);
    const std::vector<ScanEntryKind> entries = ClassifyScanFormat(whole_format);
    if (values != nullptr) values->clear();

    const ScanArena arena;
    if (!arena.Ready()) {
        if (assigned != nullptr) *assigned = 0;
        if (values != nullptr) values->assign(entries.size(), std::string());
        return std::string();
    }
    void* pointers[kScanPointers];
    for (size_t k = 0; k < kScanPointers; ++k) pointers[k] = arena.Block(k);
    const int scanned = ScanWithPointers(text.c_str(), safe_format.c_str(), pointers,
                                         std::make_index_sequence<kScanPointers>());
    if (assigned != nullptr) *assigned = scanned;

    std::string out;
    for (size_t k = 0; k < entries.size(); ++k) {
        const size_t at = out.size();
        AppendEntry(out, entries[k], arena.Block(k));
        if (values != nullptr) values->push_back(out.substr(at, out.size() - at - 2));
    }
    if (out.size() > 2) out.resize(out.size() - 2);  // the last ", "
    if (out.size() > kResultLimit) out.resize(kResultLimit);
    return out;
}
