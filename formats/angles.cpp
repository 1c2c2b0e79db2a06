// An angle in radians as degrees, minutes and seconds of arc.
#include <cmath>
#include <cstdint>

#include "formats/bounded_text.h"
#include "formats/sfmts.h"

namespace {

struct AngleUnit {
    long double radians;  // the double nearest the unit, held as extended
    char mark;
};

constexpr AngleUnit kAngleUnits[] = {
    {0.017453292519943295, '`'},    // pi / 180
    {0.0002908882086657216, '\''},  // pi / 10800
    {4.84813681109536e-06, '"'},    // pi / 648000
};
constexpr int kUnitCount = sizeof kAngleUnits / sizeof kAngleUnits[0];

// Truncation toward zero to 32 bits. A NaN or a quotient outside the range gives
// INT32_MIN, as the x87 conversion does (converting it in C++ would be undefined).
int32_t TruncateToInt32(long double q) {
    if (!(q > -2147483649.0L && q < 2147483648.0L)) return INT32_MIN;
    return static_cast<int32_t>(q);
}

}  // namespace

int DegreesText(char* buffer, size_t size, long double x) {
    int32_t parts[kUnitCount];
    int first = -1, last = -1;
    for (int k = 0; k < kUnitCount; ++k) {
        parts[k] = TruncateToInt32(x / kAngleUnits[k].radians);
        // The remainder is taken in double; the sign follows x.
        x = std::fmod(static_cast<double>(x), static_cast<double>(kAngleUnits[k].radians));
        if (parts[k] != 0) {
            if (first < 0) first = k;
            last = k;
        }
    }
    if (first < 0) return FormatBounded(buffer, size, "0%c", kAngleUnits[kUnitCount - 1].mark);
    BoundedText text(buffer, size);
    for (int k = first; k <= last; ++k) text.Format("%d%c", parts[k], kAngleUnits[k].mark);
    return text.Length();
}
