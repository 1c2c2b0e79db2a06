// ScanValues: the classification of a scanf format, the printed entries, and the
// limits that keep the scanner inside its storage.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apps/pemrix/scan_values.h"
#include "tests/printf/glibc_reference.h"

namespace {

struct Case {
    std::string format;
    std::string data;
    std::string text;
    int assigned;
};

void ExpectScans(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        int assigned = -99;
        EXPECT_EQ(ScanValues(c.format.c_str(), c.data.c_str(), &assigned), c.text)
            << "format «" << c.format << "» data «" << c.data << "»";
        EXPECT_EQ(assigned, c.assigned) << "format «" << c.format << "» data «" << c.data << "»";
    }
}

std::string Repeated(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

}  // namespace

TEST(ScanValues, Examples) {
    ExpectScans({
        {"%d %f %s", "12 3.5 abc", "12, 3.500000, abc", 3},
        {"%d%d", "7", "7, 0", 1},
        {"%*d %d", "1 2", "2", 1},
        {"%[a-c]", "abcd", "abc", 1},
        {"%5c", "abcdefg", "abcde", 1},
        {"%hx", "1ffff", "ffff", 1},
        {"abc", "abc", "", 0},
    });
}

// Each kind: its storage width and its print template with the entry's letter.
TEST(ScanValues, Kinds) {
    ExpectScans({
        // 2: 'h', 16 bits, printed through "%h<letter>"
        {"%hd", "-1", "-1", 1},
        {"%hu %ho", "65535 10", "65535, 10", 2},
        {"%hhd", "-1", "255", 1},  // glibc stores one byte; the entry holds 16 bits
        // 3: int
        {"%d|%i", "-5|0x10", "-5, 16", 2},
        {"%x %X %o", "ff ff 777", "ff, FF, 777", 3},
        {"%u", "-1", "4294967295", 1},
        // 4: 'l' and the capitals: a 32-bit long, the low 32 bits of glibc's long
        {"%ld", "4294967297", "1", 1},
        {"%lx", "-1", "ffffffff", 1},
        {"%lld", "-4294967298", "-2", 1},
        {"%D", "5", "0", 0},  // glibc has no %D: the scan stops, the entry shows 0
        {"%lu %U", "4294967295 1", "4294967295, 0", 1},
        // 5: 'L', 64 bits
        {"%Ld", "4294967297", "4294967297", 1},
        {"%Lx", "ffffffffffffffff", "ffffffffffffffff", 1},
        // 6: float, printed as a double
        {"%f", "0.1", "0.100000", 1},
        {"%e", "0.1", GlibcText("%e", static_cast<double>(0.1f)), 1},
        {"%g", "1e39", "inf", 1},
        // 7: double
        {"%lf", "0.1", "0.100000", 1},
        {"%lg", "1e300", "1e+300", 1},
        // 8: extended
        {"%Lg", "1e4000", "1e+4000", 1},
        {"%LE", "-1e-4000", "-1.000000E-4000", 1},
        // 9: characters
        {"%c", "xyz", "x", 1},
        {"%s", "hello world", "hello", 1},
        {"%[^,],%s", "a b,c", "a b, c", 2},
        {"%3s%d", "abcdef12", "abc, 0", 1},
        {"%[]a]", "]a]b", "]a]", 1},  // glibc's set is "]a"; the entry is its storage
        // A '%' in a set is a member, whatever follows it: no allocation, no position.
        {"%[%$]", "$%$x", "$%$", 1},
        {"%[%m]%d", "%mm5", "%mm, 5", 2},
        {"%[^%]%%%d", "9%", "9, 0", 1},
    });
}

// Every entry prints, assigned or not: 0 or the empty text; the final ", " goes
// only from a result longer than 2 characters.
TEST(ScanValues, UnassignedEntriesAndTheLastSeparator) {
    ExpectScans({
        {"%d %s %f %c", "7", "7, , 0.000000, ", 1},
        {"%d", "", "0", EOF},
        {"%s", "", ", ", EOF},
        {"%c%c", "a", "a, ", 1},
        {"no conversions", "", "", EOF},
        {"%%%d", "%5", "5", 1},
        {"%*s %*d", "a 1", "", 0},
    });
}

