/*
 * Small routines whose results can be worked out by hand, in several signatures, and the function
 * that registers them with a calculator. The numeric ones return their result; those that write
 * text fill a buffer they take to be 256 bytes and return 0. The only shared state is test_scale,
 * which scaled reads at each call through the context pointer given at registration.
 */
#include "tests/engine/test_library.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

long double test_scale = 2.5L;

namespace {

// Multiplies as unsigned so that overflow wraps instead of being undefined: 9223372036854775807
// gives -2.
int64_t twice(int64_t n) {
    return static_cast<int64_t>(static_cast<uint64_t>(n) * 2);
}
int64_t isub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
long double half(long double x) {
    return x / 2;
}
long double sin_(long double x) {
    return sinl(x);
}
long double cos_(long double x) {
    return cosl(x);
}
long double sqrt_(long double x) {
    return sqrtl(x);
}
long double fsub_(long double a, long double b) {
    return a - b;
}
// A NaN on either side makes the comparison false, so b is returned: max(NaN, 1) is 1, max(1, NaN)
// is NaN.
long double max_(long double a, long double b) {
    return a > b ? a : b;
}
long double digits3(long double a, long double b, long double c) {
    return 100 * a + 10 * b + c;
}
// A k other than 0 and 1 comes back unchanged, which shows whether an integer after two reals
// arrives intact.
int64_t dpick(double a, double b, int64_t k) {
    if (k == 0) return std::bit_cast<int64_t>(a);
    if (k == 1) return std::bit_cast<int64_t>(b);
    return k;
}

int64_t fmt(char* out, const char* format, int count, const value* args) {
    int n = std::snprintf(out, 256, "%s|%d", format ? format : "-", count);
    // snprintf returns the length the text wanted, so n can pass 255 after a cut item; stopping
    // there keeps the room, 256 - n, at 2 or more.
    for (int i = 0; i < count && n >= 0 && n < 255; ++i) {
        const value& v = args[i];
        switch (v.type) {
            case type_integer:
                n += std::snprintf(out + n, 256 - n, "|i%lld", static_cast<long long>(v.integer));
                break;
            case type_real: n += std::snprintf(out + n, 256 - n, "|r%Lg", v.real); break;
            case type_percent: n += std::snprintf(out + n, 256 - n, "|p%Lg", v.real); break;
            default:
                n += std::snprintf(out + n, 256 - n, "|s%s", v.text ? v.text : "(null)");
                break;
        }
    }
    return 0;
}

int64_t fields(char* out, const char*, int count, const value* args) {
    int n = 0;
    for (int i = 0; i < count && n >= 0 && n < 255; ++i)
        n += std::snprintf(out + n, 256 - n, "%d:%lld:%Lg;", args[i].type,
                           static_cast<long long>(args[i].integer), args[i].real);
    return 0;
}

int64_t overfill(char* out, const char*, int, const value*) {
    // Leaves no terminator in the 256 bytes, so whoever reads the buffer must bound the text
    // itself.
    std::memset(out, 'y', 256);
    return 0;
}

int64_t len(const char* text) {
    return text ? static_cast<int64_t>(std::strlen(text)) : -1;
}

long double scaled(void* context, long double x) {
    return x * *static_cast<long double*>(context);
}

}  // namespace

void test_library(calculator& c) {
    c.define_function("twice", twice);
    c.define_function("isub", isub);
    c.define_function("half", half);
    c.define_function("sin", sin_);
    c.define_function("cos", cos_);
    c.define_function("sqrt", sqrt_);
    c.define_function("fsub", fsub_);
    c.define_function("max", max_);
    c.define_function("digits3", digits3);
    c.define_function("dpick", dpick);
    c.define_function("fmt", fmt);
    c.define_function("fields", fields);
    c.define_function("overfill", overfill);
    c.define_function("len", len);
    c.define_function("scaled", scaled, &test_scale);
}
