// Internal: a text written piece by piece into a caller's buffer of fixed size.
// Everything that does not fit is dropped, the text stays zero-terminated inside
// the buffer (when it has any room) and Length() counts what was stored.
#pragma once

#include <cstdarg>
#include <cstddef>

class BoundedText {
  public:
    BoundedText(char* buffer, size_t size);

    void Append(char c);
    void Append(const char* text);
    // printf into the remaining room; the part that does not fit is cut.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatList(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    bool Full() const { return size_ == 0 || length_ + 1 >= size_; }
    int Length() const { return static_cast<int>(length_); }

  private:
    char* buffer_;
    size_t size_;    // at most INT_MAX, so the length always fits the result type
    size_t length_;  // characters stored, below size_ whenever size_ > 0
};

// One printf into a buffer of `size` bytes; returns the number of characters stored.
int FormatBounded(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
