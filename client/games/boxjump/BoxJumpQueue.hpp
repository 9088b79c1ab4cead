#pragma once
// A pool's first-in first-out queue of objects, on a ring of slots (no heap
// in steady play). An object destroyed meanwhile is dropped, never handed out.
#include <cstddef>

#include "platform/engine/Object.hpp"
#include "platform/engine/RingBuffer.hpp"

template <class T>
class BoxJumpQueue {
public:
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }
    void push(T* value) { slots_.push_back(value); }
    /// The oldest live entry, taken out; null when none is left.
    T* pop() {
        while (!slots_.empty()) {
            engine::Handle<T> value = slots_.front();
            slots_.pop_front();
            if (value) return value.Get();
        }
        return nullptr;
    }
    bool contains(const T* value) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].Get() == value) return true;
        return false;
    }
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (T* v = slots_[i].Get()) f(*v);
    }

private:
    engine::RingBuffer<engine::Handle<T>> slots_;
};
