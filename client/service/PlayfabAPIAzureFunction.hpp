#pragma once
// The gateway to the named cloud functions: sends the request for the
// signed-in player, reads the reply envelope and calls back with the reply's
// detail object or a failure text. Exactly one callback runs per call (when
// given), on the main thread; nothing is retried.
#include <functional>
#include <string>

#include "platform/engine/Json.hpp"

class PlayfabAPIAzureFunction {
public:
    using SuccessCallback = std::function<void(const Json& detail)>;
    using FailedCallback = std::function<void(const std::string& message)>;

    PlayfabAPIAzureFunction() = delete;

    /// Success: code 200, with the detail object (an empty object when the
    /// detail is not one). Failure: "Error Function[{code}] : {message}" for
    /// another code or an unreadable reply (code 0), "Error API [{name}] : {message}"
    /// when the backend client refused or lost the call.
    static void ExecuteFunction(const std::string& functionName, SuccessCallback successCallback,
                                FailedCallback failedCallback, const Json* functionParam = nullptr,
                                bool generatePS = false);
};
