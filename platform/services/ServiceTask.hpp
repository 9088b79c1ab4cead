#pragma once
// The completion of a service call that, beside succeeding or failing, can be
// cancelled: remote-configuration fetches report all three. A cancelled task
// counts as done and not successful; `IsFaulted` is false for it.
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.hpp"

namespace services {

class ServiceTask : public engine::AsyncOperation {
public:
    /// Done and neither faulted nor cancelled.
    bool IsCompletedSuccessfully() const { return Status() == engine::AsyncStatus::Succeeded; }
    /// Done with an error (not a cancellation).
    bool IsFaulted() const { return Status() == engine::AsyncStatus::Failed && !canceled_; }
    bool IsCanceled() const { return canceled_; }

    /// Producer side: ends the task as cancelled; nothing once it is done.
    void Cancel() {
        if (IsDone()) return;
        canceled_ = true;
        Fail("cancelled");
    }

private:
    bool canceled_ = false;
};

using ServiceTaskHandle = std::shared_ptr<ServiceTask>;

} // namespace services
