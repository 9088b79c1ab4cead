#pragma once
// The island's cloud calls ("GetIslandData" and the rest): sent straight to
// the backend for the signed-in player with the event stream off, the
// function result read into its record (`IslandDataStruct`, `GenericStruct`,
// ...), and one retry budget per caller: a failure to retry sends the same
// call again at once while the budget lasts, then shows the time-out pop-up.
#include <functional>
#include <string>

#include "platform/engine/Json.hpp"

namespace backend {
struct BackendError;
}

class IslandCall {
public:
    static constexpr const char* kTimeout = "Request timeout, cek koneksi internet kamu dan coba lagi ya";

    using Answer = std::function<void(const Json& result)>;
    using Failed = std::function<void(const backend::BackendError& error)>;

    IslandCall() = delete;

    /// Sends `functionName` (no parameter when `parameter` is null). `onAnswer`
    /// gets the result JSON (an empty object when there was none or it did not parse).
    static void Send(const std::string& functionName, const Json* parameter, Answer onAnswer, Failed onFailed);
    /// One retry from `budget`: true (budget lowered) when the caller should send again;
    /// false once spent, after showing the time-out pop-up (then `onSpent` runs on its close).
    static bool Retry(int& budget, std::function<void()> onSpent = nullptr);
};
