// The matcher's stack of frames (internal to the engine). The first frames
// live inside the object, so that ordinary searches allocate nothing; deeper
// searches continue in a heap block that doubles as it fills.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace regexp_frames {

// One nested match in progress. A real choice is one frame {the RX_ALT
// alternative being tried, the position there}; a simple repetition two:
// {its node, its start} then {-(candidate + 1), the end of its greedy run}
// (negative, so the kinds tell apart from the top).
struct Frame {
    std::int32_t node, pos;
};

class FrameStack {
  public:
    FrameStack() = default;
    FrameStack(const FrameStack&) = delete;
    FrameStack& operator=(const FrameStack&) = delete;

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    Frame& back() { return data_[size_ - 1]; }
    Frame& operator[](std::size_t i) { return data_[i]; }
    const Frame& operator[](std::size_t i) const { return data_[i]; }
    void pop_back() { --size_; }
    // Throws std::bad_alloc when the stack cannot grow.
    void push_back(Frame f) {
        if (size_ == capacity_) Grow();
        data_[size_++] = f;
    }

  private:
    void Grow() {
        std::unique_ptr<Frame[]> bigger(new Frame[capacity_ * 2]);
        std::memcpy(bigger.get(), data_, size_ * sizeof(Frame));
        heap_ = std::move(bigger);
        data_ = heap_.get();
        capacity_ *= 2;
    }

    static constexpr std::size_t kInline = 32;
    Frame inline_[kInline];
    std::unique_ptr<Frame[]> heap_;
    Frame* data_ = inline_;
    std::size_t size_ = 0;
    std::size_t capacity_ = kInline;
};

}  // namespace regexp_frames
