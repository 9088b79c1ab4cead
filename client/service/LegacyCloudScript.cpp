/*
 * Sends a parameter object to the backend's script service and sorts the outcome into success or
 * one of four failure kinds. Execute wraps the parameter with BuildRequest, then tests the reply
 * in order: a result present, a readable envelope, an empty error text. The first test that fails
 * decides the kind. Errors of the call itself arrive through the second handler.
 */
#include "client/service/LegacyCloudScript.hpp"

#include "client/models/TemporaryData.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/engine/Log.hpp"

backend::ExecuteCloudScriptRequest LegacyCloudScript::BuildRequest(const Json& functionParameter) {
    backend::ExecuteCloudScriptRequest request;
    request.revisionSelection = backend::CloudScriptRevisionOption::Specific;
    request.specificRevision = TemporaryData::CloudScriptVersion;
    request.functionParameter = functionParameter.dump();
    return request;
}

void LegacyCloudScript::Execute(const Json& functionParameter, SuccessCallback onSuccess, FailedCallback onFailed) {
    engine::Log::Debug("ExecuteCloudScript at revision " + std::to_string(TemporaryData::CloudScriptVersion));
    backend::Client().ExecuteCloudScript(
        BuildRequest(functionParameter),
        [onSuccess, onFailed](const backend::ExecuteCloudScriptResult& result) {
            // Holding onFailed by reference is enough because fail is used only while this handler
            // runs; an empty callback is skipped.
            auto fail = [&onFailed](CloudScriptFailure failure) {
                if (onFailed) onFailed(failure);
            };
            if (!result.functionResult) {
                // With an error the script's own code and message are passed on; without one there
                // is nothing to quote, so both texts stay empty.
                if (result.error) {
                    fail({CloudScriptFailure::Kind::ScriptError, result.error->error, result.error->message});
                } else {
                    engine::Log::Warning("Cloud script returned no result");
                    fail({CloudScriptFailure::Kind::Unreadable, "", ""});
                }
                return;
            }
            CloudScriptResponModel respon;
            std::string error;
            if (!jsonrecord::ParseRecord(*result.functionResult, respon, &error)) {
                engine::Log::Warning("Cloud script returned an unreadable result: " + error);
                fail({CloudScriptFailure::Kind::Unreadable, "", ""});
                return;
            }
            respon.ParseDetail();
            // A readable envelope can still carry a refusal, so this test must come before
            // onSuccess.
            if (!respon.error.empty()) {
                fail({CloudScriptFailure::Kind::Refused, respon.error, respon.message});
                return;
            }
            if (onSuccess) onSuccess(respon);
        },
        [onFailed](const backend::BackendError& error) {
            if (onFailed) onFailed({CloudScriptFailure::Kind::Api, error.errorCodeName, error.errorMessage});
        });
}
