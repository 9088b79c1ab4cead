#pragma once
// The answer slot of one backend call. Implementations complete it once; the
// callbacks then run on a later frame through the main-thread queue, never
// inside the call that started the request.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/BackendError.hpp"
#include "platform/engine/MainThreadQueue.hpp"

namespace backend {

template <class T>
using SuccessCallback = std::function<void(const T&)>;
using ErrorCallback = std::function<void(const BackendError&)>;

namespace detail {
void WarnSecondAnswer(std::string_view api);
void WarnLateAnswer(std::string_view api);
}

/// Copyable handle to one call's callbacks (copies share the call). The first
/// `Succeed` or `Fail` wins; later ones are logged and dropped. Empty callbacks
/// are allowed: the outcome is then dropped silently. `delayFrames` 0 delivers
/// in the next frame's step 2, n delivers n frames after that.
template <class T>
class Reply {
public:
    Reply(std::string_view api, SuccessCallback<T> onSuccess, ErrorCallback onError)
        : state_(std::make_shared<State>(State{std::string(api), std::move(onSuccess), std::move(onError)})) {}

    void Succeed(T result, int delayFrames = 0) const {
        if (!TakeAnswer()) return;
        engine::MainThreadQueue::Main().Post(
            [fn = std::move(state_->onSuccess), value = std::move(result)]() { if (fn) fn(value); },
            delayFrames);
        state_->onError = nullptr;
    }

    void Fail(BackendError error, int delayFrames = 0) const {
        if (!TakeAnswer()) return;
        engine::MainThreadQueue::Main().Post(
            [fn = std::move(state_->onError), value = std::move(error)]() { if (fn) fn(value); },
            delayFrames);
        state_->onSuccess = nullptr;
    }

    /// Fails the call with `error` unless it has an answer already; an answer
    /// that comes later is dropped with its own log line. True when it failed the call.
    bool Expire(BackendError error) const {
        if (state_->answered) return false;
        Fail(std::move(error));
        state_->expired = true;
        return true;
    }

    bool IsAnswered() const { return state_->answered; }
    /// The call's name ("GetTime", "LoginWithCustomID", ...).
    const std::string& Api() const { return state_->api; }

private:
    struct State {
        std::string api{};
        SuccessCallback<T> onSuccess{};
        ErrorCallback onError{};
        bool answered = false;
        bool expired = false;  // failed by the time limit
    };

    bool TakeAnswer() const {
        if (state_->answered) {
            if (state_->expired) detail::WarnLateAnswer(state_->api);
            else detail::WarnSecondAnswer(state_->api);
            return false;
        }
        state_->answered = true;
        return true;
    }

    std::shared_ptr<State> state_{};
};

} // namespace backend
