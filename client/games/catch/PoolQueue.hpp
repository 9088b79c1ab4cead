#pragma once
// A first-in first-out queue of idle objects on the engine's ring of slots:
// taking and returning objects in steady play never touches the heap.
#include <cstddef>
#include <utility>

#include "platform/engine/RingBuffer.hpp"

template <class T>
class PoolQueue {
public:
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }

    void push(T value) { slots_.push_back(std::move(value)); }
    /// The oldest entry, taken out; call only when not empty.
    T pop() {
        T value = std::move(slots_.front());
        slots_.pop_front();
        return value;
    }

private:
    engine::RingBuffer<T> slots_;
};
