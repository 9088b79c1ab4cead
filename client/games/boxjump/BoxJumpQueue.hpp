#pragma once
// A pool's first-in first-out queue of objects, on the shared ring of slots
// (no heap in steady play). An object destroyed meanwhile is dropped, never
// handed out.
#include <cstddef>

#include "client/models/PoolQueue.hpp"
#include "platform/engine/Object.hpp"

template <class T>
class BoxJumpQueue {
public:
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }
    void push(T* value) { slots_.push(engine::Handle<T>(value)); }
    /// The oldest live entry, taken out; null when none is left.
    T* pop() {
        while (!slots_.empty())
            if (engine::Handle<T> value = slots_.pop()) return value.Get();
        return nullptr;
    }
    bool contains(const T* value) const {
        bool found = false;
        slots_.ForEach([&](const engine::Handle<T>& slot) { found = found || slot.Get() == value; });
        return found;
    }
    template <class F>
    void ForEach(F&& f) const {
        slots_.ForEach([&](const engine::Handle<T>& slot) {
            if (T* v = slot.Get()) f(*v);
        });
    }

private:
    PoolQueue<engine::Handle<T>> slots_;
};
