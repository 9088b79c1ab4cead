#pragma once
// The queue through which services hand results back to the game. Everything
// posted here runs on the main thread in step 2 of a later frame, never inside
// the call that posted it.
//
// Work on other threads (transfers, servers) hands its results over with
// PostFromAnyThread, the one thread-safe entry. Such work announces itself
// (BeginExternalWork / EndExternalWork) so that a headless run on a virtual
// clock can wait for it instead of running ahead of it (WaitForExternalPosts).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// Queues `fn` for the next frame's delivery, or `delayFrames` frames after it.
    void Post(std::function<void()> fn, int delayFrames = 0);
    /// Runs every callback due in this frame, in posting order. Callbacks posted
    /// while delivering wait for the next frame.
    void Deliver();
    size_t Pending() const { return items_.size(); }
    /// Drops everything queued, from this thread and from others.
    void Clear();

    /// Thread-safe: queues `fn` for the next frame's delivery.
    void PostFromAnyThread(std::function<void()> fn);
    /// Thread-safe: work on another thread that will post here has begun or
    /// ended (after its last post). Counted, so several can run at once.
    void BeginExternalWork();
    void EndExternalWork();
    /// External work begun and not yet ended.
    int ExternalWorkInFlight() const;
    /// While external work is in flight and nothing has arrived from another
    /// thread since the last delivery, blocks up to `seconds` of real time until
    /// something does or the work ends. Returns at once otherwise.
    void WaitForExternalPosts(double seconds);

    /// The queue of the running application (one per process).
    static MainThreadQueue& Main();

private:
    struct Item {
        uint64_t dueDelivery;
        std::function<void()> fn;
    };
    struct CrossThread;
    void TakeCrossThreadPosts();

    std::unique_ptr<CrossThread> cross_;
    std::vector<Item> items_;
    std::vector<Item> due_;
    uint64_t deliveries_ = 0;
};

} // namespace engine
