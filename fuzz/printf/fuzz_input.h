// Reading a fuzz input: fixed-width fields and zero-terminated texts, missing
// bytes read as zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return offset_ >= size_; }

    template <typename T>
    T Read() {
        unsigned char bytes[sizeof(T)] = {};
        for (size_t k = 0; k < sizeof(T) && offset_ < size_; ++k) bytes[k] = data_[offset_++];
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // The bytes up to the next zero byte (which is skipped) or the end.
    std::string Text() {
        const size_t start = offset_;
        while (offset_ < size_ && data_[offset_] != 0) ++offset_;
        std::string text(reinterpret_cast<const char*>(data_ + start), offset_ - start);
        if (offset_ < size_) ++offset_;
        return text;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}
