#pragma once
// A broadcast without arguments: screens join with Add and leave with the
// handle it returned; Invoke runs a snapshot of the handlers in joining order,
// so a handler may join or leave others while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class VoidDelegateNoparam {
public:
    using Handler = std::function<void()>;
    using Handle = uint64_t;  // 0 is never handed out

    Handle Add(Handler handler) {
        handlers_.push_back({++lastHandle_, std::move(handler)});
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
        auto snapshot = handlers_;
        for (const auto& [handle, handler] : snapshot)
            if (handler) handler();
    }

private:
    std::vector<std::pair<Handle, Handler>> handlers_;
    Handle lastHandle_ = 0;
};
