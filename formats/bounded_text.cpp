#include "formats/bounded_text.h"

#include <climits>
#include <cstdio>

namespace {

// Buffers beyond INT_MAX bytes are used only up to that size, so that every count
// fits the int that the routines return.
size_t UsableSize(size_t size) {
    return size > INT_MAX ? static_cast<size_t>(INT_MAX) : size;
}

}  // namespace

BoundedText::BoundedText(char* buffer, size_t size)
    : buffer_(buffer), size_(UsableSize(size)), length_(0) {
    if (size_ > 0) buffer_[0] = '\0';
}

void BoundedText::Append(char c) {
    if (Full()) return;
    buffer_[length_++] = c;
    buffer_[length_] = '\0';
}

void BoundedText::Append(const char* text) {
    while (*text != '\0' && !Full()) Append(*text++);
}

void BoundedText::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatList(format, args);
    va_end(args);
}

void BoundedText::FormatList(const char* format, va_list args) {
    if (Full()) return;
    size_t room = size_ - length_;
    int written = std::vsnprintf(buffer_ + length_, room, format, args);
    if (written < 0) {
        // An encoding error leaves the room's contents unspecified: drop them.
        buffer_[length_] = '\0';
        return;
    }
    // vsnprintf reports the full length; only room - 1 characters were stored.
    length_ += static_cast<size_t>(written) < room ? static_cast<size_t>(written) : room - 1;
}

int FormatBounded(char* buffer, size_t size, const char* format, ...) {
    BoundedText text(buffer, size);
    va_list args;
    va_start(args, format);
    text.FormatList(format, args);
    va_end(args);
    return text.Length();
}
