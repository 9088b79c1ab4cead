#pragma once
// The queue through which services hand results back to the game. Everything
// posted here runs on the main thread in step 2 of a later frame, never inside
// the call that posted it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    /// Queues `fn` for the next frame's delivery, or `delayFrames` frames after it.
    void Post(std::function<void()> fn, int delayFrames = 0);
    /// Runs every callback due in this frame, in posting order. Callbacks posted
    /// while delivering wait for the next frame.
    void Deliver();
    size_t Pending() const { return items_.size(); }
    void Clear() { items_.clear(); }

    /// The queue of the running application (one per process).
    static MainThreadQueue& Main();

private:
    struct Item {
        uint64_t dueDelivery;
        std::function<void()> fn;
    };
    std::vector<Item> items_;
    std::vector<Item> due_;
    uint64_t deliveries_ = 0;
};

} // namespace engine
