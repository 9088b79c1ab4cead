/*
 * Runs queued callbacks on the thread that calls Deliver, numbering the deliveries so that an item
 * can wait several frames. Post appends to the main thread's list without a lock, while other
 * threads use a mutex-guarded list that Deliver empties into the first. A count of outside work
 * lets the main thread wait for such posts only while some may still come.
 */
#include "platform/engine/MainThreadQueue.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/engine/ScriptGuard.hpp"

namespace engine {

// The posts and the count are touched only under the mutex; items_, due_ and deliveries_ have no
// lock and belong to the main thread.
struct MainThreadQueue::CrossThread {
    mutable std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::function<void()>> posts;
    int externalWork = 0;
};

MainThreadQueue::MainThreadQueue() : cross_(std::make_unique<CrossThread>()) {}
MainThreadQueue::~MainThreadQueue() = default;

void MainThreadQueue::Clear() {
    items_.clear();
    std::lock_guard lock(cross_->mutex);
    cross_->posts.clear();
}

void MainThreadQueue::PostFromAnyThread(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard lock(cross_->mutex);
        cross_->posts.push_back(std::move(fn));
    }
    cross_->arrived.notify_all();
}

void MainThreadQueue::BeginExternalWork() {
    std::lock_guard lock(cross_->mutex);
    ++cross_->externalWork;
}

void MainThreadQueue::EndExternalWork() {
    {
        std::lock_guard lock(cross_->mutex);
        if (cross_->externalWork > 0) --cross_->externalWork;
    }
    // Waiters must wake here too, since a count of zero ends their wait even without a post.
    cross_->arrived.notify_all();
}

int MainThreadQueue::ExternalWorkInFlight() const {
    std::lock_guard lock(cross_->mutex);
    return cross_->externalWork;
}

void MainThreadQueue::WaitForExternalPosts(double seconds) {
    if (seconds <= 0) return;
    std::unique_lock lock(cross_->mutex);
    // The condition is tested before sleeping, so a waiting post or no outside work returns at
    // once. Posts are not run here; that takes a Deliver.
    cross_->arrived.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return cross_->externalWork == 0 || !cross_->posts.empty(); });
}

void MainThreadQueue::TakeCrossThreadPosts() {
    std::vector<std::function<void()>> posts;
    {
        std::lock_guard lock(cross_->mutex);
        posts.swap(cross_->posts);
    }
    // Due in this delivery, after what the main thread queued before them.
    for (auto& fn : posts) items_.push_back({deliveries_, std::move(fn)});
}

// With deliveries_ at 5, a delay of 0 is due at delivery 6 and a delay of 2 at delivery 8;
// negative delays count as 0.
void MainThreadQueue::Post(std::function<void()> fn, int delayFrames) {
    if (!fn) return;
    // The next Deliver() has number deliveries_ + 1.
    items_.push_back({deliveries_ + 1 + static_cast<uint64_t>(delayFrames < 0 ? 0 : delayFrames), std::move(fn)});
}

void MainThreadQueue::Deliver() {
    ++deliveries_;
    TakeCrossThreadPosts();
    due_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        // Order is kept on both sides: with due numbers 6, 8, 6 at delivery 6, the first and third
        // leave and the 8 moves to slot 0.
        if (items_[i].dueDelivery <= deliveries_) due_.push_back(std::move(items_[i]));
        else items_[keep++] = std::move(items_[i]);
    }
    items_.resize(keep);
    // Take the batch out first: a callback may post again.
    std::vector<Item> batch;
    batch.swap(due_);
    // Whatever a callback posts waits for a later Deliver, so reposting cannot keep this loop
    // running.
    for (auto& item : batch) ScriptGuard::Call(nullptr, "main-thread reply", item.fn);
    batch.clear();
    // Clearing kept the batch's buffer; handing it back to due_ spares the next delivery an
    // allocation.
    if (due_.capacity() < batch.capacity()) due_.swap(batch);
}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

} // namespace engine
