#pragma once
// The legacy script route: the backend's older script service at the fixed
// revision TemporaryData::CloudScriptVersion, with no function name (the
// backend picks the handler by the parameter's members) and no event-stream
// flag. Used by the grant of a bought pack and the sponsor-campaign claim.
#include <functional>
#include <string>

#include "client/service/CloudScriptResponModel.hpp"
#include "platform/backend/CloudCalls.hpp"

/// Why a legacy call failed; the caller words it.
struct CloudScriptFailure {
    enum class Kind {
        Refused,      ///< the script answered with a non-empty "error": code = that error, message = its message
        ScriptError,  ///< the script did not run to a result: its error's own code and message
        Unreadable,   ///< no result, or a result that is not a JSON envelope
        Api,          ///< the backend client refused or lost the call: the error-code name and message
    };
    Kind kind = Kind::Unreadable;
    std::string code;
    std::string message;
};

class LegacyCloudScript {
public:
    using SuccessCallback = std::function<void(const CloudScriptResponModel&)>;
    using FailedCallback = std::function<void(const CloudScriptFailure&)>;

    LegacyCloudScript() = delete;

    static backend::ExecuteCloudScriptRequest BuildRequest(const Json& functionParameter);
    /// Success when the envelope's "error" is empty (its detail parsed); one callback runs, on the main thread.
    static void Execute(const Json& functionParameter, SuccessCallback onSuccess, FailedCallback onFailed);
};
