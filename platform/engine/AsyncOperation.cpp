/*
 * Moves an operation once from pending to succeeded or failed and then runs its callbacks in
 * registration order; later completions are ignored.
 */
#include "platform/engine/AsyncOperation.hpp"

#include "platform/engine/MainThreadQueue.hpp"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (!IsDone()) {
        callbacks_.push_back(std::move(fn));
        return;
    }
    // Already finished: never call back inside the registering call.
    MainThreadQueue::Main().Post([self = shared_from_this(), fn = std::move(fn)] { fn(*self); });
}

void AsyncOperation::Succeed() {
    if (IsDone()) return;
    // Set before Finish, so a callback that registers another one gets it queued, not added to the
    // list being run.
    status_ = AsyncStatus::Succeeded;
    progress_ = 1.0f;
    Finish();
}

void AsyncOperation::Fail(std::string error) {
    if (IsDone()) return;
    status_ = AsyncStatus::Failed;
    error_ = std::move(error);
    Finish();
}

void AsyncOperation::Finish() {
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

} // namespace engine
