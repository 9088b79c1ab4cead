/*
 * Calls a named cloud function through the backend client and turns the outcome into one of two
 * callbacks. CloudFunctionRoute builds the request, and AzureFunctionResponModel reads the
 * envelope and decides success. A refusal by the function and an error of the call both reach
 * failedCallback as finished text, told apart by the prefix.
 */
#include "client/service/PlayfabAPIAzureFunction.hpp"

#include <fmt/format.h>

#include "client/service/AzureFunctionResponModel.hpp"
#include "client/service/CloudFunctionRoute.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"

void PlayfabAPIAzureFunction::ExecuteFunction(const std::string& functionName, SuccessCallback successCallback,
                                              FailedCallback failedCallback, const Json* functionParam,
                                              bool generatePS) {
    // Parameters are not logged: some carry gameplay tokens.
    engine::Log::Debug("ExecuteFunction " + functionName);
    auto request = CloudFunctionRoute::BuildRequest(functionName, functionParam, generatePS);
    backend::Client().ExecuteFunction(
        request,
        [functionName, successCallback, failedCallback](const backend::ExecuteFunctionResult& result) {
            AzureFunctionResponModel respon;
            AzureFunctionResponModel::ReadResult(result, respon);
            if (respon.IsSuccess()) {
                // An odd detail does not undo the success: it is only logged, and the success
                // callback still runs.
                if (!respon.detail.is_object())
                    engine::Log::Warning("Cloud function " + functionName + " answered with a detail that is not an object");
                if (successCallback) successCallback(respon.detailJObject);
                return;
            }
            // A code of 400 with the message "no stock" gives "Error Function[400] : no stock".
            if (failedCallback) failedCallback(fmt::format("Error Function[{0}] : {1}", respon.code, respon.message));
        },
        [failedCallback](const backend::BackendError& error) {
            if (failedCallback) failedCallback(fmt::format("Error API [{0}] : {1}", error.errorCodeName, error.errorMessage));
        });
}
