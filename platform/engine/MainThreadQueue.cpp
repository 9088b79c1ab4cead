#include "platform/engine/MainThreadQueue.hpp"

#include "platform/engine/ScriptGuard.hpp"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn, int delayFrames) {
    if (!fn) return;
    // The next Deliver() has number deliveries_ + 1.
    items_.push_back({deliveries_ + 1 + static_cast<uint64_t>(delayFrames < 0 ? 0 : delayFrames), std::move(fn)});
}

void MainThreadQueue::Deliver() {
    ++deliveries_;
    due_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].dueDelivery <= deliveries_) due_.push_back(std::move(items_[i]));
        else items_[keep++] = std::move(items_[i]);
    }
    items_.resize(keep);
    // Take the batch out first: a callback may post again.
    std::vector<Item> batch;
    batch.swap(due_);
    for (auto& item : batch) ScriptGuard::Call(nullptr, "main-thread reply", item.fn);
    batch.clear();
    if (due_.capacity() < batch.capacity()) due_.swap(batch);
}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

} // namespace engine
