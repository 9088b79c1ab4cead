/*
 * Wraps the backend's function call so that callers get either a JSON object or an error, and
 * counts down a retry budget that the caller owns.
 */
#include "client/island/IslandCall.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/JsonRecord.hpp"

void IslandCall::Send(const std::string& functionName, const Json* parameter, Answer onAnswer, Failed onFailed) {
    backend::Client().ExecuteFunction(
        CloudFunctionRoute::BuildRequest(functionName, parameter, false),
        [onAnswer](const backend::ExecuteFunctionResult& result) {
            // With exceptions off, malformed text parses to a discarded value, which is not an
            // object. Arrays and bare numbers are replaced by {} too.
            Json parsed = result.functionResult ? Json::parse(*result.functionResult, nullptr, false) : Json::object();
            if (!parsed.is_object()) parsed = Json::object();
            if (onAnswer) onAnswer(parsed);
        },
        [onFailed](const backend::BackendError& error) {
            if (onFailed) onFailed(error);
        });
}

bool IslandCall::Retry(int& budget, std::function<void()> onSpent) {
    // A budget of 1 allows one more send and drops to 0; the next failure ends here.
    if (budget <= 0) {
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ShowPopUpClose(kTimeout, std::move(onSpent));
        return false;
    }
    --budget;
    return true;
}
