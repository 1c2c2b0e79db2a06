// Binary conversions inside a pattern: "%<width>b" becomes the digits of a value.
//
//   pattern     := { literal | "%%" | conversion }
//   conversion  := '%' { any character but '%' and 'b' } 'b'
//
// Literal characters are copied; "%%" and a conversion left open at the end of the
// pattern write nothing. The width is read from the characters after the '%':
// dashes are skipped, digits accumulate, anything else ends it.
#include <cstdint>

#include "formats/bounded_text.h"
#include "formats/sfmts.h"

namespace {

// Widths beyond the largest buffer only add zeros that cannot be stored anyway.
constexpr uint64_t kWidthLimit = uint64_t{1} << 32;

uint64_t ReadWidth(const char* p) {
    uint64_t width = 0;
    for (;; ++p) {
        if (*p == '-') continue;
        if (*p < '0' || *p > '9') return width;
        width = width * 10 + static_cast<uint64_t>(*p - '0');
        if (width > kWidthLimit) width = kWidthLimit;
    }
}

// Number of significant bits of v, 1 for 0.
uint64_t SignificantBits(uint64_t v) {
    uint64_t bits = 1;
    while (v >>= 1) ++bits;
    return bits;
}

// The low `count` bits of v, most significant first; bits above 63 are zeros.
void AppendDigits(BoundedText& text, uint64_t v, uint64_t count) {
    for (uint64_t k = count; k-- > 0 && !text.Full();)
        text.Append(k < 64 && (v >> k & 1) != 0 ? '1' : '0');
}

}  // namespace

int BinaryText(char* buffer, size_t size, const char* pattern, int64_t v) {
    BoundedText text(buffer, size);
    if (pattern == nullptr) return text.Length();
    const uint64_t bits = static_cast<uint64_t>(v);
    bool in_conversion = false;
    const char* width_start = nullptr;
    for (const char* p = pattern; *p != '\0' && !text.Full(); ++p) {
        if (!in_conversion) {
            if (*p == '%') {
                in_conversion = true;
                width_start = p + 1;
            } else {
                text.Append(*p);
            }
        } else if (*p == '%') {
            in_conversion = false;
        } else if (*p == 'b') {
            uint64_t width = ReadWidth(width_start);
            uint64_t significant = SignificantBits(bits);
            AppendDigits(text, bits, width > significant ? width : significant);
            in_conversion = false;
        }
    }
    return text.Length();
}
