#pragma once
// A widget event (a button's onClick, a toggle's onValueChanged, ...).
//
// Two kinds of listener:
//   persistent  wired by the template that built the widget; only the
//               template's owner removes them (RemovePersistentListeners)
//   run-time    added by code while the game runs (AddListener); removed by
//               id, or all at once by RemoveAllListeners
// Invoke runs the persistent listeners first, then the run-time ones, each
// kind in the order added. It runs over a snapshot taken when it starts: a
// listener added during the call waits for the next Invoke, and one removed
// during the call still runs in this one if it had not run yet. A listener
// bound to a target object is skipped once that object is destroyed.
// Invoking never allocates.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace ui {

/// Identifies a listener for RemoveListener; 0 is never handed out.
using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A listener wired by the template; RemoveAllListeners keeps it.
    ListenerId AddPersistentListener(Listener fn) { return Add(persistent_, nullptr, std::move(fn)); }
    /// As above, skipped once `target` is destroyed.
    ListenerId AddPersistentListener(const engine::Object* target, Listener fn) { return Add(persistent_, target, std::move(fn)); }
    /// A run-time listener.
    ListenerId AddListener(Listener fn) { return Add(runtime_, nullptr, std::move(fn)); }
    /// A run-time listener skipped once `target` is destroyed.
    ListenerId AddListener(const engine::Object* target, Listener fn) { return Add(runtime_, target, std::move(fn)); }

    /// Removes one listener of either kind; false when the id is not here.
    bool RemoveListener(ListenerId id) { return Remove(persistent_, id) || Remove(runtime_, id); }
    /// Removes every run-time listener; the persistent ones stay.
    void RemoveAllListeners() { RemoveAll(runtime_); }
    /// Removes the template's listeners too (for the template's own rewiring).
    void RemovePersistentListeners() { RemoveAll(persistent_); }

    int persistentListenerCount() const { return Live(persistent_); }
    int listenerCount() const { return Live(runtime_); }

    /// Runs the listeners; returns how many ran.
    int Invoke(Args... args) {
        const uint64_t start = serial_;
        const size_t persistentCount = persistent_.size();
        const size_t runtimeCount = runtime_.size();
        ++depth_;
        struct Guard {
            Event* self;
            ~Guard() {
                if (--self->depth_ == 0) self->Compact();
            }
        } guard{this};
        int ran = 0;
        ran += Run(persistent_, persistentCount, start, args...);
        ran += Run(runtime_, runtimeCount, start, args...);
        return ran;
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        uint32_t targetIndex;
        uint32_t targetGeneration;
        bool bound;
        uint64_t removedAt; // 0 while live; else the serial of the removal
    };
    using List = std::vector<std::unique_ptr<Entry>>;

    ListenerId Add(List& list, const engine::Object* target, Listener fn) {
        const ListenerId id = ++nextId_;
        list.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), target ? target->HandleIndex() : 0u,
                                                     target ? target->HandleGeneration() : 0u, target != nullptr, 0}));
        return id;
    }

    bool Remove(List& list, ListenerId id) {
        for (size_t i = 0; i < list.size(); ++i) {
            Entry& e = *list[i];
            if (e.id != id || e.removedAt != 0) continue;
            if (depth_ > 0) {
                e.removedAt = ++serial_;
            } else {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    void RemoveAll(List& list) {
        if (depth_ == 0) {
            list.clear();
            return;
        }
        const uint64_t at = ++serial_;
        for (auto& e : list)
            if (e->removedAt == 0) e->removedAt = at;
    }

    static int Live(const List& list) {
        int n = 0;
        for (const auto& e : list)
            if (e->removedAt == 0) ++n;
        return n;
    }

    template <class... A>
    static int Run(List& list, size_t count, uint64_t start, A&... args) {
        int ran = 0;
        for (size_t i = 0; i < count && i < list.size(); ++i) {
            // Entries live on the heap, so one stays put while its listener
            // adds others; removal during a call only marks it.
            Entry* e = list[i].get();
            // Removed before this call started: not part of the snapshot.
            if (e->removedAt != 0 && e->removedAt <= start) continue;
            if (e->bound && !engine::Object::Resolve(e->targetIndex, e->targetGeneration)) continue;
            if (!e->fn) continue;
            engine::ScriptGuard::Call(nullptr, "UI listener", [&] { e->fn(args...); });
            ++ran;
        }
        return ran;
    }

    void Compact() {
        for (List* list : {&persistent_, &runtime_}) {
            auto& l = *list;
            size_t w = 0;
            for (size_t r = 0; r < l.size(); ++r)
                if (l[r]->removedAt == 0) {
                    if (w != r) l[w] = std::move(l[r]);
                    ++w;
                }
            l.resize(w);
        }
    }

    List persistent_;
    List runtime_;
    ListenerId nextId_ = 0;
    uint64_t serial_ = 0;
    int depth_ = 0;
};

} // namespace ui
