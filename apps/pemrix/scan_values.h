// Pemrix's Scanf mode: a user's scanf format applied to a data text. A plain
// function of its texts; the result is cut at 4095 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Scans `data` (its first 4095 characters) with the user's format and lists the
// value of every conversion the format names, ", " between them; conversions the
// scan did not reach show 0 or the empty text. `assigned`, when given, receives
// the scan's return value (fields assigned, or EOF). The scan stops before a
// conversion that would make the scanner allocate or use positional arguments;
// it and every later conversion keep their entries, unassigned. Only the first
// 127 conversions count.
// `values`, when given, receives each entry's value as the result lists it.
std::string ScanValues(const char* format, const char* data, int* assigned = nullptr,
                       std::vector<std::string>* values = nullptr);

// An entry of the format: the storage the scan writes into and how it is printed.
//   kind 2: 16-bit   3: int   4: 32-bit long   5: 64-bit   (d i u x X o; D I U O: 4)
//   kind 6: float    7: double    8: long double            (f e E g G)
//   kind 9: characters (c, s, a scan set)
struct ScanEntryKind {
    int kind = 0;
    char letter = '\0';  // the conversion's letter, capitals D I U O in lower case; s for sets
};

// One stretch of a scanf format as ScanValues classifies it.
struct ScanDirective {
    enum Kind {
        Text,        // plain characters
        Percent,     // "%%" (or '%', a modifier, '%')
        Suppressed,  // '%', a modifier, '*': no entry; what follows is plain text
        Conversion,  // a conversion that takes an entry
        Unfinished,  // a conversion the format ends in
        Beyond,      // past the 127th conversion: not listed
    };
    Kind kind = Text;
    std::size_t start = 0, end = 0;  // bytes of the format
    ScanEntryKind entry;             // Conversion only
};

// The format cut into directives, in order, covering it exactly; the
// Conversion ones are ScanValues' entries, in the same order.
std::vector<ScanDirective> ReadScanFormat(std::string_view format);
