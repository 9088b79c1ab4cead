#pragma once
// Server-side code: named cloud functions and the legacy script service.
// JSON travels as text so that this header stays light; build it with
// jsonrecord::ToJsonText or Json::dump, read it with jsonrecord::ParseRecord.
#include <optional>
#include <string>

#include "platform/backend/EntityKey.hpp"

namespace backend {

/// A named cloud function run for `entity` (none: the signed-in entity).
/// `functionParameter` is JSON text, none for "no parameter";
/// `generatePlayStreamEvent` none leaves the backend's default.
struct ExecuteFunctionRequest {
    std::optional<EntityKey> entity{};
    std::string functionName{};
    std::optional<std::string> functionParameter{};
    std::optional<bool> generatePlayStreamEvent{};
};
/// `functionResult` is the function's JSON value as text, none when it returned nothing.
struct ExecuteFunctionResult {
    std::optional<std::string> functionResult{};
    std::string functionName{};
    int executionTimeMilliseconds = 0;
    std::optional<bool> functionResultTooLarge{};
};

enum class CloudScriptRevisionOption { Live, Latest, Specific };

/// The legacy script service. The client names no function: the backend picks
/// the handler (the local backend picks it by the parameter's members).
/// `functionParameter` is JSON text.
struct ExecuteCloudScriptRequest {
    CloudScriptRevisionOption revisionSelection = CloudScriptRevisionOption::Live;
    std::optional<int> specificRevision{};
    std::optional<std::string> functionParameter{};
    std::optional<bool> generatePlayStreamEvent{};
};

/// The script's own failure, delivered as a success of the call.
struct ScriptExecutionError {
    std::string error{};        ///< the error's code text
    std::string message{};
    std::string stackTrace{};
};

/// Exactly one of `functionResult` (JSON text) and `error` is usually set;
/// both none means the script returned nothing.
struct ExecuteCloudScriptResult {
    std::optional<std::string> functionResult{};
    std::optional<ScriptExecutionError> error{};
    std::string functionName{};
    int revision = 0;
    double executionTimeSeconds = 0;
};

} // namespace backend
