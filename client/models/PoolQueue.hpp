#pragma once
// A first-in first-out queue on a ring of slots: unlike std::deque, taking
// and returning objects in steady play never touches the heap; it grows
// (doubling) only when it holds more than ever before.
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class PoolQueue {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    /// Room for `capacity` entries without growing.
    void reserve(size_t capacity) {
        while (slots_.size() < capacity) Grow();
    }

    void push(T value) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) % slots_.size()] = std::move(value);
        ++count_;
    }
    /// The oldest entry, taken out; call only when not empty.
    T pop() {
        T value = std::move(slots_[head_]);
        slots_[head_] = T{};
        head_ = (head_ + 1) % slots_.size();
        --count_;
        return value;
    }
    /// Calls `f` with each entry, oldest first, leaving the queue as it is.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < count_; ++i) f(slots_[(head_ + i) % slots_.size()]);
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
        for (size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
        slots_ = std::move(grown);
        head_ = 0;
    }
    std::vector<T> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};
