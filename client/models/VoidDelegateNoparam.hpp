#pragma once
// A broadcast without arguments: screens join with Add and leave with the
// handle it returned; Invoke runs a snapshot of the handlers in joining order,
// so a handler may join or leave others while it runs. A copy of the
// broadcast starts without a run in progress.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class VoidDelegateNoparam {
public:
    using Handler = std::function<void()>;
    using Handle = uint64_t;  // 0 is never handed out

    VoidDelegateNoparam() = default;
    VoidDelegateNoparam(const VoidDelegateNoparam& o) : handlers_(o.handlers_), lastHandle_(o.lastHandle_) {}
    VoidDelegateNoparam& operator=(const VoidDelegateNoparam& o) {
        handlers_ = o.handlers_;
        lastHandle_ = o.lastHandle_;
        return *this;
    }

    Handle Add(Handler handler) {
        handlers_.push_back({++lastHandle_, std::move(handler)});
        // Room for the snapshot now, so that a run never grows it.
        if (!invoking_) snapshot_.reserve(handlers_.size());
        return lastHandle_;
    }
    /// False when the handle is not (or no longer) joined.
    bool Remove(Handle handle) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == handle) { handlers_.erase(it); return true; }
        return false;
    }
    /// Replaces every handler with this one.
    Handle Reset(Handler handler) {
        handlers_.clear();
        return Add(std::move(handler));
    }
    void Clear() { handlers_.clear(); }
    bool HasHandlers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke() const {
        // The snapshot's buffer is kept, so a broadcast run every frame does
        // not touch the heap; a run inside a run takes a copy of its own.
        if (invoking_) {
            auto snapshot = handlers_;
            Run(snapshot);
            return;
        }
        invoking_ = true;
        snapshot_.assign(handlers_.begin(), handlers_.end());
        Run(snapshot_);
        snapshot_.clear();
        invoking_ = false;
    }

private:
    using Entries = std::vector<std::pair<Handle, Handler>>;
    static void Run(const Entries& entries) {
        for (const auto& [handle, handler] : entries)
            if (handler) handler();
    }
    Entries handlers_;
    mutable Entries snapshot_;
    mutable bool invoking_ = false;
    Handle lastHandle_ = 0;
};
