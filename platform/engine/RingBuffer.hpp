#pragma once
// A first-in first-out sequence on a ring of slots, for pools: taking from
// the front and returning to the back never touches the heap once it has held
// its most; it grows (doubling) only past that. It offers what std::queue
// asks of its container, so `std::queue<T, engine::RingBuffer<T>>` works.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RingBuffer {
public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;

    bool empty() const { return count_ == 0; }
    size_type size() const { return count_; }
    /// The oldest entry; call only when not empty.
    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }
    T& back() { return slots_[(head_ + count_ - 1) % slots_.size()]; }
    const T& back() const { return slots_[(head_ + count_ - 1) % slots_.size()]; }
    /// The entry `i` places behind the front.
    const T& operator[](size_type i) const { return slots_[(head_ + i) % slots_.size()]; }

    void push_back(T value) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) % slots_.size()] = std::move(value);
        ++count_;
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }
    /// Drops the oldest entry; call only when not empty.
    void pop_front() {
        slots_[head_] = T{};
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
        for (size_type i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }
    std::vector<T> slots_;
    size_type head_ = 0;
    size_type count_ = 0;
};

} // namespace engine