// The capital conversions are long conversions wherever they stand; glibc reads
// 'I' as a flag and the others not at all, so none of them is assigned, but each
// keeps its entry, also at the end of the format.
TEST(ScanValues, CapitalConversionsKeepTheirEntries) {
    ExpectScans({
        {"%d %I", "1 2", "1, 0", 1},
        {"%d %I,", "1 2", "1, 0", 1},
        {"%d %D", "1 2", "1, 0", 1},
        {"%d %U", "1 2", "1, 0", 1},
        {"%d %O", "1 2", "1, 0", 1},
        {"%I%d", "1 2", "0, 0", 0},
    });
}

// The format runs as written, but never beyond the pointers given: conversions
// that allocate or take positional arguments end the scan (they and the later
// conversions keep their entries, unassigned), and so does the 128th
// conversion. Stores the format does not name land in spare zero-filled blocks.
TEST(ScanValues, FormatsThatCouldReachPastTheStorage) {
    std::string numbers, shown;
    for (int i = 1; i <= 200; ++i) {
        numbers += std::to_string(i) + " ";
        if (i <= 127) shown += (i > 1 ? ", " : "") + std::to_string(i);
    }
    ExpectScans({
        {"%d %ms", "1 abc", "1, ", 1},
        {"%m[a-z]", "abc", ", ", 0},
        {"%5ms|%d", "abc|1", ", 0", 0},
        {"%d %200$d", "5 6", "5, 0", 1},
        {"%1$d", "5", "0", 0},
        {"%d%n", "12", "12", 1},
        {"%n%d", "12", "", 1},        // "%n%" is no conversion to this format; glibc's
        {"%d %n %d", "1 2", "1", 2},  // stores go to the spare blocks
        {Repeated("%d ", 200), numbers, shown, 127},
        {Repeated("%%", 200) + "%d", Repeated("%", 200) + "5", "5", 1},
        {"%lln", "", "", 0},
        // A directive left unfinished at the end ends the scan as it would anyway.
        {"%d %20", "5 6", "5", 1},
        {"%d%hh", "5", "5", 1},
        {"%d%[abc", "5a", "5", 1},
        // ISO scanf: %a is a float conversion, never an allocation; this format reads
        // "%as" as one text entry, which shows the float's first byte, 0.
        {"%as", "0x1p3s", ", ", 1},
    });
    // One scan set to glibc (a ']' first is a member), 201 conversions to the
    // classification: only 127 entries show, the set's and 126 unassigned ones.
    int assigned = 0;
    const std::string many =
        ScanValues(("%[]" + Repeated("%d", 200) + "]").c_str(), "%d", &assigned);
    EXPECT_EQ(many, "%d" + Repeated(", 0", 126));
    EXPECT_EQ(assigned, 1);
}

// The data is read up to 4095 characters, and the largest stores from it - wide
// strings and characters - stay inside their blocks.
TEST(ScanValues, LongData) {
    const std::string data(5000, 'a');
    int assigned = 0;
    EXPECT_EQ(ScanValues("%s", data.c_str(), &assigned), std::string(4095, 'a'));
    EXPECT_EQ(assigned, 1);
    // A wide character's first byte, then zeros: the entry prints as "a".
    EXPECT_EQ(ScanValues("%ls", data.c_str(), &assigned), "a");
    EXPECT_EQ(ScanValues("%4095lc|%d", data.c_str(), &assigned), "a, 0");
    EXPECT_EQ(ScanValues("%l[a]", data.c_str(), &assigned), "a");
    EXPECT_EQ(ScanValues("%99999c", data.c_str(), &assigned), std::string(4095, 'a'));
    EXPECT_EQ(ScanValues("%9999999999999s %00005000lc", "9$ x", &assigned), "9$, x");
    EXPECT_EQ(assigned, 2);
    EXPECT_EQ(ScanValues("%s%s", (data.substr(0, 4000) + " " + data).c_str(), &assigned),
              std::string(4000, 'a') + ", " + std::string(93, 'a'));  // data and result cut
    EXPECT_EQ(ScanValues(nullptr, nullptr, &assigned), "");
}
