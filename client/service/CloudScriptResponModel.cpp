/*
 * Unpacks a cloud function reply in two stages: ReadResult parses the result text into an
 * envelope, then ParseDetail turns the envelope's detail into an object.
 */
#include "client/service/CloudScriptResponModel.hpp"

#include "client/service/AzureFunctionResponModel.hpp"
#include "platform/backend/CloudCalls.hpp"
#include "platform/engine/Log.hpp"

bool CloudScriptResponModel::ParseDetail() {
    // Through the text, as the reply arrives: whatever is not an object text is refused.
    detailJObject = Json::object();
    if (detail.is_null()) return false;
    Json parsed = jsonrecord::ParseJson(detail.dump());
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    detailJObject = std::move(parsed);
    return true;
}

bool AzureFunctionResponModel::ReadResult(const backend::ExecuteFunctionResult& result, AzureFunctionResponModel& out) {
    out = AzureFunctionResponModel{};
    if (!result.functionResult) {
        engine::Log::Warning("Cloud function " + result.functionName + " returned no result");
        return false;
    }
    std::string error;
    if (!jsonrecord::ParseRecord(*result.functionResult, out, &error)) {
        engine::Log::Warning("Cloud function " + result.functionName + " returned an unreadable result: " + error);
        // Reset again so that nothing a failed parse may have written reaches the caller.
        out = AzureFunctionResponModel{};
        return false;
    }
    // The outcome is ignored: an envelope whose detail is absent or not an object still counts as
    // read, with detailJObject left empty.
    out.ParseDetail();
    return true;
}
