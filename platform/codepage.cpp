/*
 * Converts text between two single-byte code pages and Unicode through lookup tables, so iconv
 * runs only while a table is built. The OEM and the ANSI page each have one static table, made
 * with its default on first use and replaced as a whole by its setter. Bytes index a table
 * directly; characters are found by binary search in its sorted inverse. UTF-8 is decoded and
 * encoded by hand here.
 */
#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace codepage {
namespace {

constexpr char16_t kDefaultChar = u'?';

// One single-byte code page as two tables: byte to UTF-16, and the sorted
// inverse for the way back.
struct Table {
    // Only the first from_count entries of from_unicode are filled and sorted; the rest are zeros
    // that a search must not reach.
    int cp = 0;
    std::array<char16_t, 256> to_unicode{};
    std::array<std::pair<char16_t, unsigned char>, 256> from_unicode{};
    int from_count = 0;
};

// Builds the table of a code page through iconv; false when iconv lacks it.
bool build_table(int cp, Table& table) {
    char name[32];
    std::snprintf(name, sizeof name, "CP%d", cp);
    // Naming the byte order keeps iconv from writing a byte order mark, which would add two bytes
    // to the output and spoil the length test below.
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Filled apart from the caller's table, which is assigned only at the end, so a failure leaves
    // the old page in use.
    Table t;
    t.cp = cp;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char* inp = &in;
        size_t inleft = 1;
        unsigned char out[8];
        char* outp = reinterpret_cast<char*>(out);
        size_t outleft = sizeof out;
        // Puts the converter back into its initial state, so that a byte that failed cannot affect
        // the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd, &inp, &inleft, &outp, &outleft);
        // Exactly one UTF-16 unit is accepted. In CP1252 the byte 0x80 gives AC 20, read low byte
        // first as 0x20AC; an undefined byte becomes '?' and stays out of the inverse, so '?'
        // still maps back to its own byte.
        bool single_unit = r != static_cast<size_t>(-1) && sizeof out - outleft == 2;
        t.to_unicode[b] = single_unit ? static_cast<char16_t>(out[0] | out[1] << 8) : kDefaultChar;
        if (single_unit) t.from_unicode[t.from_count++] = {t.to_unicode[b], static_cast<unsigned char>(b)};
    }
    iconv_close(cd);
    // For a character reachable from two bytes, the lower byte wins.
    std::stable_sort(t.from_unicode.begin(), t.from_unicode.begin() + t.from_count,
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    table = t;
    return true;
}

Table make_default(int cp) {
    Table t;
    if (!build_table(cp, t)) {
        // Without iconv's tables fall back to Latin-1, which maps byte for byte.
        t.cp = cp;
        for (int b = 0; b < 256; ++b) {
            t.to_unicode[b] = static_cast<char16_t>(b);
            t.from_unicode[b] = {static_cast<char16_t>(b), static_cast<unsigned char>(b)};
        }
        t.from_count = 256;
    }
    return t;
}

Table& oem() {
    static Table table = make_default(437);
    return table;
}

Table& ansi() {
    static Table table = make_default(1252);
    return table;
}

// The byte of a character in a table, or -1 when the page lacks it.
int find_byte(const Table& t, char16_t unit) {
    auto end = t.from_unicode.begin() + t.from_count;
    auto it = std::lower_bound(t.from_unicode.begin(), end, unit,
                               [](const auto& e, char16_t u) { return e.first < u; });
    // lower_bound stops at the first of equal characters, which the stable sort left as the lowest
    // byte.
    return it != end && it->first == unit ? it->second : -1;
}

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1 and advances i.
long next_code_point(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // Number of continuation bytes by lead byte; 0x80 to 0xC1 and 0xF5 upwards cannot start a
    // valid sequence.
    int extra = c < 0xC2 ? -1 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : c < 0xF5 ? 3 : -1;
    if (extra < 0) return -1;
    // Keeps the lead byte's payload bits. E2 82 AC: extra is 2, the mask 0x0F leaves 2, and the
    // two following bytes make it 0x82, then 0x20AC.
    long cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // i stays on the offending byte, which is then decoded on its own: C3 followed by 'A'
        // gives one error and then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
        cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static constexpr long kMin[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (E0 80 80 would give 0, below 0x800), surrogates and values beyond
    // Unicode.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

// Takes a single unit, so three bytes are the most it needs. U+00E9 becomes C3 A9: 0xC0 | 3, then
// 0x80 | 0x29.
void append_utf8(std::string& out, char16_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | u >> 6);
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | u >> 12);
        out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

}  // namespace

int oem_code_page() { return oem().cp; }

bool set_oem_code_page(int cp) { return build_table(cp, oem()); }

char16_t oem_to_utf16(unsigned char byte) { return oem().to_unicode[byte]; }

int utf16_to_oem(char16_t unit, char out[4]) {
    if (unit == 0) {
        out[0] = 0;
        return 0;
    }
    int b = find_byte(oem(), unit);
    out[0] = b < 0 ? static_cast<char>(kDefaultChar) : static_cast<char>(b);
    out[1] = 0;
    return 1;
}

int ansi_code_page() { return ansi().cp; }

bool set_ansi_code_page(int cp) { return build_table(cp, ansi()); }

std::string ansi_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) append_utf8(out, ansi().to_unicode[static_cast<unsigned char>(c)]);
    return out;
}

std::string utf8_to_ansi(std::string_view utf8) {
    std::vector<missing_character> missing;
    return utf8_to_ansi(utf8, missing);
}

std::string utf8_to_ansi(std::string_view utf8, std::vector<missing_character>& missing) {
    missing.clear();
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        long cp = next_code_point(utf8, i);
        // The range test comes before the cast, which would cut U+1F600 down to 0xF600 and look up
        // the wrong character.
        int b = cp >= 0 && cp < 0x10000 ? find_byte(ansi(), static_cast<char16_t>(cp)) : -1;
        // Each pass appends one byte, so the output's size is the index of the current character.
        if (b < 0) missing.push_back({out.size(), cp < 0 ? U'\uFFFD' : static_cast<char32_t>(cp)});
        out += b < 0 ? static_cast<char>(kDefaultChar) : static_cast<char>(b);
    }
    return out;
}

}  // namespace codepage
