// Feeds arbitrary numbers, patterns and buffer sizes to every formatter and checks
// that each one stays inside its buffer and terminates what it stored.
//
// Input layout (missing bytes read as zero):
//   0..9   long double bit pattern (NaNs, infinities, denormals, unnormals)
//   10..17 64-bit integer          18..25 double value for the fraction search
//   26..33 double tolerance        34..37 32-bit digit count
//   38..39 buffer size (mod 8192)  40 character code   41..42 UTF-16 unit
//   43..   BinaryText pattern
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "formats/sfmts.h"
#include "formats/strutils.h"

namespace {

class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    template <typename T>
    T Read(size_t offset, size_t width = sizeof(T)) const {
        unsigned char bytes[sizeof(T)] = {};
        for (size_t k = 0; k < width && offset + k < size_; ++k) bytes[k] = data_[offset + k];
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    std::string Rest(size_t offset) const {
        if (offset >= size_) return std::string();
        std::string text(reinterpret_cast<const char*>(data_ + offset), size_ - offset);
        return text.substr(0, text.find('\0'));  // the pattern is a C string
    }

  private:
    const uint8_t* data_;
    size_t size_;
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

constexpr size_t kRoomy = 8192;

// Runs one routine on a heap buffer of exactly `size` bytes (so the address
// sanitizer sees any byte written past it) and on a roomy one, and checks the count,
// the terminator and that the short text is the start of the long one.
template <typename Write>
void Exercise(size_t size, Write write) {
    std::unique_ptr<char[]> roomy(new char[kRoomy]);
    const int whole = write(roomy.get(), kRoomy);
    Check(whole >= 0 && static_cast<size_t>(whole) < kRoomy && roomy[whole] == '\0');

    std::unique_ptr<char[]> exact(new char[size]);
    const int count = write(exact.get(), size);
    if (size == 0) {
        Check(count == 0);
        return;
    }
    Check(count >= 0 && static_cast<size_t>(count) < size && exact[count] == '\0');
    Check(count == (whole < static_cast<int>(size) ? whole : static_cast<int>(size) - 1));
    Check(std::memcmp(exact.get(), roomy.get(), static_cast<size_t>(count)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input in(data, size);
    const long double x = in.Read<long double>(0, 10);
    const int64_t v = in.Read<int64_t>(10);
    const double a = in.Read<double>(18);
    const double tolerance = in.Read<double>(26);
    const int32_t digits = in.Read<int32_t>(34);
    const size_t room = in.Read<uint16_t>(38) % kRoomy;
    const unsigned char c = in.Read<unsigned char>(40);
    const char16_t w = in.Read<char16_t>(41);
    const std::string pattern = in.Rest(43);

    (void)IsNotFinite(x);
    Exercise(room, [&](char* b, size_t n) { return EngineeringText(b, n, x); });
    Exercise(room, [&](char* b, size_t n) { return ExponentText(b, n, x); });
    Exercise(room, [&](char* b, size_t n) { return ComputingSizeText(b, n, x); });
    Exercise(room, [&](char* b, size_t n) { return TimeSpanText(b, n, v); });
    Exercise(room, [&](char* b, size_t n) { return DegreesText(b, n, x); });
    Exercise(room, [&](char* b, size_t n) { return BinaryText(b, n, pattern.c_str(), v); });
    Exercise(room, [&](char* b, size_t n) { return CharText(b, n, c); });
    Exercise(room, [&](char* b, size_t n) { return WideCharText(b, n, w); });
    Exercise(room, [&](char* b, size_t n) { return FractionText(b, n, x, digits); });
    Exercise(room, [&](char* b, size_t n) { return FractionText(b, n, a, digits); });

    int32_t p = -1, q = -1;
    ApproximateFraction(a, tolerance, p, q);
    Check((p == 0 && q == 0) || (p >= 1 && p <= 20001 && q >= 1));

    const std::string text =
        text_printf("%s|%Lg|%lld", pattern.c_str(), x, static_cast<long long>(v));
    Check(text.size() <= 4095);
    return 0;
}
