/*
 * Builds cloud function requests for the entity the backend client currently holds. The
 * two-argument BuildRequest looks up the event-stream flag by function name and hands it to the
 * three-argument one, which fills in the rest; a caller passing its own flag bypasses the lookup.
 */
#include "client/service/CloudFunctionRoute.hpp"

#include <nlohmann/json.hpp>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/backend/BackendClient.hpp"

std::optional<bool> CloudFunctionRoute::GeneratePlayStreamFlag(std::string_view functionName) {
    const auto& toggle = DataCenter::Config().playStreamToggle;
    if (functionName == CONSTANT_VARIABLE::FUNC_AZURE_PLAYEVENT) return toggle.generateToken;
    if (functionName == CONSTANT_VARIABLE::FUNC_AZURE_REGISTERMATCH) return toggle.registerMatch;
    if (functionName == CONSTANT_VARIABLE::AzureFunctionName::SpinRoulette) return toggle.spinRoulette;
    if (functionName == CONSTANT_VARIABLE::FUNC_AZURE_ROLLLOTTERY) return std::nullopt;
    return false;
}

backend::ExecuteFunctionRequest CloudFunctionRoute::BuildRequest(std::string functionName, const Json* functionParameter,
                                                                 std::optional<bool> generatePlayStreamEvent) {
    backend::ExecuteFunctionRequest request;
    const backend::EntityKey entity = backend::Client().CurrentEntity();
    if (!entity.IsEmpty()) request.entity = entity;
    request.functionName = std::move(functionName);
    // A null pointer and a JSON null both leave the parameter unset, while an empty object is
    // still sent.
    if (functionParameter && !functionParameter->is_null()) request.functionParameter = functionParameter->dump();
    request.generatePlayStreamEvent = generatePlayStreamEvent;
    return request;
}

backend::ExecuteFunctionRequest CloudFunctionRoute::BuildRequest(std::string functionName, const Json* functionParameter) {
    // Looked up in its own statement because functionName is moved in the call below, and
    // arguments have no fixed evaluation order.
    auto flag = GeneratePlayStreamFlag(functionName);
    return BuildRequest(std::move(functionName), functionParameter, flag);
}
