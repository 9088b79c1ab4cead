#pragma once
// The state of an operation that finishes on a later frame: content loads,
// scene loads, downloads. Producers complete it; consumers poll it, await it
// in a routine, or register a completion callback.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

/// Always held by std::shared_ptr (create with std::make_shared).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return status_ != AsyncStatus::None; }
    AsyncStatus Status() const { return status_; }
    /// 0 to 1; 1 once done.
    float PercentComplete() const { return IsDone() ? 1.0f : progress_; }
    /// The failure text of a failed operation; empty otherwise.
    const std::string& Error() const { return error_; }

    /// Runs `fn` when the operation completes, on the main thread. Registered
    /// after completion, it runs on the next frame's delivery.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Producer side.
    void SetProgress(float progress) { progress_ = progress; }
    void Succeed();
    void Fail(std::string error);

private:
    void Finish();
    AsyncStatus status_ = AsyncStatus::None;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

/// An operation that delivers a value on success.
template <class T>
class AsyncOperationOf : public AsyncOperation {
public:
    const T& Result() const { return result_; }
    T& Result() { return result_; }
    void Succeed(T value) {
        result_ = std::move(value);
        AsyncOperation::Succeed();
    }

private:
    T result_{};
};

template <class T>
using AsyncHandle = std::shared_ptr<AsyncOperationOf<T>>;

} // namespace engine
