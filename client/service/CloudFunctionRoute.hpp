#pragma once
// What the gateway and the direct route share: building the request for the
// signed-in player, and the event-stream flag rule.
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/CloudCalls.hpp"
#include "platform/engine/Json.hpp"

class CloudFunctionRoute {
public:
    CloudFunctionRoute() = delete;

    /// The event-stream flag a call sends: the configuration's toggle for
    /// "GenerateGameplayToken", "RegisterMatch" and "SpinRoulette"; unset for
    /// "LotteryRollout"; false for every other function.
    static std::optional<bool> GeneratePlayStreamFlag(std::string_view functionName);

    /// The request for the signed-in entity; `functionParameter` none (nullptr) sends no parameter.
    static backend::ExecuteFunctionRequest BuildRequest(std::string functionName, const Json* functionParameter,
                                                        std::optional<bool> generatePlayStreamEvent);
    /// The same, with the flag from GeneratePlayStreamFlag (the direct route).
    static backend::ExecuteFunctionRequest BuildRequest(std::string functionName, const Json* functionParameter);
};
